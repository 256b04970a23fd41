/*
 * Checks how walking turns into time and scenery. SplitWalk divides a step into movement up to the
 * centre and scrolling beyond it; the scrolled part goes to LifeClock, which adds years and
 * distance and derives season and weather from the fraction of the year. ScenarioBlocks is tested
 * apart from the clock, as a row of blocks reused in a circle while the scenery moves left.
 */
#include "simulation/life_clock.hpp"

#include "data/constants.hpp"
#include "simulation/movement_rules.hpp"
#include "simulation/scenario_blocks.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace sprigel {
namespace {

// The factor is flat at 0.7 up to age 5 and at 1.7 from 70, with straight lines between fixed
// ages. Age 29.5, for example, is halfway between 18 (0.9) and 41 (1.2), which gives 1.05.
TEST(LifeClockTest, GrowthFactorFollowsThePlayersAge) {
  const struct {
    float age;
    float factor;
  } cases[] = {
      {0, 0.7f},          {2, 0.7f},          {3, 0.7f},  {5, 0.7f},      {6, 0.75f},
      {6.999f, 0.79999f}, {7, 0.8f},          {18, 0.9f}, {29.5f, 1.05f}, {41, 1.2f},
      {55.5f, 1.45f},     {69.99f, 1.69983f}, {70, 1.7f}, {120, 1.7f},
  };
  for (const auto& c : cases) EXPECT_NEAR(LifeClock::GrowthFactor(c.age), c.factor, 1e-4f) << "age " << c.age;
}

TEST(LifeClockTest, HatsStretchOrShrinkTheYearsOfAWalk) {
  const struct {
    Hats hat;
    float ratio;
  } cases[] = {{Hats::NO_HAT, 1},
               {Hats::HAT_26_Cyberpunk, 4.0f / 3},
               {Hats::HAT_47_Explorer, 0.8f},
               {Hats::HAT_01_Birdies, 1}};
  for (const auto& c : cases) {
    LifeClock clock;
    float years = 0;
    float distance = 0;
    const float dt = clock.MoveScrolls(10, 30, c.hat, years, distance);
    // At factor 1, 20 units of scrolling make one year. The hat scales only the time: the distance
    // stays 10 in every case.
    const float plain = 10 * LifeClock::GrowthFactor(30) / 20;
    EXPECT_NEAR(dt / plain, c.ratio, 1e-5f) << ToString(c.hat);
    EXPECT_FLOAT_EQ(years, dt);
    EXPECT_FLOAT_EQ(distance, 10);
    EXPECT_FLOAT_EQ(clock.DeltaTime(), dt);
  }
}

// 240 frames of 5/60 add up to 20 units, one year at factor 1. The age passed in is fixed, so the
// factor does not drift during the run.
TEST(LifeClockTest, ARunningAdultLivesAYearInAboutFourSeconds) {
  LifeClock clock;
  float years = 0;
  float distance = 0;
  // Speed 5 at 60 frames a second for four seconds, at the age where the factor is 1.
  for (int frame = 0; frame < 240; ++frame)
    clock.MoveScrolls(5.0f / 60, 25.667f, Hats::NO_HAT, years, distance);
  EXPECT_NEAR(years, 1.0f, 0.01f);
}

// Each limit belongs to the period it starts, so values just below and exactly on a limit are
// paired. Rain and snow overlap from 0.4 up to 0.45.
TEST(LifeClockTest, SeasonsAndWeatherFollowTheFractionOfTheYear) {
  const struct {
    float p;
    Season season;
    bool rain;
    bool snow;
  } cases[] = {
      {0.0f, Season::Summer, false, false},  {0.2499f, Season::Summer, false, false},
      {0.25f, Season::Fall, true, false},    {0.4f, Season::Fall, true, true},
      {0.4499f, Season::Fall, true, true},   {0.45f, Season::Fall, false, true},
      {0.5f, Season::Winter, false, true},   {0.6499f, Season::Winter, false, true},
      {0.65f, Season::Winter, false, false}, {0.7f, Season::Winter, true, false},
      {0.75f, Season::Spring, true, false},  {0.8499f, Season::Spring, true, false},
      {0.85f, Season::Spring, false, false}, {0.9999f, Season::Spring, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LifeClock::SeasonAt(c.p), c.season) << c.p;
    EXPECT_EQ(LifeClock::IsRainingAt(c.p), c.rain) << c.p;
    EXPECT_EQ(LifeClock::IsSnowingAt(c.p), c.snow) << c.p;
  }
}

TEST(LifeClockTest, TheYearWrapsFromSpringToSummer) {
  LifeClock clock;
  float years = 3.98f;
  float distance = 0;
  // Brings the clock to 0.98 of the year before the step; the step then carries the age to about
  // 4.03, early in the next summer.
  clock.SyncYear(years);
  EXPECT_EQ(clock.CurrentSeason(), Season::Spring);
  clock.MoveScrolls(1, 30, Hats::NO_HAT, years, distance);  // about 0.05 years
  EXPECT_EQ(std::trunc(years), 4);
  EXPECT_LT(clock.TimeYearPercentage(), 0.1f);
  EXPECT_EQ(clock.CurrentSeason(), Season::Summer);
}

TEST(LifeClockTest, RelativeSpeedIsZeroWhileThePlayerStands) {
  LifeClock clock;
  float years = 0;
  float distance = 0;
  clock.MoveScrolls(1, 50, Hats::NO_HAT, years, distance);
  EXPECT_EQ(clock.GetRelativeSpeed(0), 0);
  EXPECT_FLOAT_EQ(clock.GetRelativeSpeed(0.5f), 0.5f * clock.CrecFac());
  // A speed of 4 gives no more than the factor itself, so the relative speed is capped.
  EXPECT_FLOAT_EQ(clock.GetRelativeSpeed(4), clock.CrecFac());
}

TEST(ScenarioBlocksTest, FourBlocksStayAWidthApartAfterAnyNumberOfSteps) {
  ScenarioBlocks blocks;
  blocks.Place(-Constants::scenarioWidth);
  int recycled = 0;
  double total = 0;
  // Steps of mixed size let rounding errors build up. Even the largest, 12.9, is shorter than a
  // block, so one recycled block per step is enough, and the front block never passes −2 widths by
  // more than 13.
  const float steps[] = {0.013f, 0.5f, 3.7f, 0.0833f, 12.9f};
  for (int i = 0; i < 20000; ++i) {
    total += steps[i % 5];
    if (blocks.MoveScenario(steps[i % 5])) ++recycled;
    const auto& b = blocks.Blocks();
    for (std::size_t k = 1; k < b.size(); ++k) {
      ASSERT_NEAR(b[k].x - b[k - 1].x, Constants::scenarioWidth, 0.01f) << "step " << i;
    }
    ASSERT_GE(b.front().x, -2 * Constants::scenarioWidth - 13);
    ASSERT_FLOAT_EQ(blocks.ScenarioX(), b.front().x);
  }
  // One block goes to the back per width scrolled.
  EXPECT_NEAR(recycled, total / Constants::scenarioWidth, 1.5);
}

TEST(ScenarioBlocksTest, RecyclingMovesTheFirstBlockBehindTheLast) {
  ScenarioBlocks blocks;
  blocks.Place(-38.4f);
  EXPECT_FALSE(blocks.MoveScenario(38.4f));  // at exactly −2 widths nothing moves yet
  const auto id = blocks.MoveScenario(0.1f);
  ASSERT_TRUE(id);
  EXPECT_EQ(*id, 0);
  const auto& b = blocks.Blocks();
  EXPECT_EQ(b[0].id, 1);
  EXPECT_EQ(b[3].id, 0);
  EXPECT_NEAR(b[3].x, b[2].x + 38.4f, 1e-4f);
}

// The position is the negative offset divided by the block width of 38.4, so a block half a width
// to the right gives −0.5.
TEST(ScenarioBlocksTest, RelativePositionRoundsToThreeDecimalsHalfToEven) {
  EXPECT_FLOAT_EQ(ScenarioBlocks::RelativePosition(0, 0), 0);
  EXPECT_FLOAT_EQ(ScenarioBlocks::RelativePosition(-38.4f, 0), 1);
  EXPECT_FLOAT_EQ(ScenarioBlocks::RelativePosition(19.2f, 0), -0.5f);
  EXPECT_FLOAT_EQ(ScenarioBlocks::RelativePosition(-1, 0), 0.026f);  // 0.0260416…
}

// A step of 0.5 from −0.2 spends 0.2 on reaching the centre and scrolls the remaining 0.3.
TEST(WalkSplitTest, NoTimePassesLeftOfTheCentreAndTheCrossingStepIsSplit) {
  const struct {
    float x, amount;
    float newX, scroll;
  } cases[] = {
      {-3, 1, -2, 0},                                // left of the centre: walk, no scroll
      {-0.5f, 0.5f, 0, 0},                           // lands on the centre exactly
      {-0.2f, 0.5f, 0, 0.3f},   {0, 0.5f, 0, 0.5f},  // at the centre: everything scrolls
      {0.1f, 0.5f, 0.1f, 0.5f},
  };
  for (const auto& c : cases) {
    const auto split = SplitWalk(c.x, 0, c.amount);
    EXPECT_FLOAT_EQ(split.x, c.newX) << c.x;
    EXPECT_NEAR(split.scroll, c.scroll, 1e-6f) << c.x;
  }
  // A newborn walking from the left: the clock starts only once the centre is reached.
  LifeClock clock;
  float years = 0;
  float distance = 0;
  float x = -2;
  for (int frame = 0; frame < 100; ++frame) {
    const auto split = SplitWalk(x, 0, 0.05f);
    x = split.x;
    if (split.scroll > 0) clock.MoveScrolls(split.scroll, 0, Hats::NO_HAT, years, distance);
    // Forty steps of 0.05 cover the 2 units to the centre. The check stops one frame earlier,
    // since rounding may let a trace of scroll through on the landing step; the other 60 steps
    // give the distance of 3.
    if (frame < 39) {
      EXPECT_EQ(years, 0) << frame;
    }
  }
  EXPECT_FLOAT_EQ(x, 0);
  EXPECT_NEAR(distance, 3, 1e-4f);
}

}  // namespace
}  // namespace sprigel
