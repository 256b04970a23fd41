// Sound draws from its own source: a seeded life plays out the same with the game's sound manager
// voicing it as without.

#include "sound_test_bank.hpp"

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "presentation/sound/sound_manager.hpp"
#include "simulation/stage/game_controller.hpp"
#include "stage_harness/headless_life.hpp"

#include <gtest/gtest.h>

namespace sprigel::presentation {
namespace {

TEST(SoundDeterminism, ASeededLifeIsTheSameWithSoundAsWithout) {
  HeadlessLifeOptions options;
  options.mode = GameMode::Mission;
  options.mission = 6;
  options.seed = 4;
  options.interactions = true;
  options.maxYears = 25;
  const std::string silent = SummaryJson(RunHeadlessLife(options), false);
  int voiced = 0;
  options.decorate = [&voiced](GameController& controller, engine::EngineContext& engine) {
    auto& sound = engine.CreateGameObject("SoundManager")
                      .AddComponent<SoundManager>(*controller.Game(), TestSoundBank());
    controller.SetSound(sound);
    ++voiced;
  };
  const std::string withSound = SummaryJson(RunHeadlessLife(options), false);
  EXPECT_EQ(voiced, 1);
  EXPECT_EQ(withSound, silent);
}

}  // namespace
}  // namespace sprigel::presentation
