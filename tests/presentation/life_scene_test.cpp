/*
 * Runs the complete life scene through the engine loop in steps of a sixtieth of a second. Each
 * pass builds its own engine, registers and loads the scene, steps it and then reads the current
 * GameController. One test leaves the walking to the autopilot in two game modes, and the other
 * compares the years gained under a held key with and without hold-to-run.
 */
#include "presentation/life_scene.hpp"

#include "data/game_data.hpp"
#include "data/life_data.hpp"
#include "data/zevova_data.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/engine_loop.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "presentation/character_look.hpp"
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/zevova_manager.hpp"

#include <SDL_scancode.h>
#include <gtest/gtest.h>

namespace sprigel::presentation {
namespace {

TEST(LifeScene, OpensALifeThatTheAutopilotWalksThroughTheYears) {
  for (const GameMode mode : {GameMode::FreeLife, GameMode::Mission}) {
    engine::EngineContext engine;
    engine::EngineLoop loop(engine);
    RegisterLifeScene(engine, {mode, 2, 9, true});
    engine.scenes().LoadScene(kLifeScene);
    loop.Step(1.0 / 60, false);
    GameController* controller = GameController::Instance();
    ASSERT_NE(controller, nullptr);
    // 2400 steps make forty seconds, time enough for the birth and for some walking after it.
    for (int i = 0; i < 60 * 40; ++i) loop.Step(1.0 / 60, false);
    ZevovaManager* player = controller->Player();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->Zevova().born);
    EXPECT_NE(player->gameObject().GetComponent<CharacterLook>(), nullptr);
    EXPECT_GT(controller->TimeYears(), 0);
  }
}

TEST(LifeScene, HoldToRunRunsWhileTheWalkKeyIsHeld) {
  float years[2] = {0, 0};
  for (const bool holdToRun : {false, true}) {
    engine::EngineContext engine;
    engine::EngineLoop loop(engine);
    GameData game;
    game.tuto1 = true;  // no walking lesson
    game.holdToRun = holdToRun;
    // A grown turnip, whose run is faster than its walk, as a stored life is continued.
    LifeData life;
    life.CreateLife(GameMode::FreeLife, nullptr, game);
    life.sprout = true;
    life.timeYears = 20;
    life.zevovaData->ageYears = 20;
    LifeSceneOptions options{GameMode::FreeLife, 1, 9, false};
    // The scene receives pointers to this pass's own records, so it continues the grown life set
    // up above instead of starting at a birth year of zero.
    options.gameRecord = [&game] { return &game; };
    options.lifeRecord = [&life] { return &life; };
    RegisterLifeScene(engine, options);
    engine.scenes().LoadScene(kLifeScene);
    // BeginFrame comes before the key event so that the event belongs to the frame about to be
    // stepped. No release is ever sent, so after a single step(true) the key stays down through
    // all the later step(false) calls.
    auto step = [&](bool walkDown) {
      engine.input().BeginFrame();
      if (walkDown) engine.input().Apply(engine::KeyEvent{SDL_SCANCODE_SPACE, true});
      loop.Step(1.0 / 60, false);
    };
    for (int i = 0; i < 60 * 15; ++i) step(false);  // the birth
    GameController* controller = GameController::Instance();
    ASSERT_NE(controller, nullptr);
    // Taken after the opening seconds, so that only the years gained under the held key are
    // compared.
    const float before = controller->TimeYears();
    step(true);
    for (int i = 0; i < 60 * 6; ++i) step(false);  // held all along
    years[holdToRun ? 1 : 0] = controller->TimeYears() - before;
  }
  EXPECT_GT(years[0], 0.0f) << "a held key walks";
  // The margin of a fifth keeps small timing differences from passing as a run: if walking gains 1
  // year, running must gain more than 1.2.
  EXPECT_GT(years[1], years[0] * 1.2f) << "and with hold-to-run it runs";
}

}  // namespace
}  // namespace sprigel::presentation
