#pragma once

// A whole life run headless: the engine stepped unpaced with a fixed frame time, the controller on
// stage and the autopilot at the keys, until the player's grave stands (or a limit is reached). The
// summary is the same for the same seed, apart from the wall time.

#include "data/enums.hpp"
#include "simulation/stage/life_summary.hpp"

#include <cstdint>
#include <functional>

namespace sprigel {

class GameController;
class GameData;
class LifeData;
namespace engine {
class EngineContext;
}

struct HeadlessLifeOptions {
  GameMode mode = GameMode::FreeLife;
  int mission = 1;
  std::uint64_t seed = 1;
  float maxYears = 0;             // stop once the life has lasted this long (0: the whole life)
  double frameTime = 1.0 / 60.0;  // seconds per frame
  // The autopilot picks people in range to interact with; without it the player only walks (and
  // answers graves and items), a life that a frame's shift hardly changes.
  bool interactions = false;
  std::int64_t maxFrames = 20'000'000;
  // Called once the controller exists, before the life is prepared (looks, extra listeners).
  std::function<void(GameController&, engine::EngineContext&)> decorate;
  // Called with the records once the life has ended and the stage is torn down.
  std::function<void(const LifeData&, const GameData&)> inspect;
};

LifeSummary RunHeadlessLife(const HeadlessLifeOptions& options);

}  // namespace sprigel
