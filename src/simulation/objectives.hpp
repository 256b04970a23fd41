#pragma once

// A mission life's objectives: judged during the life (CheckObjectives) from the life's counters, the
// characters on stage and the game record, and at death (CheckObjectiveOnDeath) from who is still
// alive. The objectives are the working copies the global state holds for the life being lived.

#include "data/game_data.hpp"
#include "data/life_data.hpp"
#include "data/objective_data.hpp"
#include "simulation/game_menu_events.hpp"

#include <vector>

namespace sprigel {

class MissionData;

// The working copies a mission life judges: the mission's kinds and values, none achieved yet. Empty
// for no mission.
std::vector<ObjectiveData> WorkingObjectives(const MissionData* mission);

// One objective during the life; true when it changed (achieved or lost). A WinHats objective is
// achieved without counting as a change once the game record holds every hat.
bool CheckObjective(ObjectiveData& objective, const LifeData& life, const GameData& game);

// Every objective during the life; nothing outside a mission life or without objectives. When any
// changed and `silent` is false the HUD shows its relation counters and goals. True when any changed.
bool CheckObjectives(bool silent, std::vector<ObjectiveData>* objectives, const LifeData& life,
                     const GameData& game, GameMenuEvents& hud);

// One objective at the player's death; true when it is achieved now.
bool CheckObjectiveAtDeath(ObjectiveData& objective, const LifeData& life);

// Every objective not yet achieved, once, at the player's death; the HUD refreshes when any was met.
bool CheckObjectiveOnDeath(std::vector<ObjectiveData>* objectives, const LifeData& life, GameMenuEvents& hud);

}  // namespace sprigel
