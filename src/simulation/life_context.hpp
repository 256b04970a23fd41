#pragma once

// What a character's rules read and change of the life around it during one call: the player's
// record, the life's counters and clock, the weather and the HUD. GameController builds one from the
// life record and its clock for each step.

#include "data/enums.hpp"
#include "data/life_counters.hpp"
#include "data/zevova_data.hpp"
#include "simulation/game_menu_events.hpp"

namespace sprigel {

struct LifeContext {
  ZevovaData& player;
  LifeCounters& counters;
  GameMenuEvents& hud;
  float timeYears = 0;
  Season season = Season::Summer;
  bool raining = false;
  bool snowing = false;
  float timeMultiplierZevova = 1;

  Hats PlayerHat() const { return player.hat; }
  bool PlayerAlive() const { return player.born && !player.died; }
  bool PlayerHas(StrengthsAndWeaknesses flag) const {
    return HasFlag(player.strengthsAndWeaknesses, flag);
  }
};

}  // namespace sprigel
