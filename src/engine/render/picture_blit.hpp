#pragma once

// Drawing one picture over another on the CPU, for frames the game composes itself (the intro's
// logo): a rectangle of the source, turned, scaled and moved by an affine map, at an opacity,
// through a clip box, premultiplied source-over, sampled bilinearly (several samples a pixel where
// the picture is drawn smaller).

#include "engine/core/math.hpp"
#include "engine/render/image.hpp"

#include <limits>

namespace sprigel::engine {

// A box of target pixels, [x0, x1) × [y0, y1).
struct PixelBox {
  int x0 = 0, y0 = 0;
  int x1 = std::numeric_limits<int>::max(), y1 = std::numeric_limits<int>::max();
};

struct PictureBlit {
  // The part of the source drawn, in its pixels.
  int x = 0, y = 0, width = 0, height = 0;
  // From the part's own pixel coordinates (0, 0 its top-left corner, y down) to the target's.
  Affine2 toTarget;
  float opacity = 1.0f;
  PixelBox clip;
};

// Draws the part over `target` (both premultiplied ARGB32); the source's pixels must be resident.
void DrawPictureOver(Image& target, const Image& source, const PictureBlit& blit);

}  // namespace sprigel::engine
