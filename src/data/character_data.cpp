/*
 * Resets a character record, moves it to and from JSON, changes its three bars and sorts its age
 * into groups. The constructors start from Reset, and loading then writes over single fields, so a
 * record built from partial JSON still has defaults elsewhere. ResetCommon and LoadCommon hold the
 * part that derived classes can call from their own overrides.
 */
#include "data/character_data.hpp"

#include "data/constants.hpp"

#include <algorithm>
#include <cmath>

namespace sprigel {

namespace {

// Adds `value` to `bar` and keeps the result within [0, max]; a value that is not a number changes nothing.
void ChangeBar(float& bar, float value, float max) {
  const float changed = bar + value;
  // std::clamp hands a NaN back unchanged, because its comparisons with both limits are false, so
  // this test has to come first to keep NaN out of the bar.
  if (std::isnan(changed)) return;
  // 95 + 10 gives 105 and is stored as 100; 5 - 20 gives -15 and is stored as 0.
  bar = std::clamp(changed, 0.0F, max);
}

}  // namespace

CharacterData::CharacterData() {
  // While a base constructor runs, virtual calls do not reach derived overrides, so a derived
  // class has to run its own reset.
  CharacterData::Reset();
}

CharacterData::CharacterData(const Json& json) : CharacterData() {
  CharacterData::LoadFromJSON(json);
}

// Leaves characterType alone too; Reset sets it after this call.
void CharacterData::ResetCommon() {
  name.clear();
  ageYears = 0;
  physicalContact = 50;
  intimacy = 50;
  belonging = 50;
  died = false;
  active = false;
  timeActivation = 0;
  posX = 0;
  posY = 0;
  lifeExpectancy = 100;
  canMove = false;
  lastInteractionResult = true;
  lastInteractionTime = 0;
  relationProgressBar = 4;
}

void CharacterData::Reset() {
  ResetCommon();
  characterType = CharacterType::NpcTurnip;
  born = false;
  firstRomance = false;
  graveVisited = false;
  ghostCounted = false;
}

void CharacterData::LoadCommon(const Json& json) {
  ReadField(json, "name", name);
  ReadField(json, "characterType", characterType);
  ReadField(json, "ageYears", ageYears);
  ReadField(json, "physicalContact", physicalContact);
  ReadField(json, "intimacy", intimacy);
  ReadField(json, "belonging", belonging);
  ReadField(json, "died", died);
  ReadField(json, "active", active);
  ReadField(json, "timeActivation", timeActivation);
  ReadField(json, "posX", posX);
  ReadField(json, "posY", posY);
  ReadField(json, "lifeExpectancy", lifeExpectancy);
  ReadField(json, "canMove", canMove);
  ReadField(json, "lastInteractionResult", lastInteractionResult);
  ReadField(json, "lastInteractionTime", lastInteractionTime);
  ReadField(json, "relationProgressBar", relationProgressBar);
}

void CharacterData::LoadFromJSON(const Json& json) {
  // An array, number or null leaves the record as it was.
  if (!json.is_object()) return;
  LoadCommon(json);
  ReadField(json, "born", born);
  ReadField(json, "firstRomance", firstRomance);
  ReadField(json, "graveVisited", graveVisited);
}

// The keys must match those read by LoadCommon and LoadFromJSON. ghostCounted is not written.
Json CharacterData::ToJson() const {
  Json json = Json::object();
  json["name"] = name;
  json["characterType"] = EnumToJson(characterType);
  json["ageYears"] = FloatToJson(ageYears);
  json["physicalContact"] = FloatToJson(physicalContact);
  json["intimacy"] = FloatToJson(intimacy);
  json["belonging"] = FloatToJson(belonging);
  json["born"] = born;
  json["died"] = died;
  json["active"] = active;
  json["timeActivation"] = FloatToJson(timeActivation);
  json["posX"] = FloatToJson(posX);
  json["posY"] = FloatToJson(posY);
  json["lifeExpectancy"] = FloatToJson(lifeExpectancy);
  json["firstRomance"] = firstRomance;
  json["canMove"] = canMove;
  json["lastInteractionResult"] = lastInteractionResult;
  json["lastInteractionTime"] = FloatToJson(lastInteractionTime);
  json["relationProgressBar"] = relationProgressBar;
  json["graveVisited"] = graveVisited;
  return json;
}

void CharacterData::ChangeBelonging(float value) {
  ChangeBar(belonging, value, Constants::MAX_BELONGING);
}

void CharacterData::ChangeIntimacy(float value) {
  ChangeBar(intimacy, value, Constants::MAX_INTIMACY);
}

void CharacterData::ChangePhysicalContact(float value) {
  ChangeBar(physicalContact, value, Constants::MAX_PHYSICAL_CONTACT);
}

// Both overloads do nothing in the base. Overriding just one in a derived class hides the other
// there unless a using declaration brings it back.
void CharacterData::ChangeRelationship(RelationshipType /*newRelation*/, LifeCounters& /*counters*/,
                                       float /*playerAgeYears*/) {}

void CharacterData::ChangeRelationship(RelationshipTypePet /*newRelation*/, LifeCounters& /*counters*/) {}

// ToJson is virtual, so an override's extra fields are printed without overriding this method.
std::string CharacterData::ToJsonString() const {
  return PrintJson(ToJson());
}

Age CharacterData::Age() const {
  const float y = ageYears;
  // Lookup before :: skips functions, so Age means the enum here, not this method. Upper bounds
  // are inclusive: 2 is Baby, 2.5 is Child.
  if (y >= 0 && y <= 2) return Age::Baby;
  if (y > 2 && y <= 12) return Age::Child;
  if (y > 12 && y <= 21) return Age::Teenager;
  if (y > 21 && y <= 60) return Age::Adult;
  return Age::Senior;
}

// Splits the Child range of Age, above 2 up to 12, into Childhood, LateChildhood and PreTeen; the
// other bounds agree with Age and should move together. Stages::Youth is not returned.
Stages CharacterData::Stage() const {
  const float y = ageYears;
  if (y >= 0 && y <= 2) return Stages::EarlyChildhood;
  if (y > 2 && y <= 4) return Stages::Childhood;
  if (y > 4 && y <= 6) return Stages::LateChildhood;
  if (y > 6 && y <= 12) return Stages::PreTeen;
  if (y > 12 && y <= 21) return Stages::Teen;
  if (y > 21 && y <= 60) return Stages::Adulthood;
  return Stages::Elderly;
}

}  // namespace sprigel
