#pragma once

// Conversions between screen points (pixels of the game viewport, y up) and
// interface rectangles. Overlay canvases live in screen points, so with no
// camera a world point is its own screen point; world objects seen through a
// camera go through it.

#include "engine/core/math.hpp"

namespace sprigel::engine {
class Camera;
}

namespace sprigel::engine::ui {

class RectTransform;

namespace RectTransformUtility {

Vec2 WorldToScreenPoint(const Camera* camera, Vec3 world);
// The screen point in the rectangle's own space (origin at its pivot).
Vec2 ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen);
bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen);

}  // namespace RectTransformUtility

}  // namespace sprigel::engine::ui
