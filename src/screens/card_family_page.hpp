#pragma once

// The game-over card's family page: the player's parents above, brothers, the player and partners in
// a row, children and pets below, each with its look, its name and its age at death or "alive",
// joined by the lines of a tree.

#include "screens/card_widgets.hpp"

#include <functional>
#include <string>
#include <vector>

namespace sprigel::engine {
class GameObject;
}  // namespace sprigel::engine

namespace sprigel {

class CharacterData;
class LifeData;

// The player's family among the characters the life has brought so far.
struct FamilyTree {
  const CharacterData* player = nullptr;
  std::vector<const CharacterData*> parents, siblings, partners, children, pets;
};
FamilyTree FamilyOf(const LifeData& life);

// Dresses `frame` (a square) with `who`'s head and hat; unset, the page draws a plain badge.
using PortraitPainter = std::function<void(engine::GameObject& frame, const CharacterData& who)>;

// "alive", or the age at which `who` died.
std::string AgeOrAlive(const CharacterData& who);

// Fills `page` with `life`'s family tree; each relative is a node named after its place ("parent0",
// "sibling0", "player", "partner0", "child0", "pet0", ...); its texts join `lines`.
void BuildFamilyPage(engine::GameObject& page, const LifeData& life, const PortraitPainter& paint,
                     card_widgets::PageLines& lines);

}  // namespace sprigel
