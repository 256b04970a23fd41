// Every saved record against damaged or hostile input: nothing crashes or throws, and a key whose value
// does not fit leaves its field as it was.

#include "data/character_data.hpp"
#include "data/collectable_item_data.hpp"
#include "data/game_data.hpp"
#include "data/mission_data.hpp"
#include "data/objective_data.hpp"
#include "data/pet_data.hpp"
#include "data/polaroid_data.hpp"
#include "data/zevova_data.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace sprigel {
namespace {

// Character records spell the method LoadFromJSON, missions, objectives and the game LoadFromJson.
// The spelling that compiles is chosen for each record type at compile time and the other branch
// is dropped, so a type without that name still builds.
template <typename R>
void Load(R& record, const Json& json) {
  if constexpr (requires { record.LoadFromJSON(json); }) {
    record.LoadFromJSON(json);
  } else {
    record.LoadFromJson(json);
  }
}

template <typename R>
void LoadText(R& record, const std::string& text) {
  if constexpr (requires { record.LoadFromJSON(text); }) {
    record.LoadFromJSON(text);
  } else {
    record.LoadFromJson(text);
  }
}

const Json& MillionElements() {
  // Built at first use and then shared, so the million elements are not made anew for each record.
  // The parentheses matter: with braces the list could become the single element of an outer
  // array.
  static const Json array(std::vector<int>(1'000'000, 0));
  return array;
}

const std::string& MillionElementsText() {
  static const std::string text = MillionElements().dump();
  return text;
}

std::string DeeplyNested(std::size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); }

// `good` holds values other than its defaults; `enumKeys` are the keys holding enumeration numbers.
template <typename R>
void CheckBadInputs(const R& good, const std::vector<std::string>& enumKeys) {
  // The saved text stands for the state of the record: its fields count as untouched when the
  // whole text is unchanged.
  const std::string want = good.ToJsonString();
  const Json goodJson = Json::parse(want);

  // At 100000 levels, a reader that called itself once per level could run out of stack, which no
  // exception check would catch.
  const std::string deep = DeeplyNested(100000);
  // Some of these are broken JSON, some are valid JSON but no object, and one is an object whose
  // value is nested too deeply to fit a number. None may alter the record.
  const std::vector<std::string> texts = {"",
                                          "not json",
                                          "{",
                                          R"({"name":)",
                                          R"({"ageYears":NaN})",
                                          "[1,2]",
                                          "5",
                                          R"("text")",
                                          "null",
                                          deep,
                                          R"({"id":)" + deep + "}",
                                          MillionElementsText()};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.substr(0, 40));
    R record = good;
    EXPECT_NO_THROW(LoadText(record, text));
    EXPECT_EQ(record.ToJsonString(), want);
    // The constructor has to bear the same text. It starts from defaults rather than from the good
    // record, so its result is not compared.
    EXPECT_NO_THROW(R{text});
  }

  // These go in as Json values rather than text, because NaN and infinity have no form in JSON
  // text.
  const std::vector<Json> badValues = {nullptr,
                                       "text",
                                       true,
                                       Json::object(),
                                       Json::array(),
                                       std::numeric_limits<double>::quiet_NaN(),
                                       std::numeric_limits<double>::infinity(),
                                       1e300,
                                       -1e300,
                                       2.5,
                                       Json::array({1, 2, 3})};
  for (const auto& [key, value] : goodJson.items()) {
    for (const Json& bad : badValues) {
      // Equal JSON types are skipped because such a value can fit and change the field. Integers
      // and floats count as different types, so 2.5 is tried on an integer key, while [1, 2, 3] is
      // not tried on a list key.
      if (bad.type() == value.type()) continue;
      // A float field takes any float.
      if (value.is_number_float() && bad.is_number_float() && std::abs(bad.get<double>()) < 1e30) continue;
      // NaN and infinity are written as null by dump, so their traces read like that of the null
      // case.
      SCOPED_TRACE(key + " = " + bad.dump());
      Json damaged = goodJson;
      damaged[key] = bad;
      R record = good;
      EXPECT_NO_THROW(Load(record, damaged));
      EXPECT_EQ(record.ToJsonString(), want);
    }
  }
  for (const std::string& key : enumKeys) {
    // Numbers outside the enumeration, on either side. The largest 64-bit value would turn into -1
    // if it were cut to 32 bits before the range check.
    for (const Json& bad : {Json(999), Json(-1000), Json(std::numeric_limits<std::int64_t>::max())}) {
      SCOPED_TRACE(key + " = " + bad.dump());
      Json damaged = goodJson;
      damaged[key] = bad;
      R record = good;
      Load(record, damaged);
      EXPECT_EQ(record.ToJsonString(), want);
    }
  }

  // A million elements under the first key and under each list key: no crash, and a field that is not
  // a list keeps its value.
  std::vector<std::string> keys = {goodJson.begin().key()};
  for (const auto& [key, value] : goodJson.items()) {
    if (value.is_array()) keys.push_back(key);
  }
  for (const std::string& key : keys) {
    SCOPED_TRACE(key);
    Json damaged = goodJson;
    damaged[key] = MillionElements();
    R record = good;
    EXPECT_NO_THROW(Load(record, damaged));
    // A million zeros are still a list, so a list field may change; there, just the absence of an
    // exception counts.
    if (!goodJson[key].is_array()) {
      EXPECT_EQ(record.ToJsonString(), want);
    }
  }
}

