#pragma once

// The "Life" scene: a life opened directly on stage, dressed in its looks, until the HUD and the
// screens exist. The player walks with the in-game bindings, or the autopilot walks for it. The app
// registers it and loads it by name (for `--scene life`).

#include "data/enums.hpp"

#include <cstdint>
#include <string_view>

namespace sprigel {
class AchievementEvents;
}

namespace sprigel::engine {
class EngineContext;
}

namespace sprigel::presentation {

inline constexpr std::string_view kLifeScene = "Life";

struct LifeSceneOptions {
  GameMode mode = GameMode::FreeLife;
  int mission = 1;
  std::uint64_t seed = 1;
  bool autopilot = false;
  // Where the life's achievements and statistics go (none: nowhere); it outlives the scene.
  AchievementEvents* storefront = nullptr;
};

void RegisterLifeScene(engine::EngineContext& engine, const LifeSceneOptions& options);

}  // namespace sprigel::presentation
