/*
 * Checks on every active frame whether an NPC lets go of the player and whether the enemy mark
 * shows, and picks a new target speed only when a countdown runs out. The target stays stored
 * between reviews, and NpcSpeedTowardsTarget can move the actual speed towards it gradually.
 */
#include "simulation/npc_speed_review.hpp"

#include "data/constants.hpp"

#include <algorithm>
#include <cmath>

namespace sprigel {

NpcReviewStep NpcSpeedReview::Update(const NpcReviewInput& in, RandomSource& random) {
  NpcReviewStep step;
  if (!in.playerAlive || !in.canMove) {
    // Returning before the countdown is touched pauses it, so the next review comes only after the
    // remaining time has run in active frames.
    _targetSpeedNpc = 0;
    return step;
  }
  step.distanceToPlayer = std::hypot(in.ownX - in.playerX, in.ownY - in.playerY);
  const float d = step.distanceToPlayer;
  bool handInHand = in.handInHand;
  if (handInHand) {
    const bool partnerLeft = in.playerX < in.ownX;
    step.letGo = in.pet ? d > 3 : (d > 2.6f && partnerLeft) || (d > 1.6f && !partnerLeft);
    if (step.letGo) handInHand = false;
  }
  step.enemyMark = !in.pet && in.enemy && d <= kEnemyReach;

  _timeNPCReviewSpeed -= in.dt;
  if (_timeNPCReviewSpeed > 0) return step;
  step.reviewed = true;
  _timeNPCReviewSpeed = random.Range(0.5f, 2.5f);
  float spread = in.spread;
  if (!in.pet && handInHand) {
    // Between reviews a turnip with the player on its left may stretch to 2.6; at a review
    // anything over 1.6 parts the two, and the spread is not tightened.
    if (d > 1.6f) {
      step.letGo = true;
    } else {
      // A partner's spread of 0.4 drops to 0, so the target is the player's speed, changed only by
      // the pull and crowding.
      spread = std::max(spread - 0.5f, 0.0f);
    }
  }
  _speedModifier = (1.2f - in.belonging / Constants::MAX_BELONGING) * 3;
  TargetSpeedInput target;
  target.playerSpeed = in.playerSpeed;
  target.playerX = in.playerX;
  target.ownX = in.ownX;
  target.distanceToPlayer = d;
  target.spread = spread;
  target.belonging = in.belonging;
  target.draw = random.Range(-1.0f, 1.0f);
  _targetSpeedNpc = NpcTargetSpeed(target);
  _targetSpeedNpc = CrowdedTargetSpeed(_targetSpeedNpc, in.ownX, in.maxSpeedWalk, in.list, in.self);
  return step;
}

bool NpcMustStand(bool playingGame, bool onReactionOrInteraction, bool waiting, bool walkTutorialShowing,
                  RelationshipType relation, float localX) {
  if (!playingGame || onReactionOrInteraction || waiting) return true;
  return walkTutorialShowing && relation == RelationshipType::Parent && localX > 16;
}

float NpcSpeedTowardsTarget(float speed, float target, float maxSpeed, bool currentInteractionPartner,
                            float acceleration, float decceleration, float dt) {
  target = currentInteractionPartner ? 0 : std::clamp(target, 0.0f, maxSpeed);
  return SpeedTowards(speed, target, acceleration, decceleration, dt);
}

}  // namespace sprigel
