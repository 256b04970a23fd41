#pragma once

// A turnip's record: the player or another turnip.

#include "data/character_data.hpp"

#include <vector>

namespace sprigel {

class ZevovaData : public CharacterData {
 public:
  ZevovaData();
  template <JsonText T>
  explicit ZevovaData(const T& json) : ZevovaData() {
    LoadFromJSON(json);
  }
  explicit ZevovaData(const Json& json);

  using CharacterData::ChangeRelationship;
  using CharacterData::LoadFromJSON;

  // Leaves `firstRomance`, `graveVisited` and `ghostCounted` alone.
  void Reset() override;
  void LoadFromJSON(const Json& json) override;
  Json ToJson() const override;
  // Advances the life's counters the first time this turnip reaches `newRelation` (judged by the
  // history, which the HUD keeps), then takes the new relationship.
  void ChangeRelationship(RelationshipType newRelation, LifeCounters& counters,
                          float playerAgeYears) override;

  RelationshipType relationshipType = RelationshipType::Strangers;
  std::vector<RelationshipType> previousRelationshipTypes;
  Mood mood = Mood::Neutral;
  StrengthsAndWeaknesses strengthsAndWeaknesses = StrengthsAndWeaknesses::None;
  std::int32_t caraType = 1;
  std::int32_t cuerpoType = 1;
  std::int32_t pelosType = 1;
  Hats hat = Hats::NO_HAT;
  bool isRockPaperScissors = false;
};

}  // namespace sprigel
