/*
 * Exercises a pet's life rules: mood, the relationship ladder, the decay of its three bars, ageing
 * and waking. PetLife works on a PetData it refers to, so the tests call its methods and then read
 * the results from the pet, the fixture's counters and the recording HUD. Changing points and
 * moving between rungs are two separate steps: ChangeRelationshipProgressPoints moves the bar and
 * CheckRelationshipProgressPoints then settles the rung.
 */
#include "simulation/pet_life.hpp"

#include "life_fixture.hpp"

#include "data/constants.hpp"

#include <gtest/gtest.h>

#include <map>

namespace sprigel {
namespace {

using testing::LifeFixture;
using RP = RelationshipTypePet;

// The three need bars share one starting value. The pet can move by default, because one that
// stands still does not lose its bars.
PetData MakePet(RP relation, int bar, float bars = 80) {
  PetData pet;
  pet.name = "Pet";
  pet.relationshipType = relation;
  pet.relationProgressBar = bar;
  pet.canMove = true;
  pet.belonging = pet.intimacy = pet.physicalContact = bars;
  return pet;
}

// One bar at 49 scares the pet even when the other two are at 70, so a good average does not make
// up for it. All at 60 is neutral and all at 70 is happy.
TEST(PetLifeTest, MoodIsScaredByAnyLowBar) {
  const struct {
    float belonging, physicalContact, intimacy;
    MoodPet mood;
  } cases[] = {{60, 60, 60, MoodPet::Neutral},
               {60, 49, 60, MoodPet::Scared},
               {70, 70, 70, MoodPet::Happy},
               {70, 70, 49, MoodPet::Scared}};
  for (const auto& c : cases) {
    auto pet = MakePet(RP::Known, 3);
    pet.belonging = c.belonging;
    pet.physicalContact = c.physicalContact;
    pet.intimacy = c.intimacy;
    PetLife(pet).CheckMood();
    EXPECT_EQ(pet.mood, c.mood);
  }
}

// The progress bar ends at 5, and the shown change is what was really added: 4 + 3 stops at 5, so
// it is 1. Climbing enters the new rung at 3 and falling enters the lower one at 4. Strangers have
// no rung below and stay there at 0.
TEST(PetLifeTest, TheLadderClimbsAndFallsByPoints) {
  const struct {
    RP relation;
    int bar, points;
    RP next;
    int barAfter;
    int shownChange;
  } cases[] = {
      {RP::Strangers, 4, 3, RP::Known, 3, 1},  // reaches 5, not 7, then becomes Known at 3
      {RP::Known, 5, 2, RP::Known, 5, 0},      // Known never climbs to Pet by points
      {RP::Known, 1, -1, RP::Strangers, 4, -1},
      {RP::Strangers, 1, -1, RP::Strangers, 0, -1},
  };
  for (const auto& c : cases) {
    LifeFixture f;
    auto pet = MakePet(c.relation, c.bar);
    PetLife life(pet);
    const auto change = life.ChangeRelationshipProgressPoints(c.points, f.ctx);
    EXPECT_EQ(change.pointsChange, c.shownChange);
    EXPECT_EQ(change.followUp, PointsFollowUp::ShowBarThenCheck);
    // The rung is settled only here, after the points have moved the bar.
    life.CheckRelationshipProgressPoints(f.ctx);
    EXPECT_EQ(pet.relationshipType, c.next) << ToString(c.relation) << c.bar << "+" << c.points;
    EXPECT_EQ(pet.relationProgressBar, c.barAfter) << ToString(c.relation) << c.bar << "+" << c.points;
  }
}

TEST(PetLifeTest, APetThatLosesAllPointsDropsToStrangersOrKnownEvenly) {
  std::map<RP, int> falls;
  for (int n = 0; n < 2000; ++n) {
    LifeFixture f;
    auto pet = MakePet(RP::Pet, 1);
    PetLife life(pet);
    life.ChangeRelationshipProgressPoints(-2, f.ctx);
    life.CheckRelationshipProgressPoints(f.ctx);
    ++falls[pet.relationshipType];
    EXPECT_EQ(pet.relationProgressBar, pet.relationshipType == RP::Strangers ? 4 : 3);
  }
  // The size is checked before falls is indexed below, since indexing a map adds a missing key and
  // would hide a rung that never came up.
  EXPECT_EQ(falls.size(), 2u);
  // An even split of 2000 has a standard deviation of about 22, so 110 leaves roughly five of
  // them.
  EXPECT_NEAR(falls[RP::Strangers], 1000, 110);
}

// Zero points still notify the HUD of a relationship event and set the pet moving, but they ask
// for no follow-up.
TEST(PetLifeTest, ZeroPointsLetAStandingPetMoveWithoutABar) {
  LifeFixture f;
  auto pet = MakePet(RP::Strangers, 4);
  pet.canMove = false;
  const auto change = PetLife(pet).ChangeRelationshipProgressPoints(0, f.ctx);
  EXPECT_TRUE(pet.canMove);
  EXPECT_EQ(change.followUp, PointsFollowUp::None);
  ASSERT_EQ(f.hud.relationshipChanges.size(), 1u);
  EXPECT_TRUE(f.hud.relationshipChanges[0].pet);
}

TEST(PetLifeTest, ALeashWalkMakesAPetAndCountsItOnce) {
  LifeFixture f;
  auto pet = MakePet(RP::Known, 3);
  PetLife life(pet);
  // Of the two relationship types tried here, Romantic is refused and Pet is accepted.
  EXPECT_FALSE(life.SetNextRelationshipProgressBar(RelationshipType::Romantic, f.ctx).changed);
  EXPECT_TRUE(life.SetNextRelationshipProgressBar(RelationshipType::Pet, f.ctx).changed);
  EXPECT_EQ(pet.relationshipType, RP::Pet);
  EXPECT_EQ(pet.relationProgressBar, 3);
  EXPECT_EQ(f.counters.totalPets, 1);
  EXPECT_FALSE(life.SetNextRelationshipProgressBar(RP::Pet, f.ctx).changed);
  EXPECT_EQ(f.hud.relationshipChanges.size(), 1u);
  // With true as the last argument the caller is told to check at once instead of showing the bar
  // first.
  EXPECT_EQ(life.ChangeRelationshipProgressPoints(1, f.ctx, true).followUp, PointsFollowUp::CheckNow);
}

TEST(PetLifeTest, BarsDecayByRungAndTheLeashKeepsContact) {
  const struct {
    RP relation;
    Hats hat;
    bool snowing, leash;
    float b, i, p;
  } cases[] = {
      {RP::Strangers, Hats::NO_HAT, false, false, -0.18f, -0.18f, -0.18f},
      {RP::Known, Hats::NO_HAT, false, false, -0.15f, -0.15f, -0.15f},
      {RP::Pet, Hats::NO_HAT, false, false, -0.1275f, -0.1275f, -0.1275f},
      {RP::Known, Hats::HAT_19_Nurse, false, false, -0.075f, -0.075f, -0.075f},
      {RP::Known, Hats::HAT_35_SantasHat, true, false, 20, -0.15f, -0.15f},
      {RP::Known, Hats::NO_HAT, false, true, -0.15f, -0.15f, 0},
  };
  for (const auto& c : cases) {
    LifeFixture f;
    f.player.hat = c.hat;
    f.ctx.snowing = c.snowing;
    auto pet = MakePet(c.relation, 3);
    PetLife life(pet);
    life.SetOnLeash(c.leash);
    life.CheckBars(0.1f, f.ctx);
    EXPECT_NEAR(pet.belonging - 80, c.b, 1e-4f);
    EXPECT_NEAR(pet.intimacy - 80, c.i, 1e-4f);
    EXPECT_NEAR(pet.physicalContact - 80, c.p, 1e-4f);
  }
}

TEST(PetLifeTest, AStandingPetKeepsItsBarsAndLowBarsNeverTakeTheLifeBelowEight) {
  LifeFixture f;
  auto still = MakePet(RP::Strangers, 4);
  still.canMove = false;
  // Time passes for a standing pet too: its age grows by 1 while its bars stay at 80.
  PetLife(still).UpdateTime(1, f.ctx);
  EXPECT_FLOAT_EQ(still.belonging, 80);
  EXPECT_FLOAT_EQ(still.ageYears, 1);

  auto sick = MakePet(RP::Known, 3, 20);
  sick.lifeExpectancy = 25;
  PetLife life(sick);
  life.CheckBars(0.5f, f.ctx);
  // Belonging is 19.25 after the decay: 0.5 × ((50 − 19.25) / 50 / 30 + 0.5).
  EXPECT_NEAR(sick.lifeExpectancy, 25 - 0.5f * ((50 - 19.25f) / 50 / 30 + 0.5f), 1e-4f);
  for (int n = 0; n < 100; ++n) life.CheckBars(0.5f, f.ctx);
  EXPECT_FLOAT_EQ(sick.lifeExpectancy, PetLife::kMinLifeExpectancy);
  // 7.9 + 0.2 = 8.1 passes the floor of eight, so UpdateTime reports the end of the life.
  sick.ageYears = 7.9f;
  EXPECT_TRUE(life.UpdateTime(0.2f, f.ctx));
}

// Both the hat and the distance are needed: 1 unit without the hat fails, 2.5 with it fails, and
// exactly 2 succeeds.
TEST(PetLifeTest, TheNestHatWakesAPetWithinTwoUnitsOfThePlayer) {
  LifeFixture f;
  auto pet = MakePet(RP::Strangers, 4);
  pet.canMove = false;
  PetLife life(pet);
  EXPECT_FALSE(life.CheckNestActivation(1, 0, f.ctx));
  f.player.hat = Hats::HAT_52_Nest;
  EXPECT_FALSE(life.CheckNestActivation(2.5f, 0, f.ctx));
  EXPECT_TRUE(life.CheckNestActivation(2, 0, f.ctx));
  EXPECT_TRUE(pet.canMove);
  EXPECT_FALSE(PetLife::LeashStretched(3));
  EXPECT_TRUE(PetLife::LeashStretched(3.01f));
}

}  // namespace
}  // namespace sprigel
