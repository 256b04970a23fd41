#pragma once

// How an NPC turnip or pet keeps near the player (UpdateZevovaNPC and the pets' follow decision):
// letting go of a hand or a leash stretched too far, the enemy's mark and offence check, and every
// half to two and a half seconds a new target speed around the player's, pulled into the belonging
// band and slowed where characters overlap. ZevovaManager and PetManager own one each.

#include "data/enums.hpp"
#include "lib/random_source.hpp"
#include "simulation/movement_rules.hpp"

#include <cstddef>
#include <span>

namespace sprigel {

struct NpcReviewInput {
  float dt = 0;
  bool playerAlive = true;  // born and not dead
  bool canMove = true;
  float ownX = 0, ownY = 0;
  float playerX = 0, playerY = 0;
  float playerSpeed = 0;
  float belonging = 50;
  float spread = 4;    // NpcSpread / PetSpread of the relationship
  bool enemy = false;  // a turnip that is the player's enemy
  bool pet = false;
  bool handInHand = false;  // walking hand in hand (turnip) or on the leash (pet) with the player
  float maxSpeedWalk = 1.5f;
  std::span<const CrowdNeighbour> list;  // the controller's characters; `self` is this one
  std::size_t self = 0;
};

struct NpcReviewStep {
  float distanceToPlayer = 0;
  bool letGo = false;      // the hand or the leash is let go (turnips play sndRelacionMinus)
  bool enemyMark = false;  // goCircleEnemy shows, and CheckOffend runs
  bool reviewed = false;   // a new target speed was drawn this frame
};

class NpcSpeedReview {
 public:
  static constexpr float kEnemyReach = 3;

  NpcReviewStep Update(const NpcReviewInput& in, RandomSource& random);
  // A pet that said no dashes ahead until its next decision, 4 s later.
  void SetRunAway() {
    _targetSpeedNpc = 20;
    _timeNPCReviewSpeed = 4;
  }

  float TargetSpeedNpc() const { return _targetSpeedNpc; }
  void SetTargetSpeedNpc(float target) { _targetSpeedNpc = target; }
  float TimeNPCReviewSpeed() const { return _timeNPCReviewSpeed; }
  float SpeedModifier() const { return _speedModifier; }

 private:
  float _targetSpeedNpc = 0;
  float _timeNPCReviewSpeed = 0;
  float _speedModifier = 0;
};

// CheckSpeedNpc's first rule: an NPC stands while the game is not played, while it plays an interaction
// or a reaction, while it waits at a birth, and a parent beyond local x 16 during the walking tutorial.
bool NpcMustStand(bool playingGame, bool onReactionOrInteraction, bool waiting, bool walkTutorialShowing,
                  RelationshipType relation, float localX);

// CheckSpeedNpc outside approaches: the target clamped to 0..MaxSpeed (0 for the current interaction
// partner), and the speed moving towards it.
float NpcSpeedTowardsTarget(float speed, float target, float maxSpeed, bool currentInteractionPartner,
                            float acceleration, float decceleration, float dt);

}  // namespace sprigel
