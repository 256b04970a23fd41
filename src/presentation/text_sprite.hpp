#pragma once

// Text drawn into a sprite, to write on things in the world (a gravestone's inscription, the labels of
// the art sheet): the engine's font chain at a pixel size, `height` world units tall and no wider than
// `maxWidth` (smaller when it would be). Null when no font is found.

#include "engine/core/math.hpp"

#include <memory>
#include <string_view>

namespace sprigel::engine {
class EngineContext;
struct Sprite;
}  // namespace sprigel::engine

namespace sprigel::presentation {

std::shared_ptr<engine::Sprite> TextSprite(engine::EngineContext& engine, std::string_view text,
                                           engine::Color color, float height, float maxWidth,
                                           int pixels = 48);

}  // namespace sprigel::presentation
