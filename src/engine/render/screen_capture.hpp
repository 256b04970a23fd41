#pragma once

// Reading back what was drawn on the screen, in screen points (pixels of the
// letterboxed game picture, origin at its bottom-left, y up), as snapshots of
// a part of the screen need.

#include "engine/render/image.hpp"
#include "engine/render/renderer.hpp"

namespace sprigel::engine {

// The target pixels (y down) of a rect of screen points, kept inside the screen.
IntRect ScreenRectToTargetPixels(const Renderer& renderer, IntRect screenRect);

// The screen's pixels inside `screenRect` (cut to the screen), premultiplied
// ARGB32 rows top to bottom; empty when nothing of the rect is on the screen.
// Selects the screen as the target.
Image ReadScreenPixels(Renderer& renderer, IntRect screenRect);

}  // namespace sprigel::engine
