#pragma once

// A child of the player and a partner: the newborn's record, placed one unit beyond the right edge of
// the screen, the snapshot's subtitle, and the counting once the snapshot has closed.

#include "data/game_data.hpp"
#include "data/life_data.hpp"
#include "data/zevova_data.hpp"
#include "lib/random_source.hpp"

#include <memory>
#include <string>

namespace sprigel {

// The newborn: not born, named from the pool of the game's language with the in-house generator, an
// active NPC turnip that is the player's son, age 0, bars from 30 to 60, moving at once.
// `visibleWidth` is the width of the visible area (2 × the camera's size × its aspect).
std::unique_ptr<ZevovaData> MakeChildRecord(const GameData& game, float visibleWidth, RandomSource& random);

// "name age" of the player, of the other parent while alive (null or dead: left out) and of the child,
// joined by ", ".
std::string ChildSnapshotSubtitle(const ZevovaData& player, const ZevovaData* otherParent,
                                  const ZevovaData& child);

// The child counted in the game's and the life's totals; true when the sower's achievement unlocks.
bool CountChild(GameData& game, LifeData& life);

}  // namespace sprigel
