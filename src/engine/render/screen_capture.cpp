/*
 * Converts a rect of screen points to target pixels and reads those pixels back.
 */
#include "engine/render/screen_capture.hpp"

#include <algorithm>

namespace sprigel::engine {

IntRect ScreenRectToTargetPixels(const Renderer& renderer, IntRect screenRect) {
  const IntRect vp = renderer.viewport();
  const IntSize out = renderer.outputSize();
  // Both edges are clamped, not the width, so a rect hanging over the side loses just that part.
  const int x0 = std::clamp(vp.x + screenRect.x, 0, out.width);
  const int x1 = std::clamp(vp.x + screenRect.x + screenRect.width, 0, out.width);
  // Screen points run up from the picture's bottom edge; target rows run down.
  const int bottom = vp.y + vp.height;
  // With the picture's bottom at row 1140, points 0 to 100 become rows 1040 to 1140.
  const int y0 = std::clamp(bottom - (screenRect.y + screenRect.height), 0, out.height);
  const int y1 = std::clamp(bottom - screenRect.y, 0, out.height);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

Image ReadScreenPixels(Renderer& renderer, IntRect screenRect) {
  renderer.SetTarget(nullptr);
  const IntRect area = ScreenRectToTargetPixels(renderer, screenRect);
  if (area.width <= 0 || area.height <= 0) return Image();
  return renderer.ReadPixels(&area);
}

}  // namespace sprigel::engine
