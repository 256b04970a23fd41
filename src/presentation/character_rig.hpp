#pragma once

// Where the parts of a character's look stand, in world units from its feet (a turnip's body parts
// from its bone or its bulb). A drawing stands by its pivot there; the flat stand-ins keep their own
// places.

#include "engine/core/math.hpp"

#include <cmath>

namespace sprigel::presentation::rig {

// A turnip: legs from the feet up to the bone, whose height grows with the age; the bulb on the bone,
// scaled by the age's build; the leaves, the hat and the root tail at the bulb's top and bottom.
constexpr float kTurnipHip = 0.2f;  // the bone's height for a young adult
constexpr engine::Vec3 kTrunkOnBulb{0, 0.02f, 0}, kFaceOnBulb{0, 0.65f, 0};
constexpr float kHairOnBulb = 1.3f, kHatOnBulb = 1.32f, kRootOnBulb = -0.06f;
constexpr engine::Vec2 kTurnipShoulder{0.4f, 0.4f};  // from the bone, before the bulb's scale
constexpr engine::Vec2 kTurnipHand{0.2f, -0.25f};    // from the shoulder, before the bulb's scale
constexpr float kRootSize = 0.4f;                    // the root tail's drawing, at its full length

// A pet, facing right: the body's bottom on the legs' hip, the head at the front.
constexpr float kPetHip = 0.15f;
constexpr engine::Vec3 kPetTailAt{-0.5f, 0.55f, 0}, kPetBodyAt{0, 0.2f, 0}, kPetFaceAt{0.5f, 0.68f, 0},
    kPetEarsAt{0.5f, 1.18f, 0};
constexpr engine::Vec2 kPetShoulder{0.4f, 0.6f};
constexpr engine::Vec2 kPetPaw{0.2f, -0.25f};
constexpr engine::Vec2 kPetCollar{0.38f, 0.72f};  // where the leash ties, below the head
constexpr int kLeashPoints = 7;                   // the leash sags between the hand and the collar

// Where the four limbs (left leg, right leg, left arm, right arm) run at rest, from the hip's height,
// the right shoulder and the right hand's offset from it; `swing` moves the feet and hands apart.
struct LimbEnds {
  engine::Vec3 from, to;
};
inline void RestLimbs(float hip, engine::Vec2 shoulder, engine::Vec2 hand, float swing, LimbEnds (&out)[4]) {
  out[0] = {{-0.15f, hip, 0}, {-0.2f + swing, 0, 0}};
  out[1] = {{0.15f, hip, 0}, {0.2f - swing, 0, 0}};
  out[2] = {{-shoulder.x, shoulder.y, 0}, {-shoulder.x - hand.x - swing, shoulder.y + hand.y, 0}};
  out[3] = {{shoulder.x, shoulder.y, 0}, {shoulder.x + hand.x + swing, shoulder.y + hand.y, 0}};
}
// How long the legs and arms are, for their knees and elbows to bend.
inline float LegLength(float hip) {
  return 1.15f * std::sqrt(0.05f * 0.05f + hip * hip);
}
inline float ArmLength(engine::Vec2 hand) {
  return 1.2f * std::sqrt(hand.x * hand.x + hand.y * hand.y);
}

}  // namespace sprigel::presentation::rig
