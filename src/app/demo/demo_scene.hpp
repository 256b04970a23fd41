#pragma once

// The built-in scene the program runs until the real scenes arrive: a
// landscape of sprites, turnips with line limbs and an animator, falling snow
// and sparkles, and a looping tune.

#include <string_view>

namespace sprigel::engine {
class EngineContext;
}

namespace sprigel::demo {

inline constexpr std::string_view kDemoScene = "Demo";

// Registers the scene under kDemoScene.
void RegisterDemoScene(engine::EngineContext& engine);

}  // namespace sprigel::demo
