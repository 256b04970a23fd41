/*
 * Converts between world, screen and rectangle-local points by handing the work to the camera or
 * the rectangle's Transform; both rectangle queries treat the screen point as a world point, as
 * holds for overlay canvases.
 */
#include "engine/ui/rect_transform_utility.hpp"

#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/rect_transform.hpp"

namespace sprigel::engine::ui::RectTransformUtility {

Vec2 WorldToScreenPoint(const Camera* camera, Vec3 world) {
  if (camera == nullptr) return world.xy();
  return camera->WorldToScreenPoint(world).xy();
}

Vec2 ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen) {
  return rect.transform().InverseTransformPoint(Vec3{screen}).xy();
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen) {
  return rect.ContainsWorldPoint(screen);
}

}  // namespace sprigel::engine::ui::RectTransformUtility
