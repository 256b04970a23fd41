/*
 * Exercises the rules of a single turnip's life, mostly as tables of cases with a new fixture for
 * each row. TurnipLife works directly on the data it is given, so the tests prepare that data and
 * the context, call one method and read the result back from the same data, the counters or the
 * recorded menu calls. The second constructor argument selects the player's rules or those of the
 * others. The tests go from bars, mood and ageing to relationship points and rungs, then to
 * romance walks, offences and the first movement.
 */
#include "simulation/turnip_life.hpp"

#include "life_fixture.hpp"

#include "data/constants.hpp"

#include <gtest/gtest.h>

#include <map>

namespace sprigel {
namespace {

using testing::LifeFixture;
using RT = RelationshipType;
using SW = StrengthsAndWeaknesses;

TEST(TurnipLifeTest, MoodComesFromTheFirstLowBar) {
  // The bars are tested against 50 in the order belonging, contact, intimacy, and the first one
  // below decides. With 49, 10, 10 the answer is Angry although the other two are lower. Happy
  // needs all three at 70, so a single 69.9 makes it Neutral.
  const struct {
    float belonging, physicalContact, intimacy;
    Mood mood;
  } cases[] = {
      {50, 50, 50, Mood::Neutral}, {70, 70, 70, Mood::Happy},  {69.9f, 70, 70, Mood::Neutral},
      {49, 10, 10, Mood::Angry},   {60, 49, 10, Mood::Scared}, {60, 60, 49, Mood::Sad},
  };
  LifeFixture f;
  for (const auto& c : cases) {
    auto npc = f.Npc(RT::Friends);
    npc.belonging = c.belonging;
    npc.physicalContact = c.physicalContact;
    npc.intimacy = c.intimacy;
    TurnipLife(npc, false).CheckMood();
    EXPECT_EQ(npc.mood, c.mood) << c.belonging << " " << c.physicalContact << " " << c.intimacy;
  }
}

TEST(TurnipLifeTest, BarsDecayByRelationshipStrengthsAndHats) {
  const float dt = 0.1f;
  // For this step of 0.1 the base change is -0.1 * 0.4 * 10 = -0.4 per bar. The player's rows are
  // written as multiples of it, so Confident expects -0.36 and Distrustful -0.44.
  const float self = -dt * 0.4f * 10;  // the player's base change
  const struct {
    const char* label;
    bool player;
    RT relation;
    // These flags and the hat are put on the player even in the rows about somebody else, because
    // the others' bars depend on what the player has become and wears. SelfSufficient wins over
    // Insecure when both are held: family then loses 0.09, not 0.15.
    SW flags;
    Hats hat;
    bool raining, snowing;
    Season season;
    // The order is belonging, intimacy, physical contact, unlike the mood table above. For others
    // the loss shrinks with closeness: 0.18 for a stranger, 0.15 known, 0.135 friend, 0.12 family
    // or partner. A best friend starts from 0.1275, which Productive multiplies by 0.75 to
    // 0.095625 and SelfConscious by 1.25 to 0.159375.
    float b, i, p;  // expected changes
  } cases[] = {
      {"player", true, RT::Strangers, SW::None, Hats::NO_HAT, false, false, Season::Fall, self, self, self},
      {"confident", true, RT::Strangers, SW::Confident, Hats::NO_HAT, false, false, Season::Fall, self * 0.9f,
       self * 0.9f, self * 0.9f},
      {"distrustful", true, RT::Strangers, SW::Distrustful, Hats::NO_HAT, false, false, Season::Fall,
       self * 1.1f, self * 1.1f, self * 1.1f},
      {"birdies", true, RT::Strangers, SW::None, Hats::HAT_01_Birdies, false, false, Season::Fall,
       self * 0.75f, self, self},
      {"royal guard", true, RT::Strangers, SW::None, Hats::HAT_07_RoyalGuard, false, false, Season::Fall,
       self * 0.9f, self * 0.9f, self * 0.9f},
      {"super turnip", true, RT::Strangers, SW::None, Hats::HAT_09_SuperTurnip, false, false, Season::Fall,
       self * 0.8f, self * 0.8f, self * 0.8f},
      {"waterlily in rain", true, RT::Strangers, SW::None, Hats::HAT_21_Waterlily, true, false, Season::Fall,
       0.25f, 0.25f, 0.25f},
      {"waterlily dry", true, RT::Strangers, SW::None, Hats::HAT_21_Waterlily, false, false, Season::Fall,
       self, self, self},
      {"casserole", true, RT::Strangers, SW::None, Hats::HAT_23_Casserole, false, false, Season::Fall, self,
       self, self * 0.75f},
      {"cardboard box", true, RT::Strangers, SW::None, Hats::HAT_24_CardboardBox, false, false, Season::Fall,
       self, self * 0.75f, self},
      {"santa snowing", true, RT::Strangers, SW::None, Hats::HAT_35_SantasHat, false, true, Season::Winter,
       20, self, self},
      {"knit hat winter", true, RT::Strangers, SW::None, Hats::HAT_36_KnitHat, false, false, Season::Winter,
       0, 0, 0},
      {"knit hat fall", true, RT::Strangers, SW::None, Hats::HAT_36_KnitHat, false, false, Season::Fall, self,
       self, self},
      {"cap summer", true, RT::Strangers, SW::None, Hats::HAT_38_BaseballCap, false, false, Season::Summer, 0,
       0, 0},
      {"stranger", false, RT::Strangers, SW::None, Hats::NO_HAT, false, false, Season::Fall, -0.18f, -0.18f,
       -0.18f},
      {"enemy", false, RT::Enemies, SW::None, Hats::NO_HAT, false, false, Season::Fall, -0.18f, -0.18f,
       -0.18f},
      {"partner", false, RT::Partner, SW::None, Hats::NO_HAT, false, false, Season::Fall, -0.12f, -0.12f,
       -0.12f},
      {"family self-sufficient", false, RT::Parent, SW::SelfSufficient | SW::Insecure, Hats::NO_HAT, false,
       false, Season::Fall, -0.09f, -0.09f, -0.09f},
      {"family insecure", false, RT::Son, SW::Insecure, Hats::NO_HAT, false, false, Season::Fall, -0.15f,
       -0.15f, -0.15f},
      {"best friend productive", false, RT::BestFriends, SW::Productive, Hats::NO_HAT, false, false,
       Season::Fall, -0.095625f, -0.095625f, -0.095625f},
      {"best friend self-conscious", false, RT::BestFriends, SW::SelfConscious, Hats::NO_HAT, false, false,
       Season::Fall, -0.159375f, -0.159375f, -0.159375f},
      {"friend ignores productive", false, RT::Friends, SW::Productive, Hats::NO_HAT, false, false,
       Season::Fall, -0.135f, -0.135f, -0.135f},
      {"bow on family", false, RT::Brother, SW::None, Hats::HAT_42_Bow, false, false, Season::Fall, 0, 0, 0},
      {"bow on a friend", false, RT::Friends, SW::None, Hats::HAT_42_Bow, false, false, Season::Fall, -0.135f,
       -0.135f, -0.135f},
      {"nurse", false, RT::Strangers, SW::None, Hats::HAT_19_Nurse, false, false, Season::Fall, -0.09f,
       -0.09f, -0.09f},
      {"santa on others", false, RT::Known, SW::None, Hats::HAT_35_SantasHat, false, true, Season::Winter, 20,
       -0.15f, -0.15f},
      {"player's knit hat spares nobody else", false, RT::Known, SW::None, Hats::HAT_36_KnitHat, false, false,
       Season::Winter, -0.15f, -0.15f, -0.15f},
  };
  for (const auto& c : cases) {
    LifeFixture f;
    f.player.strengthsAndWeaknesses = c.flags;
    f.player.hat = c.hat;
    f.ctx.raining = c.raining;
    f.ctx.snowing = c.snowing;
    f.ctx.season = c.season;
    auto npc = f.Npc(c.relation);
    // This has to be a reference, since the step must change the fixture's own player, which the
    // context also works with.
    ZevovaData& subject = c.player ? f.player : npc;
    // Starting at 80 leaves room for the largest gain in the table, 20, which ends exactly at 100.
    subject.belonging = subject.intimacy = subject.physicalContact = 80;
    TurnipLife(subject, c.player).CheckBars(dt, f.ctx);
    EXPECT_NEAR(subject.belonging - 80, c.b, 1e-4f) << c.label;
    EXPECT_NEAR(subject.intimacy - 80, c.i, 1e-4f) << c.label;
    EXPECT_NEAR(subject.physicalContact - 80, c.p, 1e-4f) << c.label;
  }
}

// The waterlily's gain does not scale with the step length, so the same four calls must add 4 *
// 0.25 = 1 with a step of 0.0001 as with one of 0.5. The other rates in the table are multiplied
// by the step.
TEST(TurnipLifeTest, WaterlilyRaisesByAQuarterPerStepWhateverTheStep) {
  for (float dt : {0.0001f, 0.01f, 0.5f}) {
    LifeFixture f;
    f.player.hat = Hats::HAT_21_Waterlily;
    f.ctx.raining = true;
    TurnipLife life(f.player, true);
    for (int step = 0; step < 4; ++step) life.CheckBars(dt, f.ctx);
    EXPECT_FLOAT_EQ(f.player.belonging, 51);
  }
}

TEST(TurnipLifeTest, VaneDrawsEachBarsShareWithinTheBaseChange) {
  LifeFixture f;
  f.player.hat = Hats::HAT_04_Vane;
  bool rose = false;
  bool fell = false;
  for (int n = 0; n < 200; ++n) {
    // The bars go back to 80 in each round, so that the limit below applies to one draw and not to
    // a sum of them.
    f.player.belonging = f.player.intimacy = f.player.physicalContact = 80;
    TurnipLife(f.player, true).CheckBars(0.1f, f.ctx);
    for (float bar : {f.player.belonging, f.player.intimacy, f.player.physicalContact}) {
      // A step of 0.1 allows at most 0.4 in either direction; the small addition absorbs float
      // rounding. The 600 draws make it practically certain that both a rise and a fall turn up.
      ASSERT_LE(std::fabs(bar - 80), 0.4f + 1e-5f);
      rose = rose || bar > 80;
      fell = fell || bar < 80;
    }
  }
  EXPECT_TRUE(rose && fell);
}

TEST(TurnipLifeTest, BarsRestWhileTheTurnipStandsOrThePlayerIsGoneAndHandsKeepContact) {
  LifeFixture f;
  auto still = f.Npc(RT::Strangers);
  still.canMove = false;
  TurnipLife(still, false).CheckBars(1, f.ctx);
  EXPECT_FLOAT_EQ(still.belonging, 80);

  auto walker = f.Npc(RT::Friends);
  TurnipLife holding(walker, false);
  // Holding hands freezes physical contact only; belonging goes on falling during the same step.
  holding.WalkInHand(f.player, f.ctx);
  holding.CheckBars(1, f.ctx);
  EXPECT_FLOAT_EQ(walker.physicalContact, 80);
  EXPECT_LT(walker.belonging, 80);

  // This comes last because the fixture is shared and the walk above needs a living player.
  f.player.died = true;
  auto orphan = f.Npc(RT::Strangers);
  TurnipLife(orphan, false).CheckBars(1, f.ctx);
  EXPECT_FLOAT_EQ(orphan.belonging, 80);
}

TEST(TurnipLifeTest, LowBarsShortenTheLifeButNeverBelowTwelve) {
  const struct {
    const char* label;
    bool player;
    RT relation;
    Hats hat;
    // The start values are chosen so that belonging lands on 20 after a step of 0.5. A known
    // turnip loses 0.75, from 20.75, and the player loses 2, from 22. Both then lose 0.02 + 0.5
    // years and go from 80 to 79.48.
    float bars;
    float lifeBefore;
    // Twelve is a floor that also lifts: a healthy turnip with an expectancy of 5 is raised to 12.
    // An enemy, and a player wearing the beret, skip the whole rule and keep their 5 even with
    // bars at 10.
    float lifeAfter;
  } cases[] = {
      // (50 − 20) / 1500 + 0.5 years; belonging, already lowered by the step, is the first low bar.
      {"npc", false, RT::Known, Hats::NO_HAT, 20.75f, 80, 80 - (50 - 20.0f) / 1500 - 0.5f},
      {"healthy", false, RT::Known, Hats::NO_HAT, 90, 80, 80},
      {"floor", false, RT::Known, Hats::NO_HAT, 10, 12.1f, 12},
      {"already below the floor", false, RT::Known, Hats::NO_HAT, 90, 5, 12},
      {"enemy", false, RT::Enemies, Hats::NO_HAT, 10, 5, 5},
      {"player", true, RT::Strangers, Hats::NO_HAT, 22, 80, 80 - (50 - 20.0f) / 1500 - 0.5f},
      {"beret", true, RT::Strangers, Hats::HAT_54_Beret, 10, 5, 5},
  };
  for (const auto& c : cases) {
    LifeFixture f;
    f.player.hat = c.hat;
    auto npc = f.Npc(c.relation, c.bars);
    ZevovaData& subject = c.player ? f.player : npc;
    subject.belonging = subject.intimacy = subject.physicalContact = c.bars;
    subject.lifeExpectancy = c.lifeBefore;
    TurnipLife(subject, c.player).CheckBars(0.5f, f.ctx);
    EXPECT_NEAR(subject.lifeExpectancy, c.lifeAfter, 1e-4f) << c.label;
  }
}

TEST(TurnipLifeTest, UpdateTimeAgesWithTheTurnipFactorAndDiesAtTheExpectancy) {
  LifeFixture f;
  f.ctx.timeMultiplierZevova = 2;
  auto npc = f.Npc(RT::Known);
  npc.ageYears = 11.9f;
  npc.lifeExpectancy = 12.1f;
  TurnipLife life(npc, false);
  // The step is multiplied by the turnip factor: 0.05 * 2 adds 0.1 year, from 11.9 to 12.0, still
  // short of the 12.1 expectancy. The next step adds 0.2 and passes it.
  auto step = life.UpdateTime(0.05f, f.ctx);
  EXPECT_TRUE(step.aged);
  EXPECT_NEAR(npc.ageYears, 12.0f, 1e-5f);
  EXPECT_EQ(step.stageBefore, Stages::PreTeen);
  EXPECT_FALSE(step.dies);
  step = life.UpdateTime(0.1f, f.ctx);
  EXPECT_EQ(step.stageAfter, Stages::Teen);
  EXPECT_TRUE(step.dies);
  // Once the turnip is marked dead, a further step must not report the death again, although its
  // age is still beyond the expectancy.
  npc.died = true;
  EXPECT_FALSE(life.UpdateTime(0.1f, f.ctx).dies);

  auto unborn = f.Npc(RT::Known);
  // A turnip that is not born yet does not age, whatever the step.
  unborn.born = false;
  EXPECT_FALSE(TurnipLife(unborn, false).UpdateTime(1, f.ctx).aged);
  EXPECT_FLOAT_EQ(unborn.ageYears, 30);
}

TEST(TurnipLifeTest, PointsStayWithinZeroAndFive) {
  const struct {
    RT relation;
    Hats hat;
    int before, points;
    // The change is what was really applied after clamping, not what was asked: 4 + 3 stops at 5
    // and reports 1. The pirate hat fills a stranger's bar at once, so 1 + 1 becomes 5 and reports
    // 4, but it does nothing for a friend. Family ignores points and asks for no follow-up.
    int after, change;
    PointsFollowUp followUp;
  } cases[] = {
      {RT::Friends, Hats::NO_HAT, 4, 3, 5, 1, PointsFollowUp::ShowBarThenCheck},
      {RT::Friends, Hats::NO_HAT, 1, -3, 0, -1, PointsFollowUp::ShowBarThenCheck},
      {RT::Friends, Hats::NO_HAT, 2, 0, 2, 0, PointsFollowUp::None},
      {RT::Strangers, Hats::HAT_27_Pirate, 1, 1, 5, 4, PointsFollowUp::ShowBarThenCheck},
      {RT::Friends, Hats::HAT_27_Pirate, 1, 1, 2, 1, PointsFollowUp::ShowBarThenCheck},
      {RT::Parent, Hats::NO_HAT, 3, 2, 3, 0, PointsFollowUp::None},
  };
  for (const auto& c : cases) {
    LifeFixture f;
    f.player.hat = c.hat;
    auto npc = f.Npc(c.relation);
    npc.relationProgressBar = c.before;
    const auto change = TurnipLife(npc, false).ChangeRelationshipProgressPoints(c.points, f.ctx);
    EXPECT_EQ(npc.relationProgressBar, c.after) << ToString(c.relation) << c.before << "+" << c.points;
    EXPECT_EQ(change.pointsChange, c.change) << ToString(c.relation);
    EXPECT_EQ(change.followUp, c.followUp) << ToString(c.relation);
    if (c.points < 0) {
      EXPECT_EQ(change.barType, BarRelationPointsType::Decrement);
    }
  }
}

TEST(TurnipLifeTest, FirstPointsLetAStandingTurnipMoveAndRomanceWalksCheckAtOnce) {
  LifeFixture f;
  auto npc = f.Npc(RT::Strangers);
  npc.canMove = false;
  TurnipLife life(npc, false);
  // The last argument marks points earned on a romance walk. It replaces the usual follow-up,
  // showing the bar first, with an immediate check.
  const auto change = life.ChangeRelationshipProgressPoints(1, f.ctx, true);
  EXPECT_TRUE(npc.canMove);
  ASSERT_EQ(f.hud.relationshipChanges.size(), 1u);
  // The menu is told about a relation that has not changed: here the message accompanies the start
  // of movement, not a new rung.
  EXPECT_EQ(f.hud.relationshipChanges[0].oldRelation, f.hud.relationshipChanges[0].newRelation);
  EXPECT_EQ(change.followUp, PointsFollowUp::CheckNow);
}

TEST(TurnipLifeTest, TheLadderMovesOneRungAtZeroOrFivePoints) {
  const struct {
    RT relation;
    int bar;
    float age, playerAge;
    Hats hat;
    bool rps;
    RT next;
    // A move puts the bar back to 3, away from both ends, so the next check does not move again. A
    // relation that has nowhere to go keeps its 0 or 5. A romance or partner at 0 has no row here,
    // because that fall is drawn at random and is tested on its own.
    int barAfter;
    // A son comes with the step from romance to partner under the Viking hat or the crown of
    // thorns. It also comes when a partner's bar is full and at least one of the two is not past
    // 50: ages 50 and 70 pass in either order, 51 and 51 do not.
    bool son;
  } cases[] = {
      {RT::Strangers, 0, 30, 30, Hats::NO_HAT, false, RT::Enemies, 3, false},
      {RT::Known, 0, 30, 30, Hats::NO_HAT, false, RT::Enemies, 3, false},
      {RT::Friends, 0, 30, 30, Hats::NO_HAT, false, RT::Known, 3, false},
      {RT::BestFriends, 0, 30, 30, Hats::NO_HAT, false, RT::Friends, 3, false},
      {RT::Enemies, 0, 30, 30, Hats::NO_HAT, false, RT::Enemies, 0, false},
      {RT::Parent, 0, 30, 30, Hats::NO_HAT, false, RT::Parent, 0, false},
      {RT::Known, 0, 30, 30, Hats::NO_HAT, true, RT::Known, 0, false},
      {RT::Enemies, 5, 30, 30, Hats::NO_HAT, false, RT::Known, 3, false},
      {RT::Strangers, 5, 30, 30, Hats::NO_HAT, false, RT::Known, 3, false},
      {RT::Known, 5, 30, 30, Hats::NO_HAT, false, RT::Friends, 3, false},
      {RT::Friends, 5, 30, 30, Hats::NO_HAT, false, RT::BestFriends, 3, false},
      {RT::BestFriends, 5, 30, 30, Hats::NO_HAT, false, RT::BestFriends, 5, false},
      {RT::Romantic, 5, 12, 12, Hats::NO_HAT, false, RT::Romantic, 5, false},
      {RT::Romantic, 5, 12.1f, 13, Hats::NO_HAT, false, RT::Partner, 3, false},
      {RT::Romantic, 5, 30, 30, Hats::HAT_29_Viking, false, RT::Partner, 3, true},
      {RT::Romantic, 5, 30, 30, Hats::HAT_16_CrownOfThorns, false, RT::Partner, 3, true},
      {RT::Partner, 5, 50, 70, Hats::NO_HAT, false, RT::Partner, 3, true},
      {RT::Partner, 5, 70, 50, Hats::NO_HAT, false, RT::Partner, 3, true},
      {RT::Partner, 5, 51, 51, Hats::NO_HAT, false, RT::Partner, 5, false},
      {RT::Friends, 3, 30, 30, Hats::NO_HAT, false, RT::Friends, 3, false},
  };
  for (const auto& c : cases) {
    LifeFixture f;
    f.player.hat = c.hat;
    f.player.ageYears = c.playerAge;
    auto npc = f.Npc(c.relation);
    npc.relationProgressBar = c.bar;
    npc.ageYears = c.age;
    // A running game of rock, paper, scissors holds the relation where it is, even with an empty
    // bar.
    npc.isRockPaperScissors = c.rps;
    const auto outcome = TurnipLife(npc, false).CheckRelationshipProgressPoints(f.ctx);
    const std::string label = std::string(ToString(c.relation)) + " at " + std::to_string(c.bar);
    EXPECT_EQ(npc.relationshipType, c.next) << label;
    EXPECT_EQ(npc.relationProgressBar, c.barAfter) << label;
    EXPECT_EQ(outcome.createSon, c.son) << label;
    // A partner who brings a son stays a partner, so the rung counts as unchanged although the bar
    // went back to 3.
    EXPECT_EQ(outcome.rung.changed, c.next != c.relation) << label;
  }
}

TEST(TurnipLifeTest, ARomanceOrPartnerAtZeroFallsToEnemiesOneTimeInThree) {
  for (RT relation : {RT::Romantic, RT::Partner}) {
    std::map<RT, int> falls;
    const int draws = 3000;
    for (int n = 0; n < draws; ++n) {
      // The data is built anew for each draw, since a turnip that has fallen is no longer in the
      // relation under test.
      LifeFixture f;
      auto npc = f.Npc(relation);
      npc.relationProgressBar = 0;
      TurnipLife(npc, false).CheckRelationshipProgressPoints(f.ctx);
      ++falls[npc.relationshipType];
    }
    // The size must be checked before the loop below, because indexing a map inserts the keys it
    // lacks and would hide an outcome that was not drawn.
    EXPECT_EQ(falls.size(), 3u);
    for (RT next : {RT::Friends, RT::BestFriends, RT::Enemies}) {
      // Each outcome is expected 1000 times in 3000 draws. The standard deviation is about 26, so
      // a margin of 120 makes a chance failure very unlikely.
      EXPECT_NEAR(falls[next], draws / 3, 120) << ToString(next);
    }
  }
}

TEST(TurnipLifeTest, RungChangesCountTheLifeAndTellTheHud) {
  LifeFixture f;
  f.player.ageYears = 16;
  auto enemy = f.Npc(RT::Enemies);
  TurnipLife life(enemy, false);
  auto change = life.SetNextRelationshipProgressBar(RT::Known, f.ctx);
  EXPECT_EQ(f.counters.totalEnemiesReconciled, 1);
  EXPECT_EQ(change.objectiveChecks, 2);
  EXPECT_FALSE(change.reviewRivals);

  // The player's age changes between the calls so that the stored offence time can be told apart:
  // becoming an enemy records the age at that moment, 20 and not 16.
  f.player.ageYears = 20;
  change = life.SetNextRelationshipProgressBar(RT::Enemies, f.ctx);
  EXPECT_TRUE(change.reactAnger);
  EXPECT_FLOAT_EQ(life.LastOffend(), 20);
  EXPECT_EQ(enemy.relationProgressBar, 3);
  EXPECT_EQ(f.counters.totalEnemies, 1);

  // Asking for the rung already held is no change, and the menu hears nothing of it.
  change = life.SetNextRelationshipProgressBar(RT::Enemies, f.ctx);
  EXPECT_FALSE(change.changed);

  auto brother = f.Npc(RT::Brother);
  change = TurnipLife(brother, false).SetNextRelationshipProgressBar(RT::Romantic, f.ctx);
  // A romance with a sibling raises both counters, its own and the general one.
  EXPECT_EQ(f.counters.romancesWithSiblings, 1);
  EXPECT_EQ(f.counters.totalRomances, 1);
  EXPECT_EQ(change.objectiveChecks, 2);
  EXPECT_TRUE(change.reviewRivals);
  EXPECT_TRUE(brother.firstRomance);

  // Reconciliation, fall and sibling romance make three messages; the repeated request for Enemies
  // added none.
  ASSERT_EQ(f.hud.relationshipChanges.size(), 3u);
  EXPECT_EQ(f.hud.relationshipChanges[2].oldRelation, ToInt(RT::Brother));
  EXPECT_EQ(f.hud.relationshipChanges[2].newRelation, ToInt(RT::Romantic));

  auto stranger = f.Npc(RT::Known);
  TurnipLife(stranger, false).SetNextRelationshipProgressBar(RT::Strangers, f.ctx);
  // Coming back to Strangers sets the bar to 4, not to the 3 that the other rungs get.
  EXPECT_EQ(stranger.relationProgressBar, 4);
}

TEST(TurnipLifeTest, SimultaneousMaximaOnlyGrow) {
  LifeCounters counters;
  EXPECT_TRUE(TurnipLife::RaiseSimultaneousMaximum(RT::Romantic, 2, counters));
  // The result says whether the maximum grew. One romance after two leaves the 2 in place, and
  // friends have no maximum to raise.
  EXPECT_FALSE(TurnipLife::RaiseSimultaneousMaximum(RT::Romantic, 1, counters));
  EXPECT_TRUE(TurnipLife::RaiseSimultaneousMaximum(RT::Partner, 1, counters));
  EXPECT_FALSE(TurnipLife::RaiseSimultaneousMaximum(RT::Friends, 9, counters));
  EXPECT_EQ(counters.maxSimultaneousRomances, 2);
  EXPECT_EQ(counters.maxSimultaneousPartners, 1);
}

TEST(TurnipLifeTest, PointsAreLostWithTimeExceptForAKnownTurnipWithFewPoints) {
  const float t = Constants::TIME_TO_REMOVE_RELATIONSHIP_PROGRESS_POINTS;
  const struct {
    const char* label;
    RT relation;
    int bar;
    Hats hat;
    // Years since the last interaction, measured against the limit t. A friend loses one point
    // just past t and gets a warning at t - 0.05, but not yet at t - 0.2. The tiara stretches the
    // limit to 1.5 t, and the croissant protects a partner but not a friend.
    float elapsed;
    bool loses;
    bool warns;
  } cases[] = {
      {"friend past the limit", RT::Friends, 3, Hats::NO_HAT, t + 0.01f, true, false},
      {"friend near the limit", RT::Friends, 3, Hats::NO_HAT, t - 0.05f, false, true},
      {"friend early", RT::Friends, 3, Hats::NO_HAT, t - 0.2f, false, false},
      {"known with one point", RT::Known, 1, Hats::NO_HAT, t * 10, false, false},
      {"known with no point", RT::Known, 0, Hats::NO_HAT, t * 10, false, false},
      {"known with two points", RT::Known, 2, Hats::NO_HAT, t + 0.01f, true, false},
      {"tiara", RT::Friends, 3, Hats::HAT_28_Tiara, t + 0.01f, false, false},
      {"tiara past its limit", RT::Friends, 3, Hats::HAT_28_Tiara, t * 1.5f + 0.01f, true, false},
      {"croissant partner", RT::Partner, 3, Hats::HAT_37_Croissant, t + 0.01f, false, false},
      {"croissant friend", RT::Friends, 3, Hats::HAT_37_Croissant, t + 0.01f, true, false},
      {"family", RT::Parent, 3, Hats::NO_HAT, t * 10, false, false},
  };
  for (const auto& c : cases) {
    LifeFixture f;
    f.player.hat = c.hat;
    f.ctx.timeYears = 10 + c.elapsed;
    auto npc = f.Npc(c.relation);
    npc.relationProgressBar = c.bar;
    npc.lastInteractionTime = 10;
    const auto lost = TurnipLife(npc, false).CheckRemoveRelationshipProgressPointsByTime(f.ctx);
    EXPECT_EQ(lost.has_value(), c.loses) << c.label;
    EXPECT_EQ(npc.relationProgressBar, c.bar - (c.loses ? 1 : 0)) << c.label;
    // A loss restarts the clock at the present time. Otherwise the limit would stay exceeded and
    // the next call would take another point at once.
    EXPECT_FLOAT_EQ(npc.lastInteractionTime, c.loses ? f.ctx.timeYears : 10) << c.label;
    EXPECT_EQ(!f.hud.bars.empty(), c.warns) << c.label;
    if (c.warns) {
      EXPECT_EQ(f.hud.bars[0].type, BarRelationPointsType::AboutTime);
    }
  }
}

TEST(TurnipLifeTest, NoPointsLostWhilePlayingRockPaperScissorsOrWalkingHandInHand) {
  LifeFixture f;
  f.ctx.timeYears = 100;
  auto rps = f.Npc(RT::Friends);
  rps.isRockPaperScissors = true;
  EXPECT_FALSE(TurnipLife(rps, false).CheckRemoveRelationshipProgressPointsByTime(f.ctx));
  auto holding = f.Npc(RT::Friends);
  TurnipLife life(holding, false);
  // Holding hands is state of this TurnipLife and not of a fresh one, so the check has to run on
  // the same object that started the walk.
  life.WalkInHand(f.player, f.ctx);
  EXPECT_FALSE(life.CheckRemoveRelationshipProgressPointsByTime(f.ctx));
}

TEST(TurnipLifeTest, RomanceTakesLessTimeWithIdentityAndCupidsArrow) {
  const struct {
    SW flags;
    Hats hat;
    // Fraction of the usual romance time. Identity and Cupid's arrow each halve it and combine by
    // multiplication, 0.5 * 0.5 = 0.25. Confident, added in the last row, has no influence.
    float goal;
  } cases[] = {{SW::None, Hats::NO_HAT, 1},
               {SW::Identity, Hats::NO_HAT, 0.5f},
               {SW::None, Hats::HAT_02_CupidsArrow, 0.5f},
               {SW::Identity | SW::Confident, Hats::HAT_02_CupidsArrow, 0.25f}};
  for (const auto& c : cases) {
    LifeFixture f;
    f.player.strengthsAndWeaknesses = c.flags;
    f.player.hat = c.hat;
    EXPECT_FLOAT_EQ(TurnipLife::RomanceGoal(f.player), c.goal * Constants::TIME_ROMANCE);
    auto friendTurnip = f.Npc(RT::Friends);
    TurnipLife player(f.player, true);
    player.WalkInHand(friendTurnip, f.ctx);
    ASSERT_TRUE(player.CheckingRomance());
    float walked = 0;
    auto goal = TurnipLife::WalkGoal::None;
    // The limit of 2 ends the loop if the goal is not reached, so a failure shows up below and
    // does not hang the test.
    while (goal == TurnipLife::WalkGoal::None && walked < 2) {
      goal = player.AdvanceWalkTimers(0.01f, f.ctx);
      walked += 0.01f;
    }
    EXPECT_EQ(goal, TurnipLife::WalkGoal::Romance);
    // The timer can pass the goal by up to one step of 0.01, and the tolerance leaves a little
    // more for summed rounding.
    EXPECT_NEAR(walked, c.goal, 0.011f);
    EXPECT_FALSE(player.CheckingRomance());
  }
}

TEST(TurnipLifeTest, WalkingHandInHandStartsARomanceOnlyBetweenPeers) {
  const struct {
    RT relation;
    // Both must be on the same side of the age borders: 12 with 17 and 20 with 30 are accepted. 17
    // with 18 is refused although only a year apart, and so is anyone under 12. A brother is
    // refused at equal age unless the player wears the crown.
    float playerAge, otherAge;
    Hats hat;
    bool romance;
  } cases[] = {
      {RT::Friends, 20, 30, Hats::NO_HAT, true},       {RT::BestFriends, 12, 17, Hats::NO_HAT, true},
      {RT::Friends, 17, 18, Hats::NO_HAT, false},      {RT::Friends, 11.9f, 13, Hats::NO_HAT, false},
      {RT::Known, 20, 20, Hats::NO_HAT, false},        {RT::Brother, 20, 20, Hats::NO_HAT, false},
      {RT::Brother, 20, 20, Hats::HAT_50_Crown, true},
  };
  for (const auto& c : cases) {
    LifeFixture f;
    f.player.ageYears = c.playerAge;
    f.player.hat = c.hat;
    auto other = f.Npc(c.relation);
    other.ageYears = c.otherAge;
    TurnipLife player(f.player, true);
    player.WalkInHand(other, f.ctx);
    EXPECT_EQ(player.CheckingRomance(), c.romance)
        << ToString(c.relation) << c.playerAge << "/" << c.otherAge;
    EXPECT_EQ(f.hud.romanceGauges.size(), c.romance ? 1u : 0u);
    player.WalkOutHand(f.ctx);
    EXPECT_FALSE(player.WalkingHandInHand());
    // The gauge is hidden only if the walk had shown one, so a walk without romance sends neither
    // message.
    EXPECT_EQ(f.hud.gaugesHidden.size(), c.romance ? 1u : 0u);
  }
}

TEST(TurnipLifeTest, AnEnemyNeverOffendsTwiceWithinTheOffenceTime) {
  LifeFixture f;
  auto enemy = f.Npc(RT::Strangers);
  TurnipLife life(enemy, false);
  // Becoming an enemy sets the offence clock, so the first offence also has to wait.
  life.SetNextRelationshipProgressBar(RT::Enemies, f.ctx);  // at the player's age 30
  TurnipLife::OffendSituation calm;
  EXPECT_FALSE(life.CheckOffend(calm, 30.5f));
  // Exactly at the limit is still too early; the waiting time must be exceeded.
  EXPECT_FALSE(life.CheckOffend(calm, 30 + Constants::TIME_OFFEND));
  TurnipLife::OffendSituation busy;
  busy.interactionOrCounterReaction = true;
  EXPECT_FALSE(life.CheckOffend(busy, 35));
  busy = {};
  busy.playerVisitingGrave = true;
  EXPECT_FALSE(life.CheckOffend(busy, 35));
  // The refused attempts at 35 must leave the clock alone. Had they stored that age, this earlier
  // one would fail. The success does store 31.01, which is why 31.5 is refused and 32.02 accepted.
  EXPECT_TRUE(life.CheckOffend(calm, 31.01f));
  EXPECT_FALSE(life.CheckOffend(calm, 31.5f));
  EXPECT_TRUE(life.CheckOffend(calm, 32.02f));
}

TEST(TurnipLifeTest, AnOffenceCostsThePlayerThirtyPercentOfEachBarWhenClose) {
  LifeFixture f;
  f.player.belonging = 100;
  f.player.intimacy = 50;
  f.player.physicalContact = 10;
  // A distance of 3 still counts as close, 3.1 does not and costs nothing. The loss is a share of
  // what each bar holds, 100 to 70 and 10 to 7, so it cannot push a bar below zero.
  EXPECT_FALSE(TurnipLife::EndOffendEnemy(f.player, 3.1f));
  EXPECT_FLOAT_EQ(f.player.belonging, 100);
  EXPECT_TRUE(TurnipLife::EndOffendEnemy(f.player, 3));
  EXPECT_FLOAT_EQ(f.player.belonging, 70);
  EXPECT_FLOAT_EQ(f.player.intimacy, 35);
  EXPECT_FLOAT_EQ(f.player.physicalContact, 7);
}

TEST(TurnipLifeTest, FamilyAndTheLaurelWreathStartMovingWhenThePlayerArrives) {
  const struct {
    RT relation;
    Hats hat;
    // Family starts at a distance of up to 2, the limit included, and 2.1 is too far. A stranger
    // stays put even at distance 0 unless the player wears the laurel wreath.
    float ownX;
    bool moves;
  } cases[] = {{RT::Parent, Hats::NO_HAT, 2, true},
               {RT::Parent, Hats::NO_HAT, 2.1f, false},
               {RT::Strangers, Hats::NO_HAT, 0, false},
               {RT::Strangers, Hats::HAT_46_LaurelWreath, 1, true}};
  for (const auto& c : cases) {
    LifeFixture f;
    f.player.hat = c.hat;
    auto npc = f.Npc(c.relation);
    npc.canMove = false;
    EXPECT_EQ(TurnipLife(npc, false).CheckStartMoving(c.ownX, 0, f.ctx), c.moves);
    EXPECT_EQ(npc.canMove, c.moves);
    // The menu gets one message when movement starts and none otherwise.
    EXPECT_EQ(f.hud.relationshipChanges.size(), c.moves ? 1u : 0u);
  }
}

}  // namespace
}  // namespace sprigel
