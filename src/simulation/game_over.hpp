#pragma once

// What the end of a life adds to the game record: the game-over card's totals, counted the same way
// whether the life was played on screen or headless.

#include <vector>

namespace sprigel {

class AchievementEvents;
class GameData;
class LifeData;
class ObjectiveData;

// One more life, its whole years, and a mission with every objective achieved marked completed and the
// next one opened (mission 5 frees the free life).
void SettleGameOver(GameData& game, const LifeData& life, const std::vector<ObjectiveData>& objectives,
                    AchievementEvents& storefront);

}  // namespace sprigel
