/*
 * Fills, loads and saves a turnip's record and keeps the life's relationship counters.
 * Construction always goes through Reset, so a load starts from defaults and fresh random looks.
 * ChangeRelationship judges what is new by previousRelationshipTypes but does not add to it, so
 * the history must be extended elsewhere for the counts to stay right.
 */
#include "data/zevova_data.hpp"

#include "lib/random_source.hpp"

#include <algorithm>

namespace sprigel {

ZevovaData::ZevovaData() {
  ZevovaData::Reset();
}

ZevovaData::ZevovaData(const Json& json) : ZevovaData() {
  ZevovaData::LoadFromJSON(json);
}

void ZevovaData::Reset() {
  ResetCommon();
  characterType = CharacterType::NpcTurnip;
  relationshipType = RelationshipType::Strangers;
  mood = Mood::Neutral;
  strengthsAndWeaknesses = StrengthsAndWeaknesses::None;
  born = false;
  // Three draws from the shared engine in a fixed order; adding or reordering one changes which
  // looks a given random sequence produces.
  RandomSource& random = RandomSource::Engine();
  caraType = random.Range(1, 5);
  cuerpoType = random.Range(1, 8);
  pelosType = random.Range(1, 10);
  previousRelationshipTypes.clear();
  hat = Hats::NO_HAT;
  isRockPaperScissors = false;
}

void ZevovaData::LoadFromJSON(const Json& json) {
  // Returns before LoadCommon, so a value that is not an object changes neither the shared fields
  // nor the turnip's own.
  if (!json.is_object()) return;
  LoadCommon(json);
  ReadField(json, "relationshipType", relationshipType);
  ReadField(json, "mood", mood);
  ReadField(json, "strengthsAndWeaknesses", strengthsAndWeaknesses);
  ReadField(json, "caraType", caraType);
  ReadField(json, "cuerpoType", cuerpoType);
  ReadField(json, "pelosType", pelosType);
  ReadField(json, "born", born);
  ReadField(json, "hat", hat);
  ReadField(json, "isRockPaperScissors", isRockPaperScissors);
  // The history is written only when it has entries, so a record without it has none.
  if (!json.contains("prt")) previousRelationshipTypes.clear();
  ReadEnumList(json, "prt", previousRelationshipTypes);
}

Json ZevovaData::ToJson() const {
  Json json = Json::object();
  json["name"] = name;
  json["characterType"] = EnumToJson(characterType);
  json["relationshipType"] = EnumToJson(relationshipType);
  json["ageYears"] = FloatToJson(ageYears);
  json["mood"] = EnumToJson(mood);
  json["strengthsAndWeaknesses"] = EnumToJson(strengthsAndWeaknesses);
  json["physicalContact"] = FloatToJson(physicalContact);
  json["intimacy"] = FloatToJson(intimacy);
  json["belonging"] = FloatToJson(belonging);
  json["caraType"] = caraType;
  json["cuerpoType"] = cuerpoType;
  json["pelosType"] = pelosType;
  json["born"] = born;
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
  json["hat"] = EnumToJson(hat);
  json["isRockPaperScissors"] = isRockPaperScissors;
  if (!previousRelationshipTypes.empty()) json["prt"] = EnumListToJson(previousRelationshipTypes);
  return json;
}

void ZevovaData::ChangeRelationship(RelationshipType newRelation, LifeCounters& counters,
                                    float playerAgeYears) {
  const bool reachedBefore = std::find(previousRelationshipTypes.begin(), previousRelationshipTypes.end(),
                                       newRelation) != previousRelationshipTypes.end();
  if (!reachedBefore) {
    switch (newRelation) {
      case RelationshipType::Enemies:
        ++counters.totalEnemies;
        break;
      case RelationshipType::Friends:
        ++counters.totalFriends;
        break;
      case RelationshipType::BestFriends:
        ++counters.totalBestFriends;
        break;
      case RelationshipType::Romantic:
        // Must come before the increment, since a count of 0 is what marks the life's first
        // romance. At age 17.5 with totalRomances 0, this turnip gets firstRomance, and both
        // romance counters go up by one. The next turnip finds 1 and its flag is not set.
        if (counters.totalRomances == 0) firstRomance = true;
        ++counters.totalRomances;
        // The bound is strict: 17.9 counts as before 18, and exactly 18 does not.
        if (playerAgeYears < 18) ++counters.totalRomancesBefore18;
        break;
      case RelationshipType::Partner:
        // Relies on the flag set in the Romantic case on this same record, so a partner who was a
        // later romance leaves partnerWithFirstRomance as it was.
        if (firstRomance) counters.partnerWithFirstRomance = true;
        ++counters.totalPartners;
        break;
      case RelationshipType::Son:
        ++counters.totalSons;
        break;
      // Relationships without a counter, such as Strangers, only change the current value below.
      default:
        break;
    }
  }
  // Outside the test, so going back to an earlier relationship still takes effect, just without
  // counting again.
  relationshipType = newRelation;
}

}  // namespace sprigel
