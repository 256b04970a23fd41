/*
 * Fits the game picture into an output of another shape.
 */
#include "engine/render/renderer.hpp"

#include <cmath>

namespace sprigel::engine {

IntRect LetterboxRect(IntSize output, IntSize logical) {
  if (output.width <= 0 || output.height <= 0 || logical.width <= 0 || logical.height <= 0) {
    return {0, 0, output.width, output.height};
  }
  // The tighter side sets the scale: 1280x720 in 1920x1200 gives min(1.5, 1.67) = 1.5, so
  // 1920x1080 with 60 rows above and below.
  const double scale = std::min(static_cast<double>(output.width) / logical.width,
                                static_cast<double>(output.height) / logical.height);
  const int w = static_cast<int>(std::lround(logical.width * scale));
  const int h = static_cast<int>(std::lround(logical.height * scale));
  return {(output.width - w) / 2, (output.height - h) / 2, w, h};
}

}  // namespace sprigel::engine
