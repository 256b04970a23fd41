/*
 * Drives an NPC's speed review frame by frame and checks the target speed and the flags each
 * Update returns. A test builds its input with Near, changes the fields under study and calls
 * Update on one NpcSpeedReview, which carries its timer and target speed from call to call, so the
 * number and order of updates matter. The random sources are seeded to make the draws repeatable.
 * Two free functions, NpcSpeedTowardsTarget and NpcMustStand, are checked directly without a
 * review object.
 */
#include "simulation/npc_speed_review.hpp"

#include "data/constants.hpp"

#include <gtest/gtest.h>

namespace sprigel {
namespace {

// Belonging 60 yields the speed modifier (1.2 − 0.6) × 3 = 1.8 that later checks rely on; fields
// not set here keep their defaults.
NpcReviewInput Near(float ownX) {
  NpcReviewInput in;
  in.dt = 0.016f;
  in.ownX = ownX;
  in.playerSpeed = 2;
  in.spread = 2.1f;
  in.belonging = 60;
  return in;
}

TEST(NpcSpeedReviewTest, ANewTargetIsDrawnEveryHalfToTwoAndAHalfSeconds) {
  RandomSource random(8);
  NpcSpeedReview review;
  auto in = Near(1);
  ASSERT_TRUE(review.Update(in, random).reviewed);  // the first frame decides
  float elapsed = 0;
  int reviews = 0;
  float lastReview = 0;
  while (elapsed < 200) {
    elapsed += in.dt;
    if (review.Update(in, random).reviewed) {
      // A review can only fall on a frame, so a gap may miss its drawn length by up to one step of
      // 0.016; the 0.02 margin covers that.
      const float gap = elapsed - lastReview;
      EXPECT_GE(gap, 0.5f - 0.02f);
      EXPECT_LE(gap, 2.5f + 0.02f);
      lastReview = elapsed;
      ++reviews;
    }
    // Near the player the target stays within the spread around its speed: 2 ± 2.1 × 1.8.
    ASSERT_GE(review.TargetSpeedNpc(), 0);
    ASSERT_LE(review.TargetSpeedNpc(), 2 + 2.1f * 1.8f + 1e-4f);
  }
  // Gaps between 0.5 and 2.5 average 1.5 seconds, which gives about 133 reviews in 200 seconds.
  EXPECT_NEAR(reviews, 200 / 1.5, 20);
  EXPECT_NEAR(review.SpeedModifier(), 1.8f, 1e-5f);
}

TEST(NpcSpeedReviewTest, StandingNpcsAndALostPlayerMeanNoSpeed) {
  RandomSource random(1);
  NpcSpeedReview review;
  // Starting from 3 proves that Update itself wrote the zero.
  review.SetTargetSpeedNpc(3);
  auto in = Near(1);
  in.canMove = false;
  review.Update(in, random);
  EXPECT_EQ(review.TargetSpeedNpc(), 0);
  review.SetTargetSpeedNpc(3);
  in.canMove = true;
  in.playerAlive = false;
  review.Update(in, random);
  EXPECT_EQ(review.TargetSpeedNpc(), 0);
}

TEST(NpcSpeedReviewTest, HandsAndLeashesLetGoWhenStretched) {
  RandomSource random(2);
  const struct {
    bool pet;
    float ownX;
    bool letGo;
  } cases[] = {
      {false, 2.5f, false},                         // the player is left of the turnip: up to 2.6
      {false, 2.7f, true},  {false, -1.5f, false},  // the player is right of it: up to 1.6
      {false, -1.7f, true}, {true, 2.9f, false},    // a leash reaches 3 either way
      {true, -3.1f, true},
  };
  for (const auto& c : cases) {
    NpcSpeedReview review;
    auto in = Near(c.ownX);
    in.pet = c.pet;
    in.handInHand = true;
    review.Update(in, random);  // a first frame that also reviews
    // The second frame is the one judged, because the first is taken up by the immediate review.
    EXPECT_EQ(review.Update(in, random).letGo, c.letGo) << c.pet << " " << c.ownX;
  }
}

TEST(NpcSpeedReviewTest, AnEnemyWithinThreeUnitsIsMarked) {
  RandomSource random(4);
  NpcSpeedReview review;
  auto in = Near(3);
  in.enemy = true;
  EXPECT_TRUE(review.Update(in, random).enemyMark);
  // The range includes 3 itself, so 3.01 is the first value tried outside it.
  in.ownX = 3.01f;
  EXPECT_FALSE(review.Update(in, random).enemyMark);
  in.ownX = 1;
  in.pet = true;
  EXPECT_FALSE(review.Update(in, random).enemyMark);
}

TEST(NpcSpeedReviewTest, CrowdingAndRunningAwayOverrideTheDraw) {
  RandomSource random(6);
  const CrowdNeighbour list[] = {{1, 0, false}, {1.5f, 0.5f, false}};
  NpcSpeedReview review;
  auto in = Near(1);
  in.list = list;
  in.self = 0;
  ASSERT_TRUE(review.Update(in, random).reviewed);
  EXPECT_FLOAT_EQ(review.TargetSpeedNpc(), 1.0f);  // maxSpeedWalk 1.5 − 0.5

  NpcSpeedReview pet;
  pet.SetRunAway();
  auto petIn = Near(1);
  petIn.pet = true;
  // 240 frames of 0.016 make 3.84 seconds without a review; the 0.2 step below brings the total to
  // 4.04 and ends the dash.
  for (int frame = 0; frame < 240; ++frame) {
    ASSERT_FALSE(pet.Update(petIn, random).reviewed) << frame;
    ASSERT_FLOAT_EQ(pet.TargetSpeedNpc(), 20);
  }
  petIn.dt = 0.2f;
  EXPECT_TRUE(pet.Update(petIn, random).reviewed);
  // Speed control clamps the dash to the running cap, and the interaction partner stands.
  EXPECT_FLOAT_EQ(NpcSpeedTowardsTarget(4.9f, 20, 5, false, 2, 0.5f, 0.1f), 5);
  EXPECT_FLOAT_EQ(NpcSpeedTowardsTarget(1, 20, 5, true, 2, 0.5f, 0.1f), 0.4f);
}

// In the tutorial a parent stands beyond a localX of 16, not at 16, while a brother at 20 keeps
// walking.
TEST(NpcSpeedReviewTest, NpcsStandWhileBusyAndAFarParentWaitsDuringTheWalkingTutorial) {
  const struct {
    bool playing, busy, waiting, tutorial;
    RelationshipType relation;
    float localX;
    bool stands;
  } cases[] = {
      {true, false, false, false, RelationshipType::Parent, 20, false},
      {false, false, false, false, RelationshipType::Known, 0, true},
      {true, true, false, false, RelationshipType::Known, 0, true},
      {true, false, true, false, RelationshipType::Brother, 0, true},
      {true, false, false, true, RelationshipType::Parent, 16.1f, true},
      {true, false, false, true, RelationshipType::Parent, 16, false},
      {true, false, false, true, RelationshipType::Brother, 20, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NpcMustStand(c.playing, c.busy, c.waiting, c.tutorial, c.relation, c.localX), c.stands)
        << c.playing << c.busy << c.waiting << c.tutorial << " " << c.localX;
  }
}

}  // namespace
}  // namespace sprigel
