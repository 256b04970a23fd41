#pragma once

// The base of everything an interface canvas draws: a colour, whether the
// pointer can hit it, and the triangles it adds for one frame. Graphics draw
// in hierarchy order (later siblings in front), tinted by their groups' alpha
// and clipped by the masks above them.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/render/draw_batcher.hpp"

#include <array>

namespace sprigel::engine::ui {

class Canvas;
class RectTransform;

struct UiDrawContext {
  DrawBatcher& batch;
  Affine2 worldToPixels;  // screen points (y up) to target pixels (y down)
  float alpha = 1.0f;     // the groups' alpha above the graphic
  float scaleFactor = 1.0f;
  bool clipped = false;
  Rect clip;  // world rect, when clipped
};

// Texture coordinates of a quad: u, v of the top-left corner (v down) and the extent.
struct UvRect {
  float u = 0.0f, v = 0.0f, w = 1.0f, h = 1.0f;
};

class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  // A state colour (a control's tint) multiplied with colour when drawn.
  Color tint() const { return tint_; }
  void SetTint(Color c) { tint_ = c; }
  Color drawColor() const { return color_ * tint_; }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool v) { raycastTarget_ = v; }

  RectTransform& rectTransform() const;
  // The canvas this graphic belongs to (the nearest above), or nullptr.
  Canvas* canvas() const;

  // Adds the graphic's triangles.
  virtual void Populate(UiDrawContext& context) = 0;
  // Whether a world point hits the graphic; its rectangle by default.
  virtual bool Raycast(Vec2 world);

  void Awake() override;

 protected:
  // A quad from world corners (bottom-left, top-left, top-right, bottom-right), clipped when
  // the context clips and the quad is axis-aligned.
  static void EmitQuad(UiDrawContext& context, const engine::Image* texture, std::array<Vec2, 4> corners,
                       UvRect uv, Color color);

  Color color_ = Color::White();
  Color tint_ = Color::White();
  bool raycastTarget_ = true;

 private:
  mutable RectTransform* rect_ = nullptr;
};

}  // namespace sprigel::engine::ui
