#pragma once

// The pop-ups of a life on stage (the first life's introduction, a mission's hazard tutorials) shown
// by a screen manager of the life scene's own, in front of the stage.

namespace sprigel::engine {
class EngineContext;
}  // namespace sprigel::engine

namespace sprigel {

class PopupHost;

// Builds the screen manager in the loading scene; the host it returns lives as long as the scene.
PopupHost& BuildLifePopups(engine::EngineContext& engine);

}  // namespace sprigel
