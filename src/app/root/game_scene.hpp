#pragma once

// The game scene: the camera, the interface canvas with the screens' and overlays' holders and
// the loader in front, the event system, and the application root ("Main": the screen manager
// and its start-up), which brings up the main menu.

#include "app/root/main_startup.hpp"

#include <string_view>

namespace sprigel::engine {
class EngineContext;
}  // namespace sprigel::engine

namespace sprigel {

inline constexpr std::string_view kGameScene = "Game";

// Registers the scene under kGameScene; each load starts up with `options`.
void RegisterGameScene(engine::EngineContext& engine, MainStartupOptions options);

}  // namespace sprigel
