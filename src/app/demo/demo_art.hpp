#pragma once

// The demo's drawings, made in code: a soft disc and a rounded block, as
// premultiplied images wrapped in sprites.

#include "engine/core/math.hpp"
#include "engine/render/sprite.hpp"

#include <memory>

namespace sprigel::demo {

// A disc of `diameter` pixels with an anti-aliased rim, `pixelsPerUnit` to the world unit.
std::shared_ptr<engine::Sprite> MakeDisc(int diameter, engine::Color color, float pixelsPerUnit = 100.0f);
// A block with rounded corners and a darker top band (ground, stones).
std::shared_ptr<engine::Sprite> MakeBlock(int width, int height, engine::Color color,
                                          float pixelsPerUnit = 100.0f);

}  // namespace sprigel::demo
