#pragma once

// The "Life" scene: a life opened directly on stage, dressed in its looks, until the HUD and the
// screens exist. The player walks with the in-game bindings, or the autopilot walks for it; the pause
// key offers the way back to the menu, and a life that has ended is settled into the game record
// (`LifeExit`). The app registers it and loads it by name (for `--scene life`).

#include "data/enums.hpp"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace sprigel {
class AchievementEvents;
class GameData;
class LifeData;
class ObjectiveData;
class PopupHost;
}  // namespace sprigel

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
  // The game record the life is played with (its flags, hats and totals), asked for when the scene
  // loads; none, or a null answer: a fresh record of the scene's own.
  std::function<GameData*()> gameRecord{};
  // The life record to play (named in the sprout menu) and the mission's working objectives, asked for
  // when the scene loads; none, or a null answer: a new life of `mode` and `mission`.
  std::function<LifeData*()> lifeRecord{};
  std::function<const std::vector<ObjectiveData>*()> objectives{};
  // Saves the game record when the life asks (a pop-up's flag, a death by lightning).
  std::function<void()> saveGame{};
  // Builds, in the loading scene, what shows the life's pop-ups; none, or a null answer: no pop-ups.
  std::function<PopupHost*(engine::EngineContext&)> popups{};
  // Goes back to the menu: asked with the pause key (over the pop-ups), and a while after the player's
  // grave stands; none: the life stays on stage.
  std::function<void()> leave{};
};

void RegisterLifeScene(engine::EngineContext& engine, const LifeSceneOptions& options);

}  // namespace sprigel::presentation
