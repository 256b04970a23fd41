#pragma once

// What a character's rules read and change of the life around it during one call: the player's
// record, the life's counters and clock, the weather and the HUD. GameController builds one from the
// life record and its clock for each step.

#include "data/enums.hpp"
#include "data/life_counters.hpp"
#include "data/zevova_data.hpp"
#include "lib/random_source.hpp"
#include "simulation/game_menu_events.hpp"

namespace sprigel {

class LifeData;

struct LifeContext {
  ZevovaData& player;
  LifeCounters& counters;
  GameMenuEvents& hud;
  float timeYears = 0;
  Season season = Season::Summer;
  bool raining = false;
  bool snowing = false;
  float timeMultiplierZevova = 1;
  // The uniform source of the rules' draws; null means the engine's. The in-house Random serves the
  // draws the game makes with it (interaction results, rock-paper-scissors, picks).
  RandomSource* random = nullptr;
  // The life record, when the rules have one to count in (interactions, children).
  LifeData* life = nullptr;

  RandomSource& Rng() const { return random != nullptr ? *random : RandomSource::Engine(); }

  Hats PlayerHat() const { return player.hat; }
  bool PlayerAlive() const { return player.born && !player.died; }
  bool PlayerHas(StrengthsAndWeaknesses flag) const { return HasFlag(player.strengthsAndWeaknesses, flag); }
};

}  // namespace sprigel
