#pragma once

// What a collectable item does to the character it is given to (the player included): its life
// expectancy, its reaction and the text that floats over it, and what the life and the game record
// count of it. The stage plays the reaction, the death and the text, and evaluates the objectives.

#include "data/character_data.hpp"
#include "data/enums.hpp"
#include "lib/random_source.hpp"
#include "simulation/life_milestones.hpp"

#include <string>

namespace sprigel {

struct ItemEffect {
  bool dies = false;                      // a bottle: the recipient dies
  Reactions reaction = Reactions::NULL_;  // NULL_: none
  std::string floatingText;               // empty: none
};

// A surprise's draw (0..99) above this goes wrong.
inline constexpr int kSurpriseBadAbove = 50;

ItemEffect ApplyCollectableEffect(CollectableItemType type, CharacterData& recipient, RecordBook& book,
                                  RandomSource& random);

}  // namespace sprigel
