#pragma once

// Graves and ghosts, free of the scene: the stones' drawing orders, the inscription, where a grave
// stands, the ghost counted once per life, and the grave reaction's choice and losses. GraveController
// and GameController (AddGrave, SetVisitingGrave) use these.

#include "data/character_data.hpp"
#include "data/enums.hpp"
#include "data/life_counters.hpp"

#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace sprigel {

// LastGraveOrder: stones are drawn from 2998 down by 2 to 1998, then again from 2998.
class GraveOrderCounter {
 public:
  static constexpr int kFirst = 3000;
  static constexpr int kLowest = 2000;

  struct Orders {
    int stone = 0;
    int texts = 0;  // the four inscription texts
    int ghost = 0;  // the counter after the hand-out
  };
  Orders Take();
  int LastGraveOrder() const { return _lastGraveOrder; }

 private:
  int _lastGraveOrder = kFirst;
};

struct GraveInscription {
  std::string name;
  std::string relationKey;  // text key of the relation; empty for the player (hidden)
  int ageYears = 0;         // whole years, rounded down
  std::string objectName;   // "Grave_" + name
};
GraveInscription MakeInscription(const CharacterData& data);

// How far right of where it fell a grave stands: 1 unit for an animated turnip death, else 0 (pets, the
// mole's victim, graves restored from a save).
float GraveOffsetX(bool animate, bool ignoreOffset, bool isPet);

// Counts a dead character's ghost as spotted: the glasses are worn, the ghost is strictly inside the
// screen and it has not been counted in this life. True when counted (the controller then checks
// objectives).
bool TryCountGhost(CharacterData& data, float ghostX, float left, float right, Hats playerHat,
                   LifeCounters& counters);

// A grave the player reacts to: a turnip other than an enemy or stranger, or a Known or Pet pet.
bool IsCloseGrave(const CharacterData& data);
// The base loss on each of the player's bars for a close grave (0 for any other).
float GraveBaseLoss(const CharacterData& data);
// The loss of the chosen counter-reaction: a quarter for Cry, half for Indiference, all for Anger.
float GraveLoss(const CharacterData& data, CounterReaction choice);

struct GraveSpot {
  float x = 0;
  bool visited = false;
};
// The grave to visit this frame: the first, in list order, right of the player, not visited, at most
// 1.8 units ahead; none under the zombie hat or while a child is being created.
std::optional<std::size_t> GraveToVisit(std::span<const GraveSpot> graves, float playerX, Hats playerHat,
                                        bool creatingSon);

}  // namespace sprigel
