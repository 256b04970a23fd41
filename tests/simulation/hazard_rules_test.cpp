#include "simulation/hazard_rules.hpp"

#include <gtest/gtest.h>

namespace sprigel {
namespace {

TEST(HazardRulesTest, MothsWarnAtSevenSecondsAndComeAtNine) {
  RandomSource random(3);
  MothSpawnTimer timer;
  timer.Init();
  const float dt = 0.01f;
  int warningFrame = -1;
  int firstMoth = -1;
  for (int frame = 1; frame <= 1000 && firstMoth < 0; ++frame) {
    const auto step = timer.Update(dt, 0, random);
    if (step.warning) {
      EXPECT_EQ(warningFrame, -1);  // once
      warningFrame = frame;
    }
    if (step.spawn) firstMoth = frame;
  }
  EXPECT_NEAR(warningFrame * dt, 7, 0.011);
  EXPECT_NEAR(firstMoth * dt, 9, 0.011);
  // Then one every half to one and a half seconds while the player stands still.
  int spawns = 0;
  for (int frame = 0; frame < 1000; ++frame) spawns += timer.Update(dt, 0, random).spawn ? 1 : 0;
  EXPECT_GE(spawns, 6);
  EXPECT_LE(spawns, 21);
  // Any movement starts the wait again and re-arms the warning.
  EXPECT_FALSE(timer.Update(dt, 0.3f, random).spawn);
  EXPECT_FLOAT_EQ(timer.SpawnTimer(), 9);
  bool warned = false;
  for (int frame = 0; frame < 800; ++frame) warned = timer.Update(dt, 0, random).warning || warned;
  EXPECT_TRUE(warned);
  timer.Stop();
  EXPECT_FALSE(timer.Update(100, 0, random).spawn);
}

TEST(HazardRulesTest, AClingingMothNeverTakesTheLifeBelowTheAgeOrTheFloor) {
  EXPECT_FLOAT_EQ(MothDamage(40, 30, false, 2), 39.5f);
  EXPECT_FLOAT_EQ(MothDamage(30.1f, 30, false, 2), 30);  // pinned at the age
  EXPECT_FLOAT_EQ(MothDamage(12.2f, 3, false, 2), 12);   // a turnip keeps 12
  EXPECT_FLOAT_EQ(MothDamage(8.2f, 3, true, 2), 8);      // a pet keeps 8
}

TEST(HazardRulesTest, AStrikeSparesWhoeverStandsExactlyOneAndAHalfAway) {
  EXPECT_TRUE(StruckByLightning(1.49f, 0));
  EXPECT_TRUE(StruckByLightning(-1.49f, 0));
  EXPECT_FALSE(StruckByLightning(1.5f, 0));
  EXPECT_FALSE(StruckByLightning(-1.5f, 0));
  EXPECT_FLOAT_EQ(LightningWarningX(12, -9.6f, 9.6f), 8.6f);
  EXPECT_FLOAT_EQ(LightningWarningX(-12, -9.6f, 9.6f), -8.6f);
  EXPECT_FLOAT_EQ(LightningWarningX(3, -9.6f, 9.6f), 3);
  RandomSource random(11);
  for (int n = 0; n < 500; ++n) {
    const float x = LightningX(-9.6f, 9.6f, random);
    ASSERT_GE(x, -9.6f);
    ASSERT_LE(x, 11.6f);
  }
}

TEST(HazardRulesTest, AboutOneRollInTenStrikesInAFreeLifeAndHalfInAMission) {
  RandomSource random(17);
  int free = 0;
  int mission = 0;
  const int rolls = 20000;
  for (int n = 0; n < rolls; ++n) {
    free += LightningStrikes(false, random) ? 1 : 0;
    mission += LightningStrikes(true, random) ? 1 : 0;
  }
  EXPECT_NEAR(free / double(rolls), 0.10, 0.01);
  EXPECT_NEAR(mission / double(rolls), 0.50, 0.015);
  int others = 0;
  for (int n = 0; n < rolls; ++n) others += MothTargetsSomeoneElse(random) ? 1 : 0;
  EXPECT_NEAR(others / double(rolls), 0.49, 0.015);
}

TEST(HazardRulesTest, TheMoleAttacksTheMomentItPassesZero) {
  MoleChase mole;
  mole.Start(-9.6f);
  EXPECT_FLOAT_EQ(mole.X(), -11.6f);
  bool warned = false;
  int frames = 0;
  MoleChase::Step step;
  // The player stands still with a walking cap of 1.5: the mole comes at 1.125 units a second.
  while (!step.attack && frames < 10000) {
    step = mole.Update(0.1f, 1.5f, 0, -9.6f);
    warned = warned || step.warning;
    ++frames;
  }
  EXPECT_TRUE(step.attack);
  EXPECT_TRUE(warned);
  EXPECT_FLOAT_EQ(mole.X(), 0);
  EXPECT_EQ(frames, 104);  // 11.6 / 0.1125 = 103.1…: the first step past 0
  EXPECT_FALSE(mole.Following());
  EXPECT_FALSE(mole.Update(0.1f, 1.5f, 0, -9.6f).attack);  // never moves again
  EXPECT_FLOAT_EQ(mole.X(), 0);

  // A player walking at the cap while the world scrolls gains a quarter of the cap each second.
  MoleChase chased;
  chased.Start(-9.6f);
  for (int frame = 0; frame < 100; ++frame) {
    chased.Scroll(0.15f);
    EXPECT_FALSE(chased.Update(0.1f, 1.5f, 1.5f, -9.6f).warning);  // not faster than the player
  }
  EXPECT_NEAR(chased.X(), -11.6f - 100 * 0.0375f, 1e-3f);
  // Slow mode: a quarter of the speed.
  MoleChase slow;
  slow.Start(-9.6f);
  slow.Update(1, 2, 0, -9.6f, true);
  EXPECT_FLOAT_EQ(slow.Speed(), 0.375f);
}

}  // namespace
}  // namespace sprigel
