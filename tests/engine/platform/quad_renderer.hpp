/*
 * Draws a coloured or textured rectangle through the renderer, placed by the object's position
 * alone, so rotation and scale of the transform have no effect.
 */
#pragma once

// A flat or textured axis-aligned quad for drawing tests.

#include "engine/core/game_object.hpp"
#include "engine/render/renderer_component.hpp"

namespace sprigel::engine::testing {

class TestQuad : public RendererComponent {
 public:
  Rect rect{-1.0f, -1.0f, 2.0f, 2.0f};  // local world units
  Color color = Color::White();
  const Image* texture = nullptr;
  bool asTriangles = false;  // a plain triangle list instead of an indexed quad

  void Draw(DrawContext& context) override {
    const Vec3 p = transform().position();
    auto at = [&](float x, float y) { return context.worldToPixels.Apply({p.x + x, p.y + y}); };
    const Vec2 a = at(rect.x, rect.y), b = at(rect.xMax(), rect.y), c = at(rect.xMax(), rect.yMax()),
               d = at(rect.x, rect.yMax());
    // Texture v runs down while world y runs up, so the bottom corners a and b take v = 1 and the
    // image stands upright.
    const Vertex v[4] = {{a, color, {0, 1}}, {b, color, {1, 1}}, {c, color, {1, 0}}, {d, color, {0, 0}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    if (asTriangles) {
      const Vertex list[6] = {v[0], v[1], v[2], v[0], v[2], v[3]};
      // With no indices the vertices are taken in threes, so corners a and c have to appear twice.
      context.renderer.DrawTriangles(texture, list, {});
      return;
    }
    context.renderer.DrawTriangles(texture, v, indices);
  }
  Rect worldBounds() const override {
    const Vec3 p = transform().position();
    return {p.x + rect.x, p.y + rect.y, rect.width, rect.height};
  }
};

}  // namespace sprigel::engine::testing
