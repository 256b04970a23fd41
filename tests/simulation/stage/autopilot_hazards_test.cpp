// The autopilot and the hazards on stage: its forecast of the turnip's pace holds for the stage's own
// walking, and over a fixed set of seeded lives with the mole, moths or lightning it seldom dies of
// them.

#include "simulation/autopilot.hpp"
#include "simulation/movement_rules.hpp"
#include "stage_harness/headless_life.hpp"
#include "simulation/stage/stage_fixture.hpp"
#include "simulation/stage/zevova_manager.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace sprigel::testing {
namespace {

// Sprinting from a stand and then letting go, the turnip covers what the autopilot foresaw.
TEST(AutopilotHazards, ThePaceForecastMatchesTheStage) {
  StageFixture f;
  GameController& c = f.PrepareEmptyStage(20);
  Autopilot pilot(7);
  c.SetControlSource(&pilot);
  ZevovaManager& player = *c.Player();
  const SpeedCaps caps = SpeedCapsForAge(20);
  ASSERT_EQ(player.Speed(), 0);
  auto travel = [&](double seconds) {
    double way = 0;
    for (int i = 0; i < static_cast<int>(seconds / StageFixture::kFrame); ++i) {
      f.loop.Step(StageFixture::kFrame, false);
      way += player.Speed() * StageFixture::kFrame;
    }
    return static_cast<float>(way);
  };
  pilot.SetDanger(true);
  const float sprinted = travel(3);
  const float sprintForecast = Autopilot::Travel(Autopilot::Pace::Sprint, {0, caps}, 1, 3);
  EXPECT_GT(player.Speed(), caps.maxSpeedWalk);
  EXPECT_NEAR(sprinted, sprintForecast, 0.08f * sprintForecast);

  const Autopilot::Motion running{player.Speed(), caps};
  const float sinceTap = pilot.SinceTap();
  pilot.SetDanger(false);
  pilot.SetAwaitMole(true);  // lets go
  const float coasted = travel(4);
  const float coastForecast = Autopilot::Travel(Autopilot::Pace::LetGo, running, sinceTap, 4);
  EXPECT_EQ(player.Speed(), 0);
  EXPECT_NEAR(coasted, coastForecast, 0.08f * coastForecast);
}

// Lives of the missions with the mole, moths or lightning, up to forty years, played with meetings:
// left blind to the hazards the autopilot died of them in 20 of these 26 lives; minding them it
// hardly ever does.
TEST(AutopilotHazards, SeededLivesWithHazardsSeldomEndInThem) {
  struct Set {
    int mission;
    int lives;
  };
  int played = 0;
  int hazardDeaths = 0;
  std::string deaths;
  for (const Set& set :
       {Set{4, 4}, Set{13, 4}, Set{6, 2}, Set{16, 2}, Set{22, 2}, Set{8, 4}, Set{12, 4}, Set{19, 4}}) {
    for (int seed = 1; seed <= set.lives; ++seed) {
      HeadlessLifeOptions options;
      options.mode = GameMode::Mission;
      options.mission = set.mission;
      options.seed = static_cast<std::uint64_t>(seed);
      options.interactions = true;
      options.maxYears = 40;
      const LifeSummary life = RunHeadlessLife(options);
      ++played;
      if (life.death == "mole" || life.death == "moths" || life.death == "lightning") {
        ++hazardDeaths;
        deaths +=
            " mission " + std::to_string(set.mission) + " seed " + std::to_string(seed) + ": " + life.death;
      }
    }
  }
  EXPECT_EQ(played, 26);
  EXPECT_LE(hazardDeaths, 5) << deaths;
}

}  // namespace
}  // namespace sprigel::testing
