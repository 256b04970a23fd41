#pragma once

// How characters move, free of the scene: speed caps by age, the NPCs' choice of a target speed
// around the player's, crowding, the approach that lands exactly on an interaction's distance, the
// player's walk input, and the split of a step between walking to the screen centre and scrolling.
// ZevovaManager, PetManager and CharacterManager apply these every frame.

#include "data/enums.hpp"

#include <cstddef>
#include <span>

namespace sprigel {

struct SpeedCaps {
  float maxSpeed = 5;      // running
  float maxSpeedWalk = 2;  // walking
};
// CheckMaxSpeed for turnips and pets; the sports headband adds a fifth to the player's caps.
SpeedCaps SpeedCapsForAge(float ageYears, bool playerWithHeadband = false);

// Mathf-style equality: relative tolerance 1e-6, never below 8 × the smallest float.
bool Approximately(float a, float b);

// Speed moving towards a target: rising by acceleration × dt, falling by 12 × decceleration × dt,
// never passing it.
float SpeedTowards(float speed, float target, float acceleration, float decceleration, float dt);

// The spread of an NPC's speed around the player's, by relationship.
float NpcSpread(RelationshipType relation);
float PetSpread(RelationshipTypePet relation);

struct TargetSpeedInput {
  float playerSpeed = 0;
  float playerX = 0;
  float ownX = 0;
  float distanceToPlayer = 0;
  float spread = 4;
  float belonging = 50;
  float draw = 0;  // uniform in [−1, 1]: the spread's share
};
// A new target speed (before crowding): the player's speed plus the spread scaled by the own belonging,
// pulled back into the DISTANCE_BELONGING band around the player; never negative.
float NpcTargetSpeed(const TargetSpeedInput& in);

struct CrowdNeighbour {
  float x = 0;
  float targetSpeed = 0;
  bool died = false;
};
// Crowding: the first other living character (in list order, `self` skipped) closer than
// DISTANCE_OVERLAP sets the target to max(maxSpeedWalk − its target, 0).
float CrowdedTargetSpeed(float target, float ownX, float maxSpeedWalk, std::span<const CrowdNeighbour> list,
                         std::size_t self);

struct MotionParams {
  float acceleration = 2;
  float decceleration = 0.5f;
  float maxSpeed = 5;
};
struct ApproachStep {
  float speed = 0;
  float step = 0;  // how far the character moves right this frame (negative to land back on the mark)
  bool ended = false;
};
// The NPC's speed step of an approach, with d = own x − target x.
ApproachStep NpcApproachSpeed(float speed, float d, float distance, const MotionParams& p, float dt);
// The NPC's move step of an approach: lands exactly on d == distance.
ApproachStep NpcApproachMove(float speed, float d, float distance, float dt);
// The player's speed step of an approach, with g = target x − own x.
ApproachStep PlayerApproachSpeed(float speed, float g, float distance, const MotionParams& p, float dt);
// The player's move step of an approach: lands exactly on g == distance.
ApproachStep PlayerApproachMove(float speed, float g, float distance, float dt);

struct PlayerWalkInput {
  bool walkOnce = false;
  bool walkPressed = false;
  float secondsSinceLastPress = 0;  // real time
};
// CheckSpeedPlayer outside approaches and reactions: a tap runs, holding walks, letting go slows after
// half a second.
float PlayerSpeed(float speed, const PlayerWalkInput& input, const SpeedCaps& caps, float acceleration,
                  float decceleration, float dt);

struct WalkSplit {
  float x = 0;       // the player's new x
  float scroll = 0;  // what the world scrolls (MoveScrolls)
};
// The player walks up to the screen centre; from there the world scrolls instead.
WalkSplit SplitWalk(float x, float center, float amount);

}  // namespace sprigel