TEST(RecordBadInput, Turnip) {
  ZevovaData turnip;
  turnip.characterType = CharacterType::Player;
  turnip.name = "Ana";
  turnip.relationshipType = RelationshipType::Romantic;
  turnip.ageYears = 31.5F;
  turnip.mood = Mood::Happy;
  turnip.strengthsAndWeaknesses = StrengthsAndWeaknesses::Generous;
  turnip.physicalContact = 12;
  turnip.caraType = 3;
  turnip.born = turnip.active = turnip.canMove = true;
  turnip.lastInteractionResult = false;
  turnip.relationProgressBar = 2;
  turnip.hat = Hats::HAT_10_Monsters;
  turnip.previousRelationshipTypes = {RelationshipType::Friends, RelationshipType::Romantic};
  CheckBadInputs(turnip, {"characterType", "relationshipType", "mood", "hat"});

  Json flags = Json::parse(turnip.ToJsonString());
  // 70000 lies above 65535, the largest value of 16 bits. The field must keep Generous rather than
  // take a cut-down number such as 70000 - 65536 = 4464.
  flags["strengthsAndWeaknesses"] = 70000;
  ZevovaData loaded = turnip;
  loaded.LoadFromJSON(flags);
  EXPECT_EQ(loaded.strengthsAndWeaknesses, StrengthsAndWeaknesses::Generous);
}

TEST(RecordBadInput, Pet) {
  PetData pet;
  pet.name = "Bolo";
  pet.petType = PetType::Rabbit;
  pet.relationshipType = RelationshipTypePet::Known;
  pet.mood = MoodPet::Scared;
  pet.ageYears = 4;
  pet.colaType = 2;
  pet.died = true;
  pet.previousRelationshipTypes = {RelationshipTypePet::Known};
  CheckBadInputs(pet, {"characterType", "petType", "relationshipType", "mood"});
}

TEST(RecordBadInput, BaseCharacter) {
  CharacterData base;
  base.name = "Base";
  base.characterType = CharacterType::NpcPet;
  base.firstRomance = base.graveVisited = true;
  base.lifeExpectancy = 70;
  CheckBadInputs(base, {"characterType"});
}

TEST(RecordBadInput, SmallRecords) {
  CollectableItemData item;
  item.itemType = CollectableItemType::Surprise;
  item.consumed = true;
  item.posX = 4.5F;
  CheckBadInputs(item, {"itemType"});

  PolaroidData polaroid;
  polaroid.gameMode = GameMode::Mission;
  polaroid.relationshipType = RelationshipType::Partner;
  polaroid.time = 44.5F;
  polaroid.url = "1766500000.jpg";
  CheckBadInputs(polaroid, {"gameMode", "relationshipType"});
}

TEST(RecordBadInput, MissionsAndObjectives) {
  ObjectiveData objective(ObjectiveType::SpotGhosts, 5);
  objective.isAchieved = true;
  CheckBadInputs(objective, {"type"});

  MissionData mission;
  mission.id = 7;
  mission.locked = true;
  mission.objectives = std::vector<ObjectiveData>{objective, {ObjectiveType::DieAlone, 1}};
  // No enumeration keys to name: the objective types sit inside the list and are checked through
  // the objective record above.
  CheckBadInputs(mission, {});
}

TEST(RecordBadInput, GameRecord) {
  GameData game;
  game.masterVolume = 30;
  game.lang = "de";
  game.tuto3 = true;
  game.totalYears = 210;
  game.UnlockHat(Hats::HAT_20_Doctor);
  game.GetMissionData(2)->locked = false;
  game.GetMissionData(1)->completed = true;
  CheckBadInputs(game, {});

  // Lists whose elements are all wrong add nothing and change no mission.
  GameData loaded = game;
  // The text "2" and the number 2.5 must not be converted or rounded to mission 2. The hat
  // unlocked earlier stays although this list does not name it, so loading adds to the unlocked
  // hats instead of replacing them.
  loaded.LoadFromJson(R"({"unlockedHats":[null,"3",3.5,1e300,{}],"missions":[null,7,"x",[],{"id":"2"},{"id":2.5}]})");
  EXPECT_EQ(loaded.ToJsonString(), game.ToJsonString());
}

}  // namespace
}  // namespace sprigel
