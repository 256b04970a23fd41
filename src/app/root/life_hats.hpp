#pragma once

// The hats panel over a life under the HUD. The hats input or the HUD's hats button opens it and closes
// it, the game's time stands still while it is open, a hat picked takes effect at once (its rules,
// and the ghosts for the hat that shows them), and winning a hat plays its celebration over the
// player's turnip.

namespace sprigel::engine {
class EngineContext;
}  // namespace sprigel::engine

namespace sprigel {

class GameController;

void BuildLifeHats(engine::EngineContext& engine, GameController& controller);
// The HUD's hats button: opens the panel of the life on stage, if there is one.
void OpenLifeHats(engine::EngineContext& engine);

}  // namespace sprigel
