/*
 * Adds a finished life to the lifetime totals, then settles its mission. The totals and their
 * achievements come first, since the mission part returns early for other modes or unmet
 * objectives.
 */
#include "simulation/game_over.hpp"

#include "data/game_data.hpp"
#include "data/life_data.hpp"
#include "data/mission_data.hpp"
#include "data/objective_data.hpp"
#include "data/zevova_data.hpp"
#include "simulation/achievement_events.hpp"

#include <algorithm>
#include <memory>

namespace sprigel {

namespace {
constexpr int kMissionFreeingTheFreeLife = 5;
}  // namespace

void SettleGameOver(GameData& game, const LifeData& life, const std::vector<ObjectiveData>& objectives,
                    AchievementEvents& storefront) {
  ++game.totalDifferentLifes;
  storefront.UpdateStat("totalDifferentLifes", game.totalDifferentLifes);
  // Tested after the increment, so the fiftieth life is the first to pass.
  if (game.totalDifferentLifes > 49) storefront.UnlockAchievement(Achievements::L02_Lifer);
  const float years = life.zevovaData != nullptr ? life.zevovaData->ageYears : 0.0f;
  // The cast drops the fraction of each life separately: two lives of 70.9 years add 140, not 141.
  game.totalYears += static_cast<std::int32_t>(years);
  storefront.UpdateStat("totalYears", game.totalYears);
  if (game.totalYears > 968) storefront.UnlockAchievement(Achievements::L05_Turnipuselah);
  // The empty check matters because all_of is true for an empty list, which would complete a
  // mission without objectives.
  if (life.gameMode != GameMode::Mission || life.missionData == nullptr || objectives.empty()) return;
  const bool allAchieved = std::all_of(objectives.begin(), objectives.end(),
                                       [](const ObjectiveData& objective) { return objective.isAchieved; });
  if (!allAchieved) return;
  const std::int32_t id = life.missionData->id;
  const std::shared_ptr<MissionData> mission = game.GetMissionData(id);
  if (mission == nullptr) return;
  // Must read completed before it is set below, so replaying a finished mission doesn't unlock
  // again.
  if (id == kMissionFreeingTheFreeLife && !mission->completed)
    storefront.UnlockAchievement(Achievements::L07_Livefree);
  mission->completed = true;
  if (const std::shared_ptr<MissionData> next = game.GetMissionData(id + 1)) next->locked = false;
}

}  // namespace sprigel
