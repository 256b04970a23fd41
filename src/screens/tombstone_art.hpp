#pragma once

// The game-over card's tombstones, drawn in code: a rounded headstone, and the tall stone on a
// stepped base used for Japanese.

#include <memory>

namespace sprigel::engine {
struct Sprite;
}  // namespace sprigel::engine

namespace sprigel {

// 900 × 1000 pixels each, drawn anew on each call; nullptr when the drawing cannot be rasterised.
std::shared_ptr<const engine::Sprite> TombstoneSprite();
std::shared_ptr<const engine::Sprite> TombstoneSpriteJp();

}  // namespace sprigel
