/*
 * Drives the lightning, moth flight and moth cling state machines by hand, one small time step
 * after another. LightningCycle takes game time and real time separately, so a test can pause one
 * while the other runs. Random choices come from seeded sources, and the checks use ranges or
 * tolerances where a roll decides the value.
 */
#include "simulation/hazard_cycles.hpp"

#include <gtest/gtest.h>

namespace sprigel {
namespace {

using Phase = LightningCycle::Phase;

TEST(HazardCyclesTest, AFailedRollBlocksLightningForTenSecondsOfRealTime) {
  RandomSource random(1);
  const ScreenEdges screen;
  LightningCycle lightning;
  // Free life: find a roll that does not strike.
  std::optional<float> strike;
  // A strike has to be played to its end before the next roll: first the warning, then
  // OnLightningEnd, then the time until the cycle is free again.
  while ((strike = lightning.TryThowLightning(false, screen, random))) {
    while (lightning.CurrentPhase() == Phase::Warning) lightning.Update(1, 1);
    lightning.OnLightningEnd();
    while (lightning.LightningStarted()) lightning.Update(1, 1);
  }
  EXPECT_EQ(lightning.CurrentPhase(), Phase::CoolingDown);
  EXPECT_FALSE(lightning.TryThowLightning(true, screen, random));
  // 99 steps of 0.1 make 9.9 s, still blocked. The 0.11 after them passes ten seconds clearly,
  // without relying on an exact float sum.
  for (int frame = 0; frame < 99; ++frame) lightning.Update(0, 0.1f);  // paused game, real time runs
  EXPECT_TRUE(lightning.LightningStarted());
  lightning.Update(0, 0.11f);
  EXPECT_FALSE(lightning.LightningStarted());
}

TEST(HazardCyclesTest, AStrikeWarnsFiresFiveGameSecondsLaterAndEndsTwoSecondsAfterItsBolt) {
  RandomSource random(2);
  ScreenEdges screen;
  LightningCycle lightning;
  std::optional<float> strike;
  while (!(strike = lightning.TryThowLightning(true, screen, random))) {
    while (lightning.LightningStarted()) lightning.Update(0, 1);
  }
  EXPECT_GE(*strike, screen.left);
  EXPECT_LE(*strike, screen.right + 2);
  bool fired = false;
  // 49 steps give 4.9 game seconds, and the later 0.11 brings 5.01.
  for (int frame = 0; frame < 49 && !fired; ++frame) fired = lightning.Update(0.1f, 0.1f);
  EXPECT_FALSE(fired);
  EXPECT_FALSE(lightning.Update(0, 10));  // real time alone does not bring it
  EXPECT_TRUE(lightning.Update(0.11f, 0));
  // The strike scrolls with the world; the warning stays a unit inside the screen.
  const auto warning = lightning.Scroll(100, screen);
  // Scrolling by 100 carries the strike far past the left edge, so the warning is held there.
  ASSERT_TRUE(warning);
  EXPECT_FLOAT_EQ(*warning, screen.left + 1);
  lightning.OnLightningEnd();
  lightning.Update(1.9f, 0);
  EXPECT_TRUE(lightning.LightningStarted());
  lightning.Update(0.2f, 0);
  EXPECT_FALSE(lightning.LightningStarted());
  EXPECT_FALSE(lightning.Scroll(1, screen));
}

TEST(HazardCyclesTest, MothsEnterFromTheSidesOrTheTopAndFlyACurveToTheirTarget) {
  RandomSource random(3);
  const ScreenEdges screen;
  int left = 0, right = 0, top = 0;
  for (int n = 0; n < 3000; ++n) {
    const Point2 p = MothEdgePoint(screen, random);
    if (p.x == screen.left - 1) {
      ++left;
    } else if (p.x == screen.right + 1) {
      ++right;
    } else {
      ASSERT_FLOAT_EQ(p.y, screen.top + 1);
      ++top;
    }
  }
  // Three equally likely edges share 3000 points; 100 is nearly four standard deviations.
  EXPECT_NEAR(left, 1000, 100);
  EXPECT_NEAR(right, 1000, 100);
  EXPECT_NEAR(top, 1000, 100);

  MothFlight flight;
  // The path is level at y = 0, so any y in a control point is pure sideways bend, and opposite
  // signs make the product negative.
  flight.Plan({-10.6f, 0}, {0, 0}, false, random);
  EXPECT_GE(flight.TimeToArrive(), 2);
  EXPECT_LE(flight.TimeToArrive(), 4);
  // The control points lie on either side of the straight line.
  EXPECT_GT(flight.Control1().y * flight.Control2().y, -100);
  EXPECT_LT(flight.Control1().y * flight.Control2().y, 0);
  int frames = 0;
  while (!flight.Move(0.1f)) ++frames;
  // Only moves that returned false are counted, so arrival is reported by the call after the step
  // that reaches the end: 2.05 s would give 21. The 1e-4 absorbs float error at whole steps.
  EXPECT_EQ(frames, static_cast<int>(std::ceil(flight.TimeToArrive() / 0.1f - 1e-4f)));
  EXPECT_FLOAT_EQ(flight.Position().x, 0);
  EXPECT_FLOAT_EQ(flight.Position().y, 0);
  flight.Plan({0, 0}, {0, 0}, true, random);  // no length: no sideways bend
  EXPECT_FLOAT_EQ(flight.Control1().x, 0);
  EXPECT_GE(flight.TimeToArrive(), 1);
  EXPECT_LE(flight.TimeToArrive(), 2);
}

TEST(HazardCyclesTest, ARunningCharacterShakesAMothOffAfterASecondPlusItsStickiness) {
  MothCling moth;
  moth.SetStickiness(15);
  const float dt = 0.01f;
  int frames = 0;
  while (!moth.Update(dt, 5, 5)) ++frames;
  EXPECT_NEAR((frames + 1) * dt, 2.0f, 0.02f);  // 1 s + 15 / 15

  // Stopping resets the running second; walking at half speed takes twice as long.
  MothCling half;
  half.SetStickiness(15);
  for (int n = 0; n < 90; ++n) half.Update(dt, 5, 5);
  half.Update(dt, 0, 5);
  frames = 0;
  while (!half.Update(dt, 2.5f, 5)) ++frames;
  // Half speed stretches one of the two one-second parts, not both, which would give 4 s. Had the
  // first 0.9 s survived the stop, the count would fall short.
  EXPECT_NEAR((frames + 1) * dt, 3.0f, 0.02f);
}

}  // namespace
}  // namespace sprigel
