#pragma once

// A pet on stage: it forwards to its PetLife for ageing, mood, bars, its own ladder and the leash, and
// follows the player around its speed like an NPC turnip.

#include "data/pet_data.hpp"
#include "simulation/npc_speed_review.hpp"
#include "simulation/pet_life.hpp"
#include "simulation/stage/character_manager.hpp"

#include <memory>

namespace sprigel {

class PetManager : public CharacterManager {
 public:
  void Init(GameController& controller, PetData& data);

  bool IsPet() const override { return true; }
  PetData& Pet() const { return _life->Data(); }
  PetLife& Life() const { return *_life; }
  float TargetSpeed() const override { return _review.TargetSpeedNpc(); }

  void UpdateTime(float deltaTime) override;
  void FrameStep(float dt, std::size_t self) override;
  void DoDie(bool lightning) override;
  void WalkOutHand() override;
  RungChange SetNextRelationshipProgressBar(RelationshipType next) override;
  void ChangeRelationshipProgressPoints(int points);
  // The follow-ups of points an interaction changed (the bar, then the ladder).
  void FollowUpChangedPoints(const PointsChange& change);
  // The player takes the leash.
  void WalkInHand();
  // A pet that said no dashes ahead until its next decision.
  void SetRunAway() { _review.SetRunAway(); }

 private:
  void CheckRelationshipProgressPoints();

  std::unique_ptr<PetLife> _life;
  NpcSpeedReview _review;
};

}  // namespace sprigel
