#pragma once

// The rules of one pet's life, free of the scene: ageing, mood, bar decay and the shortened life
// expectancy, its own ladder (Strangers, Known, Pet) and the leash. PetManager owns one per pet.

#include "data/pet_data.hpp"
#include "simulation/life_context.hpp"
#include "simulation/relationship_outcome.hpp"

namespace sprigel {

class PetLife {
 public:
  // A pet's life expectancy never falls below this through low bars.
  static constexpr float kMinLifeExpectancy = 8;
  // The leash lets go beyond this distance between the pet and the player.
  static constexpr float kLeashLength = 3;

  explicit PetLife(PetData& data);

  PetData& Data() const { return *_data; }

  // UpdateTime(deltaTime) in years; true when the pet dies of age now (DoDie).
  bool UpdateTime(float deltaTime, LifeContext& ctx);
  void CheckMood();
  void CheckBars(float deltaTime, LifeContext& ctx);
  static float BarMultiplier(RelationshipTypePet relation);

  // `inPetWalk`: the player holds this pet's leash and counts towards adoption.
  PointsChange ChangeRelationshipProgressPoints(int points, LifeContext& ctx, bool inPetWalk = false);
  RungChange CheckRelationshipProgressPoints(LifeContext& ctx);
  RungChange SetNextRelationshipProgressBar(RelationshipTypePet next, LifeContext& ctx);
  // Only RelationshipType::Pet has an effect: the end of a leash walk.
  RungChange SetNextRelationshipProgressBar(RelationshipType next, LifeContext& ctx);
  // With the nest hat a standing pet starts following once it is at most 2 units right of the player.
  bool CheckNestActivation(float ownX, float playerX, LifeContext& ctx);
  static bool LeashStretched(float distanceToPlayer) { return distanceToPlayer > kLeashLength; }

  void SetOnLeash(bool onLeash) { _onLeash = onLeash; }
  bool OnLeash() const { return _onLeash; }

 private:
  PetData* _data;
  bool _onLeash = false;
};

}  // namespace sprigel
