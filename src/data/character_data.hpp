#pragma once

// The record every character of a life shares: bars, age, life expectancy, place and the state of its
// last interaction. Turnips (ZevovaData) and pets (PetData) add their own fields.

#include "data/enums.hpp"
#include "data/json_fields.hpp"
#include "data/life_counters.hpp"

#include <string>
#include <string_view>

namespace sprigel {

class CharacterData {
 public:
  CharacterData();
  template <JsonText T>
  explicit CharacterData(const T& json) : CharacterData() {
    LoadFromJSON(json);
  }
  explicit CharacterData(const Json& json);
  virtual ~CharacterData() = default;

  CharacterData(const CharacterData&) = default;
  CharacterData& operator=(const CharacterData&) = default;
  CharacterData(CharacterData&&) = default;
  CharacterData& operator=(CharacterData&&) = default;

  virtual void Reset();
  // Parses the text and loads it; text that is not JSON changes nothing.
  template <JsonText T>
  void LoadFromJSON(const T& json) {
    if (const auto value = ParseJson(std::string_view(json))) LoadFromJSON(*value);
  }
  virtual void LoadFromJSON(const Json& json);
  virtual Json ToJson() const;
  virtual void ChangeBelonging(float value);
  virtual void ChangeIntimacy(float value);
  virtual void ChangePhysicalContact(float value);
  // Moves the relationship to the player; only turnips and pets have one. `counters` are the life's.
  virtual void ChangeRelationship(RelationshipType newRelation, LifeCounters& counters, float playerAgeYears);
  virtual void ChangeRelationship(RelationshipTypePet newRelation, LifeCounters& counters);
  virtual std::string ToJsonString() const;

  sprigel::Age Age() const;
  Stages Stage() const;

  CharacterType characterType = CharacterType::NpcTurnip;
  std::string name;
  float ageYears = 0;
  float physicalContact = 50;
  float intimacy = 50;
  float belonging = 50;
  bool born = false;
  bool died = false;
  bool active = false;
  float timeActivation = 0;
  float posX = 0;
  float posY = 0;
  bool firstRomance = false;
  float lifeExpectancy = 100;
  bool canMove = false;
  bool lastInteractionResult = true;
  float lastInteractionTime = 0;
  std::int32_t relationProgressBar = 4;
  bool graveVisited = false;
  bool ghostCounted = false;

 protected:
  // The shared fields every reset sets; `born`, `firstRomance`, `graveVisited` and `ghostCounted` are
  // left to each class's reset.
  void ResetCommon();
  // Reads the keys every character carries (all but "born", "firstRomance" and "graveVisited").
  void LoadCommon(const Json& json);
};

}  // namespace sprigel
