/*
 * Puts a graphic's quads into the frame's draw batch and finds the rectangle and canvas it belongs
 * to. A Populate override hands world corners to EmitQuad, which fades them, clips them and
 * converts them to target pixels. The RectTransform is looked up once and kept in rect_.
 */
#include "engine/ui/graphic.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

#include <algorithm>

namespace sprigel::engine::ui {

void Graphic::Awake() {
  // Called for its side effect: the object has a RectTransform from here on, even if it was built
  // without one.
  rectTransform();
}

RectTransform& Graphic::rectTransform() const {
  if (rect_ == nullptr) rect_ = &EnsureRectTransform(gameObject());
  return *rect_;
}

Canvas* Graphic::canvas() const {
  return gameObject().GetComponentInParent<Canvas>();
}

bool Graphic::Raycast(Vec2 world) {
  return rectTransform().ContainsWorldPoint(world);
}

void Graphic::EmitQuad(UiDrawContext& context, const engine::Image* texture, std::array<Vec2, 4> c, UvRect uv,
                       Color color) {
  color.a *= context.alpha;
  // Leaving before AddQuad keeps an invisible quad out of the batch.
  if (color.a <= 0.0f) return;
  // Texture coordinates per corner: bottom-left, top-left, top-right, bottom-right.
  std::array<Vec2, 4> t = {Vec2{uv.u, uv.v + uv.h}, Vec2{uv.u, uv.v}, Vec2{uv.u + uv.w, uv.v},
                           Vec2{uv.u + uv.w, uv.v + uv.h}};
  const bool axisAligned = c[0].x == c[1].x && c[2].x == c[3].x && c[0].y == c[3].y && c[1].y == c[2].y;
  if (context.clipped && axisAligned) {
    const float x0 = c[0].x, x1 = c[3].x, y0 = c[0].y, y1 = c[1].y;
    const float cx0 = std::max(std::min(x0, x1), context.clip.x);
    const float cx1 = std::min(std::max(x0, x1), context.clip.xMax());
    const float cy0 = std::max(std::min(y0, y1), context.clip.y);
    const float cy1 = std::min(std::max(y0, y1), context.clip.yMax());
    if (cx0 >= cx1 || cy0 >= cy1) return;
    // Re-map each corner to the clipped box, keeping its texture coordinate in proportion.
    auto fx = [&](float x) { return x1 != x0 ? (x - x0) / (x1 - x0) : 0.0f; };
    auto fy = [&](float y) { return y1 != y0 ? (y - y0) / (y1 - y0) : 0.0f; };
    // In a mirrored quad x0 is greater than x1; swapping the clipped edges to match keeps the
    // corner order, so the picture stays mirrored.
    const float nx0 = x0 <= x1 ? cx0 : cx1, nx1 = x0 <= x1 ? cx1 : cx0;
    const float ny0 = y0 <= y1 ? cy0 : cy1, ny1 = y0 <= y1 ? cy1 : cy0;
    const float a0 = fx(nx0), a1 = fx(nx1), b0 = fy(ny0), b1 = fy(ny1);
    const float ul = uv.u + uv.w * a0, ur = uv.u + uv.w * a1;
    // v runs down while y runs up, hence 1 - b: cutting off the bottom quarter gives b0 = 0.25 and
    // vb = v + 0.75 h.
    const float vb = uv.v + uv.h * (1.0f - b0), vt = uv.v + uv.h * (1.0f - b1);
    c = {Vec2{nx0, ny0}, Vec2{nx0, ny1}, Vec2{nx1, ny1}, Vec2{nx1, ny0}};
    t = {Vec2{ul, vb}, Vec2{ul, vt}, Vec2{ur, vt}, Vec2{ur, vb}};
  } else if (context.clipped) {
    // A rotated quad is kept only while its centre is inside the mask.
    const Vec2 mid = (c[0] + c[2]) * 0.5f;
    if (!context.clip.Contains(mid)) return;
  }
  Vertex* q = context.batch.AddQuad(texture);
  for (std::size_t i = 0; i < 4; ++i) q[i] = {context.worldToPixels.Apply(c[i]), color, t[i]};
}

}  // namespace sprigel::engine::ui
