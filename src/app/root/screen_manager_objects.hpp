#pragma once

// The objects a scene needs for the screen manager: the interface canvas with the screens' and
// overlays' holders and the loader curtain in front, the event system, and the "Main" object with the
// screen manager on it.

namespace sprigel::engine {
class EngineContext;
}  // namespace sprigel::engine

namespace sprigel {

class Main;

Main& BuildScreenManager(engine::EngineContext& engine);

}  // namespace sprigel
