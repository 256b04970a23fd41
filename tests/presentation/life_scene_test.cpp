/*
 * Opens the life scene once as a free life and once as a mission, and lets it run by itself to see
 * that a born, dressed player lives through passing time.
 */
#include "presentation/life_scene.hpp"

#include "data/zevova_data.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/engine_loop.hpp"
#include "engine/core/game_object.hpp"
#include "presentation/character_look.hpp"
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/zevova_manager.hpp"

#include <gtest/gtest.h>

namespace sprigel::presentation {
namespace {

TEST(LifeScene, OpensALifeThatTheAutopilotWalksThroughTheYears) {
  for (const GameMode mode : {GameMode::FreeLife, GameMode::Mission}) {
    engine::EngineContext engine;
    engine::EngineLoop loop(engine);
    // The scene is loaded by name, so it has to be registered with the engine first.
    RegisterLifeScene(engine, {mode, 2, 9, true});
    engine.scenes().LoadScene(kLifeScene);
    // One step is run before the controller is asked for.
    loop.Step(1.0 / 60, false);
    GameController* controller = GameController::Instance();
    ASSERT_NE(controller, nullptr);
    // 2400 steps of a sixtieth make 40 seconds of play without any input from the test.
    for (int i = 0; i < 60 * 40; ++i) loop.Step(1.0 / 60, false);
    ZevovaManager* player = controller->Player();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->Zevova().born);
    EXPECT_NE(player->gameObject().GetComponent<CharacterLook>(), nullptr);
    EXPECT_GT(controller->TimeYears(), 0);
  }
}

}  // namespace
}  // namespace sprigel::presentation
