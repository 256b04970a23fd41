#pragma once

// A pet's record.

#include "data/character_data.hpp"

#include <vector>

namespace sprigel {

class PetData : public CharacterData {
 public:
  PetData();
  template <JsonText T>
  explicit PetData(const T& json) : PetData() {
    LoadFromJSON(json);
  }
  explicit PetData(const Json& json);

  using CharacterData::ChangeRelationship;
  using CharacterData::LoadFromJSON;

  // Leaves `born`, `firstRomance`, `graveVisited` and `ghostCounted` alone.
  void Reset() override;
  void LoadFromJSON(const Json& json) override;
  Json ToJson() const override;
  // Counts the pet once in the life's `totalPets` the first time it becomes the player's pet.
  void ChangeRelationship(RelationshipTypePet newRelation, LifeCounters& counters) override;

  PetType petType = PetType::Cat;
  RelationshipTypePet relationshipType = RelationshipTypePet::Strangers;
  std::vector<RelationshipTypePet> previousRelationshipTypes;
  MoodPet mood = MoodPet::Neutral;
  std::int32_t pelosType = 1;
  std::int32_t colaType = 1;
};

}  // namespace sprigel
