#pragma once

// A sprite on the interface, stretched over its rectangle (or kept to the
// sprite's aspect), tinted by its colour; or filled horizontally to a fraction,
// as bars are. Without a sprite it is a plain rectangle of its colour.

#include "engine/render/sprite.hpp"
#include "engine/ui/graphic.hpp"

#include <memory>

namespace sprigel::engine::ui {

enum class ImageType { Simple, Filled };
enum class FillOrigin { Left, Right };

class Image final : public Graphic {
 public:
  Image() = default;
  explicit Image(std::shared_ptr<const Sprite> sprite) : sprite_(std::move(sprite)) {}

  const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<const Sprite> s) { sprite_ = std::move(s); }
  ImageType type() const { return type_; }
  void SetType(ImageType t) { type_ = t; }
  FillOrigin fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(FillOrigin o) { fillOrigin_ = o; }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float f);
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool v) { preserveAspect_ = v; }

  // The sprite's own size in canvas units (art at 100 pixels per unit is 1:1).
  Vec2 NativeSize() const;
  // Sizes the rectangle to NativeSize().
  void SetNativeSize();
  // Where the picture lands in the rectangle's own space, after aspect and fill.
  Rect DrawnRect() const;

  void Populate(UiDrawContext& context) override;

 private:
  std::shared_ptr<const Sprite> sprite_;
  ImageType type_ = ImageType::Simple;
  FillOrigin fillOrigin_ = FillOrigin::Left;
  float fillAmount_ = 1.0f;
  bool preserveAspect_ = false;
};

// A whole texture (a render texture's picture, a snapshot) with a chosen part of it.
class RawImage final : public Graphic {
 public:
  const std::shared_ptr<const engine::Image>& texture() const { return texture_; }
  void SetTexture(std::shared_ptr<const engine::Image> t) { texture_ = std::move(t); }
  // The part shown, 0..1 with y up from the texture's bottom-left.
  Rect uvRect() const { return uvRect_; }
  void SetUvRect(Rect r) { uvRect_ = r; }
  void SetNativeSize();

  void Populate(UiDrawContext& context) override;

 private:
  std::shared_ptr<const engine::Image> texture_;
  Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace sprigel::engine::ui
