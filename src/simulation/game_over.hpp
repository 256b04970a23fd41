#pragma once

// What the end of a life books into the game record, counted the same way whether the life was
// played on screen or headless: one more life and its whole years (in the totals and the list of
// the last lives); for a mission, the most goals a life of it met, its completion
// (the next one opened, mission 5 freeing the free life) or, when a goal was missed, its marks
// cleared; and the player's Satisfied or Dissatisfied mark. The game-over card shows the outcome.

#include "data/objective_data.hpp"

#include <cstdint>
#include <vector>

namespace sprigel {

class AchievementEvents;
class GameData;
class LifeData;

struct GameOverOutcome {
  bool goalsAchieved = true;          // every objective of a mission life was met (true in a free life)
  bool missionCompleted = false;      // a mission was completed by this life
  bool freeLifeUnlocked = false;      // this life opened the free life
  bool lastMissionCompleted = false;  // the last mission was completed
  std::int32_t missionId = 0;         // the mission lived (0: the free life)
  std::vector<ObjectiveData> goals;   // the working objectives as the life ended them
};

inline constexpr std::int32_t kMissionFreeingTheFreeLife = 5;
inline constexpr std::int32_t kLastMission = 25;

// Books the ended life. The working `objectives` are cleared afterwards (the outcome keeps them).
GameOverOutcome SettleGameOver(GameData& game, LifeData& life, std::vector<ObjectiveData>& objectives,
                               AchievementEvents& storefront);

}  // namespace sprigel
