#pragma once

// Draws a sprite at its transform: a quad around the sprite's pivot, tinted by
// a straight colour (its alpha fades the sprite), optionally mirrored about
// the pivot in x and/or y.

#include "engine/render/renderer_component.hpp"
#include "engine/render/sprite.hpp"

#include <array>
#include <memory>

namespace sprigel::engine {

class SpriteRenderer : public RendererComponent {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::shared_ptr<const Sprite> sprite) : sprite_(std::move(sprite)) {}

  const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  bool flipX() const { return flipX_; }
  void SetFlipX(bool value) { flipX_ = value; }
  bool flipY() const { return flipY_; }
  void SetFlipY(bool value) { flipY_ = value; }

  // The quad's corners in world units: bottom-left, bottom-right, top-right,
  // top-left of the drawn picture (after flipping).
  std::array<Vec2, 4> WorldCorners() const;
  // The world-space box around the quad (empty without a sprite).
  Rect bounds() const;

  void Draw(DrawContext& context) override;
  Rect worldBounds() const override { return bounds(); }

 private:
  std::shared_ptr<const Sprite> sprite_;
  Color color_ = Color::White();
  bool flipX_ = false;
  bool flipY_ = false;
};

}  // namespace sprigel::engine
