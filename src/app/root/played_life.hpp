#pragma once

// A whole life played headless as `sprigel --headless --autoplay` plays it: the game scene and the HUD,
// the player at the keys and the pointer, from the life's start to its game-over card, drawing
// nothing. Its summary comes from the stage's listeners and the records, the same for the same seed
// apart from the wall time. The saves go to a folder of its own, removed afterwards.

#include "data/enums.hpp"
#include "simulation/stage/life_summary.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace sprigel {

class GameData;
class LifeData;

struct PlayedLifeOptions {
  GameMode mode = GameMode::FreeLife;
  int mission = 1;
  std::uint64_t seed = 1;
  float maxYears = 0;  // stop once the life has lasted this long (0: to its card)
  std::filesystem::path assetsDir;
  std::string artCacheDir;  // the art's cache, shared by lives (empty: the user's cache folder)
  // Called with the records at the end, before the game is torn down.
  std::function<void(const LifeData&, const GameData&)> inspect;
};

LifeSummary PlayLifeHeadless(const PlayedLifeOptions& options);

}  // namespace sprigel
