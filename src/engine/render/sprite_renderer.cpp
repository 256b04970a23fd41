/*
 * Draws a sprite as one quad and works out its corners and bounds in the world. LocalCorners
 * applies the pivot and the flips, and both WorldCorners and Draw start from it, so the bounds
 * match what is drawn.
 */
#include "engine/render/sprite_renderer.hpp"

#include "engine/core/transform.hpp"

#include <algorithm>

namespace sprigel::engine {

namespace {

// The quad in the sprite's local space, in the order of WorldCorners.
std::array<Vec2, 4> LocalCorners(const Sprite& sprite, bool flipX, bool flipY) {
  const Rect b = sprite.bounds();
  float x0 = b.x, x1 = b.xMax(), y0 = b.y, y1 = b.yMax();
  // Mirroring happens about the pivot, the sprite's origin.
  if (flipX) {
    // The edges change sign but keep their place in the corner order, so the texture is mirrored
    // with them. Bounds from -1 to 3 become 1 to -3.
    x0 = -x0;
    x1 = -x1;
  }
  if (flipY) {
    y0 = -y0;
    y1 = -y1;
  }
  return {Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x1, y1}, Vec2{x0, y1}};
}

}  // namespace

std::array<Vec2, 4> SpriteRenderer::WorldCorners() const {
  std::array<Vec2, 4> corners{};
  if (!sprite_) return corners;
  const Affine2& m = transform().localToWorldMatrix();
  const auto local = LocalCorners(*sprite_, flipX_, flipY_);
  for (std::size_t i = 0; i < 4; ++i) corners[i] = m.Apply(local[i]);
  return corners;
}

Rect SpriteRenderer::bounds() const {
  if (!sprite_) return {};
  const auto c = WorldCorners();
  // Takes the extremes of all four corners, since flips and rotation can put any of them
  // outermost.
  float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
  for (const Vec2 p : c) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

void SpriteRenderer::Draw(DrawContext& context) {
  if (!sprite_ || color_.a <= 0.0f) return;
  const Sprite& s = *sprite_;
  const Image* page = s.page.get();
  const Affine2 m = context.worldToPixels * transform().localToWorldMatrix();
  const auto local = LocalCorners(s, flipX_, flipY_);
  // Texture coordinates of the rect; the page's rows run top-down.
  float u0 = 0.0f, u1 = 1.0f, v0 = 0.0f, v1 = 1.0f;
  if (page != nullptr && !page->empty()) {
    const float pw = static_cast<float>(page->width()), ph = static_cast<float>(page->height());
    u0 = s.rect.x / pw;
    u1 = s.rect.xMax() / pw;
    v0 = s.rect.y / ph;
    v1 = s.rect.yMax() / ph;
  } else {
    // An empty page counts as none, so the quad is drawn in plain colour.
    page = nullptr;
  }
  // Pairs with LocalCorners from the bottom left, so the bottom corners take v1, the lower row of
  // the rect.
  const Vec2 uv[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
  Vertex* q = context.batch.AddQuad(page);
  for (std::size_t i = 0; i < 4; ++i) q[i] = {m.Apply(local[i]), color_, uv[i]};
}

}  // namespace sprigel::engine
