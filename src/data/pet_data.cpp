/*
 * Fills, loads and saves a pet's record and counts the pets a player gains. The JSON constructor
 * runs the default one first, so Reset supplies the values that LoadFromJSON then overwrites.
 * LoadFromJSON called on an existing record does no reset and works over what is there.
 */
#include "data/pet_data.hpp"

#include "lib/random_source.hpp"

#include <algorithm>

namespace sprigel {

PetData::PetData() {
  PetData::Reset();
}

PetData::PetData(const Json& json) : PetData() {
  PetData::LoadFromJSON(json);
}

void PetData::Reset() {
  ResetCommon();
  characterType = CharacterType::NpcPet;
  relationshipType = RelationshipTypePet::Strangers;
  petType = PetType::Cat;
  mood = MoodPet::Neutral;
  // Draws from the shared engine, so each Reset, even one followed by a load, moves the random
  // sequence on by two draws.
  RandomSource& random = RandomSource::Engine();
  pelosType = random.Range(1, 5);
  colaType = random.Range(1, 5);
  lifeExpectancy = 25;
  previousRelationshipTypes.clear();
}

void PetData::LoadFromJSON(const Json& json) {
  // Anything but an object is turned away before a field changes, so the record keeps its present
  // values.
  if (!json.is_object()) return;
  LoadCommon(json);
  ReadField(json, "petType", petType);
  ReadField(json, "relationshipType", relationshipType);
  ReadField(json, "mood", mood);
  ReadField(json, "pelosType", pelosType);
  ReadField(json, "colaType", colaType);
  // The history is written only when it has entries, so a record without it has none.
  if (!json.contains("prt")) previousRelationshipTypes.clear();
  ReadEnumList(json, "prt", previousRelationshipTypes);
}

Json PetData::ToJson() const {
  Json json = Json::object();
  json["name"] = name;
  json["characterType"] = EnumToJson(characterType);
  json["petType"] = EnumToJson(petType);
  json["relationshipType"] = EnumToJson(relationshipType);
  json["ageYears"] = FloatToJson(ageYears);
  json["mood"] = EnumToJson(mood);
  json["physicalContact"] = FloatToJson(physicalContact);
  json["intimacy"] = FloatToJson(intimacy);
  json["belonging"] = FloatToJson(belonging);
  json["pelosType"] = pelosType;
  json["colaType"] = colaType;
  json["died"] = died;
  json["active"] = active;
  json["timeActivation"] = FloatToJson(timeActivation);
  json["posX"] = FloatToJson(posX);
  json["posY"] = FloatToJson(posY);
  json["lifeExpectancy"] = FloatToJson(lifeExpectancy);
  json["canMove"] = canMove;
  json["lastInteractionResult"] = lastInteractionResult;
  json["lastInteractionTime"] = FloatToJson(lastInteractionTime);
  json["relationProgressBar"] = relationProgressBar;
  if (!previousRelationshipTypes.empty()) json["prt"] = EnumListToJson(previousRelationshipTypes);
  return json;
}

void PetData::ChangeRelationship(RelationshipTypePet newRelation, LifeCounters& counters) {
  // The history is only read here, not extended. With no Pet entry in it totalPets goes from 0 to
  // 1; once Pet is recorded, becoming a pet again leaves the count at 1.
  if (newRelation == RelationshipTypePet::Pet &&
      std::find(previousRelationshipTypes.begin(), previousRelationshipTypes.end(),
                RelationshipTypePet::Pet) == previousRelationshipTypes.end()) {
    ++counters.totalPets;
  }
  relationshipType = newRelation;
}

}  // namespace sprigel
