/*
 * Computes speeds and steps for turnips and pets without keeping state: the caller passes
 * positions, speeds and frame time and stores what comes back. NpcTargetSpeed proposes a target,
 * CrowdedTargetSpeed may replace it, and SpeedTowards makes the gradual change. An approach pairs
 * a speed step with a move step, and either of them can end it.
 */
#include "simulation/movement_rules.hpp"

#include "data/constants.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sprigel {

namespace {
float Lerp(float from, float to, float t) {
  return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}
constexpr float kStopped = 0.01f;
}  // namespace

SpeedCaps SpeedCapsForAge(float a, bool playerWithHeadband) {
  SpeedCaps caps;
  if (a <= 1) {
    caps = {0.5f, 0.5f};
  } else if (a <= 2) {
    caps = {0.7f, 0.5f};
  } else if (a < 7) {
    caps = {Lerp(3, 4, (a - 5) / 2), 1.2f};
  } else if (a < 18) {
    caps = {Lerp(4, 5, (a - 7) / 11), 1.5f};
  } else if (a < 41) {
    caps = {5, 1.5f};
  } else if (a < 70) {
    caps = {Lerp(5, 1.5f, (a - 41) / 29), 1};
  } else {
    caps = {2, 1};
  }
  if (playerWithHeadband) {
    caps.maxSpeed *= 1.2f;
    caps.maxSpeedWalk *= 1.2f;
  }
  return caps;
}

bool Approximately(float a, float b) {
  // The comparison below is strict, so the tiny floor is what lets two zeros count as equal.
  const float tolerance =
      std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8 * std::numeric_limits<float>::denorm_min());
  return std::fabs(b - a) < tolerance;
}

float SpeedTowards(float speed, float target, float acceleration, float decceleration, float dt) {
  if (speed < target) return std::min(speed + acceleration * dt, target);
  if (speed > target) return std::max(speed - 12 * decceleration * dt, target);
  return speed;
}

float NpcSpread(RelationshipType relation) {
  if (Constants::IsFamily(relation)) return 1.1f;
  switch (relation) {
    case RelationshipType::Known:
      return 3.6f;
    case RelationshipType::Friends:
      return 2.1f;
    case RelationshipType::BestFriends:
      return 1.1f;
    case RelationshipType::Romantic:
      return 0.6f;
    case RelationshipType::Partner:
      return 0.4f;
    default:
      return 4;
  }
}

float PetSpread(RelationshipTypePet relation) {
  switch (relation) {
    case RelationshipTypePet::Strangers:
      return 3.6f;
    case RelationshipTypePet::Known:
      return 2.1f;
    case RelationshipTypePet::Pet:
      return 1.1f;
  }
  return 4;
}

float NpcTargetSpeed(const TargetSpeedInput& in) {
  // Less belonging means a more erratic speed: the factor is 0.6 at MAX_BELONGING and 3.6 at zero.
  // At full belonging a spread of 1.1 shifts the player's speed by at most 0.66.
  const float speedModifier = (1.2f - in.belonging / Constants::MAX_BELONGING) * 3;
  float target = in.playerSpeed + in.draw * in.spread * speedModifier;
  // A closer relationship has a smaller spread and so a stronger pull: 3.9 times the distance
  // ratio for a partner's 0.4, but 0.3 times for a spread of 4.
  const float pull = (4.3f - in.spread) * in.distanceToPlayer / Constants::DISTANCE_BELONGING;
  if (in.ownX < in.playerX - Constants::DISTANCE_BELONGING) {
    target += pull;
  } else if (in.ownX > in.playerX + Constants::DISTANCE_BELONGING) {
    target -= pull;
  }
  return std::max(target, 0.0f);
}

float CrowdedTargetSpeed(float target, float ownX, float maxSpeedWalk, std::span<const CrowdNeighbour> list,
                         std::size_t self) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i == self || list[i].died) continue;
    if (std::fabs(list[i].x - ownX) < Constants::DISTANCE_OVERLAP) {
      // The first overlapping neighbour in the list decides, not the nearest, and the result
      // replaces the target even when it is higher. With a walking cap of 1.5, a neighbour aiming
      // at 0.5 gives 1 and one aiming at 2 gives 0.
      return std::max(maxSpeedWalk - list[i].targetSpeed, 0.0f);
    }
  }
  return target;
}

ApproachStep NpcApproachSpeed(float speed, float d, float distance, const MotionParams& p, float dt) {
  ApproachStep out{speed, 0, false};
  // The tolerance keeps a rounding error just short of the mark from starting another
  // acceleration; from there on the NPC brakes to a stop.
  if (d < distance && !Approximately(d, distance)) {
    out.speed = speed <= p.maxSpeed ? std::min(speed + p.acceleration * dt, p.maxSpeed)
                                    : std::max(speed - 12 * p.decceleration * dt, p.maxSpeed);
    return out;
  }
  out.speed = speed - 20 * p.decceleration * dt;
  if (out.speed <= kStopped) {
    out.speed = 0;
    out.ended = true;
  }
  return out;
}

ApproachStep NpcApproachMove(float speed, float d, float distance, float dt) {
  ApproachStep out{speed, dt * speed, false};
  if (d + out.step >= distance) {
    // With d 1.9, distance 2 and a planned step of 0.5, the step is cut to 0.1; with d already at
    // 2.3 it becomes −0.3, a move back.
    out.step = distance - d;
    out.speed = 0;
    out.ended = true;
  }
  return out;
}

ApproachStep PlayerApproachSpeed(float speed, float g, float distance, const MotionParams& p, float dt) {
  ApproachStep out{speed, 0, false};
  if (g > distance && !Approximately(g, distance)) {
    out.speed = SpeedTowards(speed, p.maxSpeed, p.acceleration, p.decceleration, dt);
    return out;
  }
  out.speed = speed - 20 * p.decceleration * dt;
  if (out.speed <= kStopped) {
    out.speed = 0;
    out.ended = true;
  }
  return out;
}

ApproachStep PlayerApproachMove(float speed, float g, float distance, float dt) {
  ApproachStep out{speed, dt * speed, false};
  // Meeting the distance exactly does not end the approach here; PlayerApproachSpeed then brakes
  // and ends it.
  if (g - out.step < distance) {
    out.step = g - distance;
    out.speed = 0;
    out.ended = true;
  }
  return out;
}

float PlayerSpeed(float speed, const PlayerWalkInput& input, const SpeedCaps& caps, float acceleration,
                  float decceleration, float dt) {
  const bool halfSecondPassed = input.secondsSinceLastPress > 0.5f;
  if (input.walkOnce || input.walkPressed) {
    // A press first aims at the running cap; once it has been held for over half a second the cap
    // drops to walking, and SpeedTowards brakes a faster player down to it.
    const float cap = input.walkPressed && halfSecondPassed ? caps.maxSpeedWalk : caps.maxSpeed;
    return SpeedTowards(speed, cap, acceleration, decceleration, dt);
  }
  if (speed > 0 && halfSecondPassed) {
    speed -= 6 * decceleration * dt;
    if (speed <= kStopped) speed = 0;
  }
  return speed;
}

WalkSplit SplitWalk(float x, float center, float amount) {
  if (x >= center) return {x, amount};
  if (x + amount <= center) return {x + amount, 0};
  // From x 4 with the centre at 5 and an amount of 2, one unit reaches the centre and the other
  // scrolls the world.
  return {center, amount - (center - x)};
}

}  // namespace sprigel
