#pragma once

// The rules of one turnip's life, free of the scene: ageing, mood, the decay of the three need bars,
// the shortening of the life expectancy, relationship points and the ladder, points lost with time,
// walking hand in hand with its romance and pet timers, and an enemy's offences. ZevovaManager owns
// one per turnip and forwards to it; the record belongs to the life record.

#include "data/zevova_data.hpp"
#include "simulation/life_context.hpp"
#include "simulation/relationship_outcome.hpp"

#include <optional>
#include <span>

namespace sprigel {

class TurnipLife {
 public:
  TurnipLife(ZevovaData& data, bool isPlayer);

  ZevovaData& Data() const { return *_data; }
  bool IsPlayer() const { return _isPlayer; }

  // --- Ageing -----------------------------------------------------------------------------------
  struct TimeStep {
    bool aged = false;  // the record is born, so the step ran
    Stages stageBefore = Stages::EarlyChildhood;
    Stages stageAfter = Stages::EarlyChildhood;
    bool dies = false;  // age reached the life expectancy: DoDie(false)
  };
  // UpdateTime(deltaTime) in years: ageing, mood, bars; the player's manager turns a stage change into
  // music and stage achievements, and checks objectives after every step.
  TimeStep UpdateTime(float deltaTime, LifeContext& ctx);
  void IncrementLife(float increment) { _data->ageYears += increment; }
  void CheckMood();
  void CheckBars(float deltaTime, LifeContext& ctx);
  // The decay multiplier of a turnip's own bars by its relationship with the player.
  static float BarMultiplier(RelationshipType relation);

  // --- Relationship with the player (NPC turnips) --------------------------------------------------
  // `inRomanceWalk`: this turnip walks hand in hand with the player, who counts towards a romance.
  PointsChange ChangeRelationshipProgressPoints(int points, LifeContext& ctx, bool inRomanceWalk = false);
  // The ladder at 0 or 5 points; applies the rung change and the procreation bar.
  LadderOutcome CheckRelationshipProgressPoints(LifeContext& ctx);
  RungChange SetNextRelationshipProgressBar(RelationshipType next, LifeContext& ctx);
  // Back to 3 points; the controller then creates a child with this partner.
  void SetProcreate() { _data->relationProgressBar = 3; }
  // Points lost with time: shows the warning bar near the limit, and past it loses one point (the
  // change returned). Called every frame for a turnip that can move and is not family.
  std::optional<PointsChange> CheckRemoveRelationshipProgressPointsByTime(LifeContext& ctx);
  static float TimeToRemovePoints(Hats playerHat, RelationshipType relation);
  // Raises the life's simultaneous maximum for Romantic or Partner to `count`; true when it grew (the
  // controller then checks objectives).
  static bool RaiseSimultaneousMaximum(RelationshipType relation, int count, LifeCounters& counters);
  // NPCs that stand still start moving when the player reaches a family member, or under the laurel
  // wreath, within 2 units to the right of the player. Tells the HUD.
  bool CheckStartMoving(float ownX, float playerX, LifeContext& ctx);

  // --- Walking hand in hand (the player's side runs the timers) -------------------------------------
  enum class WalkGoal { None, Romance, Pet };
  void WalkInHand(const CharacterData& other, LifeContext& ctx);
  // Lets go; the player closes a running gauge as not achieved. Nothing without a partner.
  void WalkOutHand(LifeContext& ctx);
  // The timers advance by the clock's years while the player walks; a reached goal stops its timer:
  // the manager then moves the partner's rung, lets go and closes the gauge as achieved.
  WalkGoal AdvanceWalkTimers(float deltaYears, const LifeContext& ctx);
  static float RomanceGoal(const ZevovaData& player);
  // Both at least 12, and both adults or both minors; the relationship allows it.
  static bool CanWalkTowardsRomance(const ZevovaData& player, const ZevovaData& other);
  bool WalkingHandInHand() const { return _walkingHandInHand; }
  bool CheckingRomance() const { return _checkingRomance; }
  bool CheckingPet() const { return _checkingPet; }
  float TimerRomance() const { return _timerRomance; }
  float TimerPet() const { return _timerPet; }

  // --- An enemy near the player ---------------------------------------------------------------------
  struct OffendSituation {
    bool interactionOrCounterReaction = false;  // the controller has one in progress
    bool busy = false;                          // this turnip is playing something
    bool playerBusy = false;
    bool playerVisitingGrave = false;
  };
  // True when the enemy offends now (DOOffend done: the manager plays the offend animation).
  bool CheckOffend(const OffendSituation& situation, float playerAgeYears);
  void DOOffend(float playerAgeYears) { _lastOffend = playerAgeYears; }
  // The offend animation ended: within 3 units the player's bars each lose 30 % and it reacts with
  // Anger (true).
  static bool EndOffendEnemy(ZevovaData& player, float distanceToPlayer);
  float LastOffend() const { return _lastOffend; }

 private:
  ZevovaData* _data;
  bool _isPlayer;
  bool _walkingHandInHand = false;
  bool _checkingRomance = false;
  bool _checkingPet = false;
  float _timerRomance = 0;
  float _timerPet = 0;
  float _lastOffend = 0;
};

}  // namespace sprigel
