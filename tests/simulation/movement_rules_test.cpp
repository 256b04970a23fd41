#include "simulation/movement_rules.hpp"

#include "data/constants.hpp"

#include <gtest/gtest.h>

namespace sprigel {
namespace {

TEST(MovementRulesTest, SpeedCapsFollowTheAge) {
  const struct {
    float age;
    float run, walk;
  } cases[] = {{1, 0.5f, 0.5f}, {1.5f, 0.7f, 0.5f}, {2, 0.7f, 0.5f}, {4, 3, 1.2f},      {6, 3.5f, 1.2f},
               {7, 4, 1.5f},    {18, 5, 1.5f},      {40, 5, 1.5f},   {55.5f, 3.25f, 1}, {70, 2, 1}};
  for (const auto& c : cases) {
    const auto caps = SpeedCapsForAge(c.age);
    EXPECT_NEAR(caps.maxSpeed, c.run, 1e-5f) << c.age;
    EXPECT_FLOAT_EQ(caps.maxSpeedWalk, c.walk) << c.age;
  }
  const auto headband = SpeedCapsForAge(30, true);
  EXPECT_FLOAT_EQ(headband.maxSpeed, 6);
  EXPECT_FLOAT_EQ(headband.maxSpeedWalk, 1.8f);
}

TEST(MovementRulesTest, TargetSpeedStaysNearThePlayerInsideTheBelongingBand) {
  TargetSpeedInput in;
  in.playerSpeed = 2;
  in.spread = 2.1f;
  in.belonging = 60;
  in.draw = 1;
  // 2 + 2.1 × (1.2 − 0.6) × 3.
  EXPECT_NEAR(NpcTargetSpeed(in), 2 + 2.1f * 1.8f, 1e-5f);
  in.draw = -1;
  EXPECT_FLOAT_EQ(NpcTargetSpeed(in), 0);  // never negative
  in.draw = 0;
  in.ownX = -10;  // more than DISTANCE_BELONGING behind: hurry
  in.distanceToPlayer = 10;
  EXPECT_NEAR(NpcTargetSpeed(in), 2 + (4.3f - 2.1f) * 10 / Constants::DISTANCE_BELONGING, 1e-5f);
  in.ownX = 7;  // exactly at the band's edge: own pace
  in.distanceToPlayer = 7;
  EXPECT_FLOAT_EQ(NpcTargetSpeed(in), 2);
  in.ownX = 8;  // more than DISTANCE_BELONGING ahead: held back, but never below 0
  in.distanceToPlayer = 8;
  EXPECT_FLOAT_EQ(NpcTargetSpeed(in), 0);  // 2 − 2.514…
  in.playerSpeed = 4;
  EXPECT_NEAR(NpcTargetSpeed(in), 4 - (4.3f - 2.1f) * 8 / Constants::DISTANCE_BELONGING, 1e-5f);
  EXPECT_FLOAT_EQ(NpcSpread(RelationshipType::Parent), 1.1f);
  EXPECT_FLOAT_EQ(NpcSpread(RelationshipType::Strangers), 4);
  EXPECT_FLOAT_EQ(PetSpread(RelationshipTypePet::Pet), 1.1f);
}

TEST(MovementRulesTest, OverlappingCharactersSlowDownForEachOther) {
  const CrowdNeighbour list[] = {{0, 0.5f, false}, {0.4f, 1.0f, false}, {5, 0, false}};
  EXPECT_FLOAT_EQ(CrowdedTargetSpeed(3, 0, 1.5f, list, 0), 0.5f);  // 1.5 − 1.0
  EXPECT_FLOAT_EQ(CrowdedTargetSpeed(3, 0.4f, 1.5f, list, 1), 1);  // 1.5 − 0.5
  EXPECT_FLOAT_EQ(CrowdedTargetSpeed(3, 0, 0.8f, list, 0), 0);     // never below 0
  EXPECT_FLOAT_EQ(CrowdedTargetSpeed(3, 5, 1.5f, list, 2), 3);     // alone
  const CrowdNeighbour dead[] = {{0, 0, false}, {0.5f, 0, true}};
  EXPECT_FLOAT_EQ(CrowdedTargetSpeed(3, 0, 1.5f, dead, 0), 3);
}

TEST(MovementRulesTest, ApproachesLandExactlyOnTheirDistance) {
  const MotionParams p;
  const float dt = 1.0f / 60;
  // An NPC two units left of where it must stop (d = −3, distance −1.4) walks up and lands on it.
  float d = -3;
  float speed = 0;
  bool ended = false;
  for (int frame = 0; frame < 2000 && !ended; ++frame) {
    auto s = NpcApproachSpeed(speed, d, -1.4f, p, dt);
    speed = s.speed;
    if (s.ended) break;
    auto m = NpcApproachMove(speed, d, -1.4f, dt);
    d += m.step;
    speed = m.speed;
    ended = m.ended;
    ASSERT_LE(d, -1.4f);
  }
  EXPECT_TRUE(ended);
  EXPECT_FLOAT_EQ(d, -1.4f);

  // Already past the mark with speed: the move step puts it back on it.
  auto past = NpcApproachSpeed(3, -1, -1.4f, p, dt);
  EXPECT_FALSE(past.ended);
  auto back = NpcApproachMove(past.speed, -1, -1.4f, dt);
  EXPECT_TRUE(back.ended);
  EXPECT_NEAR(back.step, -0.4f, 1e-6f);
  // Already there and standing: ends in the speed step.
  EXPECT_TRUE(NpcApproachSpeed(0, -1.4f, -1.4f, p, dt).ended);

  // The player closes a gap of 3 down to 1 without overshooting.
  float g = 3;
  speed = 0;
  ended = false;
  for (int frame = 0; frame < 2000 && !ended; ++frame) {
    auto s = PlayerApproachSpeed(speed, g, 1, p, dt);
    speed = s.speed;
    if (s.ended) break;
    auto m = PlayerApproachMove(speed, g, 1, dt);
    g -= m.step;
    speed = m.speed;
    ended = m.ended;
    ASSERT_GE(g, 1);
  }
  EXPECT_TRUE(ended);
  EXPECT_FLOAT_EQ(g, 1);
}

TEST(MovementRulesTest, ATapRunsForHalfASecondAndHoldingWalks) {
  const auto caps = SpeedCapsForAge(30);
  const float dt = 0.1f;
  float speed = 0;
  PlayerWalkInput tap{true, false, 0};
  speed = PlayerSpeed(speed, tap, caps, 2, 0.5f, dt);
  EXPECT_FLOAT_EQ(speed, 0.2f);
  // Let go: the speed holds until half a second has passed since the press.
  PlayerWalkInput none{false, false, 0.3f};
  EXPECT_FLOAT_EQ(PlayerSpeed(speed, none, caps, 2, 0.5f, dt), 0.2f);
  none.secondsSinceLastPress = 0.6f;
  EXPECT_FLOAT_EQ(PlayerSpeed(speed, none, caps, 2, 0.5f, dt), 0);  // 0.2 − 0.3 stops
  // Holding for long settles at the walking cap, from above as from below.
  PlayerWalkInput hold{false, true, 2};
  speed = 5;
  for (int n = 0; n < 100; ++n) speed = PlayerSpeed(speed, hold, caps, 2, 0.5f, dt);
  EXPECT_FLOAT_EQ(speed, caps.maxSpeedWalk);
  // Tapping again and again runs up to the running cap.
  for (int n = 0; n < 100; ++n) speed = PlayerSpeed(speed, tap, caps, 2, 0.5f, dt);
  EXPECT_FLOAT_EQ(speed, caps.maxSpeed);
}

TEST(MovementRulesTest, ApproximatelyUsesARelativeTolerance) {
  EXPECT_TRUE(Approximately(1000, 1000.0005f));
  EXPECT_FALSE(Approximately(1, 1.00001f));
  EXPECT_TRUE(Approximately(0, 0));
}

}  // namespace
}  // namespace sprigel
