/*
 * Books a finished life: the life and its years go into the game totals first, for every mode, and
 * then a mission life is judged by its working objectives. The result goes to the player's marks,
 * to the mission's stored record and to the returned outcome. The objectives are copied into the
 * outcome early because a mission life resets them at the end.
 */
#include "simulation/game_over.hpp"

#include "data/game_data.hpp"
#include "data/life_data.hpp"
#include "data/mission_data.hpp"
#include "data/zevova_data.hpp"
#include "simulation/achievement_events.hpp"

#include <algorithm>
#include <memory>

namespace sprigel {

namespace {

void MarkAchieved(MissionData& mission, bool achieved) {
  if (!mission.objectives) return;
  for (ObjectiveData& objective : *mission.objectives) objective.isAchieved = achieved;
}

}  // namespace

GameOverOutcome SettleGameOver(GameData& game, LifeData& life, std::vector<ObjectiveData>& objectives,
                               AchievementEvents& storefront) {
  GameOverOutcome outcome;
  ++game.totalDifferentLifes;
  storefront.UpdateStat("totalDifferentLifes", game.totalDifferentLifes);
  if (game.totalDifferentLifes > 49) storefront.UnlockAchievement(Achievements::L02_Lifer);
  const float years = life.zevovaData != nullptr ? life.zevovaData->ageYears : 0.0f;
  // The cast drops the part year, so a life of 71.8 years adds 71; with 900 booked before, the
  // total of 971 passes the 968 limit.
  game.totalYears += static_cast<std::int32_t>(years);
  storefront.UpdateStat("totalYears", game.totalYears);
  game.BookLifeYears(static_cast<std::int32_t>(years));
  if (game.totalYears > 968) storefront.UnlockAchievement(Achievements::L05_Turnipuselah);
  outcome.goals = objectives;
  if (life.gameMode != GameMode::Mission || life.missionData == nullptr) return outcome;
  const std::int32_t id = life.missionData->id;
  outcome.missionId = id;
  // An empty list counts as all achieved.
  outcome.goalsAchieved = std::all_of(objectives.begin(), objectives.end(),
                                      [](const ObjectiveData& objective) { return objective.isAchieved; });
  if (life.zevovaData != nullptr) {
    life.zevovaData->strengthsAndWeaknesses |=
        outcome.goalsAchieved ? StrengthsAndWeaknesses::Satisfied : StrengthsAndWeaknesses::Dissatisfied;
  }
  const std::shared_ptr<MissionData> mission = game.GetMissionData(id);
  if (mission != nullptr) {
    const auto met = std::count_if(objectives.begin(), objectives.end(),
                                   [](const ObjectiveData& objective) { return objective.isAchieved; });
    // The best only rises: after a life with 3 goals met, one with 2 leaves it at 3.
    mission->bestGoals = std::max(mission->bestGoals, static_cast<std::int32_t>(met));
    if (outcome.goalsAchieved) {
      // This has to run before completed is set below, or the first completion would look like a
      // repeat and the free life would not be reported.
      if (id == kMissionFreeingTheFreeLife && !mission->completed) {
        outcome.freeLifeUnlocked = true;
        storefront.UnlockAchievement(Achievements::L07_Livefree);
      }
      mission->completed = true;
      outcome.missionCompleted = true;
      MarkAchieved(*mission, true);
      // An id with no mission after it gives null, and nothing is unlocked.
      if (const std::shared_ptr<MissionData> next = game.GetMissionData(id + 1)) next->locked = false;
      outcome.lastMissionCompleted = id == kLastMission;
    } else {
      MarkAchieved(*mission, false);
    }
  }
  for (ObjectiveData& objective : objectives) objective.isAchieved = false;
  return outcome;
}

}  // namespace sprigel
