/*
 * Keeps the state of one life, counts its interactions by stage of growth, and saves, loads and
 * rewinds it through JSON. ToJson and LoadFromJSON form a pair: empty lists and an absent backup
 * are left out on writing, and a missing key empties them on reading. The backup is built on that
 * pair, being a second LifeData made from this one's JSON, and ResetBackup loads it back over the
 * current life. A field that ToJson doesn't write is therefore not restored by a rewind.
 */
#include "data/life_data.hpp"

#include "data/constants.hpp"
#include "data/game_data.hpp"
#include "data/pet_data.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>

namespace sprigel {

namespace {

// Copies the fixed table of string views into strings that the life's own list can hold and
// change.
template <std::size_t N>
std::vector<std::string> PoolToList(const std::array<std::string_view, N>& pool) {
  return {pool.begin(), pool.end()};
}

// A character of a stored list rebuilt as its own kind; nothing for the player or a kind that is not
// one of ours. A missing "characterType" reads as the base record's default, a turnip.
std::unique_ptr<CharacterData> CharacterFromJson(const Json& element) {
  if (!element.is_object()) return nullptr;
  if (const auto type = element.find("characterType");
      type != element.end() && !JsonToEnum<CharacterType>(*type)) {
    return nullptr;
  }
  // The base record is read first only to learn the kind, with its default filled in; the full
  // record is then built from the same element as the right derived class.
  const CharacterData probe(element);
  switch (probe.characterType) {
    case CharacterType::NpcTurnip:
      return std::make_unique<ZevovaData>(element);
    case CharacterType::NpcPet:
      return std::make_unique<PetData>(element);
    // A player never belongs in this list, since the player's record has its own key, zevovaData.
    case CharacterType::Player:
      break;
  }
  return nullptr;
}

// Clears `list` and fills it from the array of objects under `key`; a key that holds no array leaves
// the list alone.
template <typename Record>
void ReadRecordList(const Json& json, std::string_view key, std::vector<Record>& list) {
  // ToJson omits empty lists, so a missing key means an empty list and must clear what the object
  // held before.
  if (!json.contains(key)) {
    list.clear();
    return;
  }
  const Json* array = FindArray(json, key);
  if (array == nullptr) return;
  list.clear();
  for (const Json& element : *array) {
    // Elements that are not objects are skipped; the others keep their stored order.
    if (element.is_object()) list.emplace_back(element);
  }
}

}  // namespace

// Only fills the name lists, so the JSON constructor can load without running Reset first.
LifeData::LifeData(NoReset)
    : _namesZevovasNewLife(PoolToList(Constants::Names)),
      _namesPetsNewLife(PoolToList(Constants::NamesPets)) {}

LifeData::LifeData() : LifeData(NoReset{}) {
  Reset();
}

LifeData::LifeData(const Json& json) : LifeData(NoReset{}) {
  LoadFromJSON(json);
}

LifeData::~LifeData() = default;

// Starts a blank free life with no player record. The backup goes too, so ResetBackup only logs an
// error until TakeBackup runs again.
void LifeData::Reset() {
  zevovaData.reset();
  gameMode = GameMode::FreeLife;
  scenarioType = 0;
  sprout = false;
  timeYears = 0;
  distance = 0;
  // Starts one scenario width to the left of zero, not at zero like the distance.
  scenarioX = -Constants::scenarioWidth;
  hasBestFriend = false;
  zevovaList.clear();
  collectableItemList.clear();
  knownAndStrangersInteracted.clear();
  polaroids.clear();
  journal.clear();
  backUpLifeData.reset();
  interactionsTotalOk = 0;
  interactionsTotalKo = 0;
  interactionsTotalNeutral = 0;
  interactionsStageOk = 0;
  interactionsStageKo = 0;
  interactionsStageNeutral = 0;
  preTeenOrTeenFriend = false;
  isSociable = false;
  playTime = 0;
  ResetTempObjectivesData();
  topota = false;
  moths = false;
  lightning = false;
}

void LifeData::ResetTempObjectivesData() {
  ResetCounters();
}

void LifeData::ResetInteractionsStage() {
  interactionsStageOk = 0;
  interactionsStageKo = 0;
  interactionsStageNeutral = 0;
}

// Counts one encounter in the life totals and, when the player's stage cares about that
// relationship, in the stage counters as well. `isNeutral` wins over `isOk`: a call with both true
// counts as neutral.
void LifeData::AddInteraction(const CharacterData& cd, bool isOk, bool isNeutral) {
  const auto* turnip = dynamic_cast<const ZevovaData*>(&cd);
  // Pets and other kinds are not counted at all; both the class and the stored type must say NPC
  // turnip.
  if (turnip == nullptr || turnip->characterType != CharacterType::NpcTurnip) return;

  if (isNeutral) {
    ++interactionsTotalNeutral;
  } else if (isOk) {
    ++interactionsTotalOk;
  } else {
    ++interactionsTotalKo;
  }
  // The totals above need no player, but the stage rules below do, so without a player record only
  // the totals move.
  if (!zevovaData) return;

  const RelationshipType rel = turnip->relationshipType;
  const auto countStage = [&] {
    if (isNeutral) {
      ++interactionsStageNeutral;
    } else if (isOk) {
      ++interactionsStageOk;
    } else {
      ++interactionsStageKo;
    }
  };
  // Each stage counts different company: family in the two earliest, strangers and acquaintances
  // in late childhood, children and teenagers in adulthood. Other stages add to the totals only.
  switch (zevovaData->Stage()) {
    case Stages::EarlyChildhood:
    case Stages::Childhood:
      if (Constants::IsFamily(rel)) countStage();
      break;
    case Stages::LateChildhood:
      if (rel == RelationshipType::Strangers || rel == RelationshipType::Known) {
        countStage();
        // Each name is listed once, however often they meet. Names are the identity here, so two
        // turnips with the same name count as one.
        if (std::find(knownAndStrangersInteracted.begin(), knownAndStrangersInteracted.end(), turnip->name) ==
            knownAndStrangersInteracted.end()) {
          knownAndStrangersInteracted.push_back(turnip->name);
        }
      }
      break;
    case Stages::Adulthood:
      // Adulthood counts successes only; a failed or neutral encounter with a child shows up in
      // the totals alone.
      if (isOk && !isNeutral && (turnip->Age() == Age::Child || turnip->Age() == Age::Teenager)) {
        ++interactionsStageOk;
      }
      break;
    default:
      break;
  }
}

void LifeData::TakeBackup() {
  // The old backup must go before ToJson runs, because ToJson writes the backup it finds.
  // Otherwise each new backup would carry the previous one inside it, one level deeper every time.
  backUpLifeData.reset();
  backUpLifeData = std::make_unique<LifeData>(ToJson());
}

void LifeData::ResetBackup(const GameData& gameData) {
  if (!backUpLifeData) {
    spdlog::error("backUpLifeData is null");
    return;
  }
  // Copied out first because loading it below destroys the backup: a backup holds no backup of its
  // own, so its JSON lacks that key and LoadFromJSON drops the current one.
  const Json setUp = backUpLifeData->ToJson();
  LoadFromJSON(setUp);
  // Makes a new backup from the restored state, so the life can be rewound again.
  TakeBackup();
  // Runs after the new backup is taken, so the backup keeps the hats as first set up and each
  // rewind checks them against the hats unlocked by then.
  if (gameMode == GameMode::Mission && missionData && missionData->id == 2) ResetHatsMission2(gameData);
}

// Takes away the hats the player has already unlocked and asks for the same number of random ones:
// if three turnips wear hats and two of those are unlocked, two are removed and 2 is passed on.
void LifeData::ResetHatsMission2(const GameData& gameData) {
  int removed = 0;
  for (const auto& character : zevovaList) {
    auto* turnip = dynamic_cast<ZevovaData*>(character.get());
    if (turnip == nullptr || turnip->hat == Hats::NO_HAT || !gameData.IsHatUnlocked(turnip->hat)) continue;
    turnip->hat = Hats::NO_HAT;
    ++removed;
  }
  AddRandomHatsToData(removed, gameData);
}

Json LifeData::ToJson() const {
  Json json = Json::object();
  // The key is written even without a player, as null. On loading, null leaves the current player
  // in place, while a missing key drops it.
  json["zevovaData"] = zevovaData ? zevovaData->ToJson() : Json();
  Json characters = Json::array();
  for (const auto& character : zevovaList) {
    // Only turnips and pets are written, the two kinds that CharacterFromJson can rebuild.
    if (dynamic_cast<const ZevovaData*>(character.get()) != nullptr ||
        dynamic_cast<const PetData*>(character.get()) != nullptr) {
      characters.push_back(character->ToJson());
    }
  }
  if (!characters.empty()) json["zevovaList"] = std::move(characters);
  if (!collectableItemList.empty()) {
    Json items = Json::array();
    for (const auto& item : collectableItemList) items.push_back(item.ToJson());
    json["collectableItemsList"] = std::move(items);
  }
  if (!polaroids.empty()) {
    Json shots = Json::array();
    for (const auto& polaroid : polaroids) shots.push_back(polaroid.ToJson());
    json["polaroids"] = std::move(shots);
  }
  if (!journal.empty()) {
    Json moments = Json::array();
    for (const auto& entry : journal) moments.push_back(entry.ToJson());
    json["journal"] = std::move(moments);
  }
  json["gameMode"] = EnumToJson(gameMode);
  json["sprout"] = sprout;
  json["scenarioType"] = scenarioType;
  json["scenarioX"] = FloatToJson(scenarioX);
  json["timeYears"] = FloatToJson(timeYears);
  // As text, so every bit survives a reader that keeps numbers as doubles; older readers skip it.
  if (seed != 0) json["seed"] = std::to_string(seed);
  json["distance"] = FloatToJson(distance);
  json["hasBestFriend"] = hasBestFriend;
  json["interactionsTotalOk"] = interactionsTotalOk;
  json["interactionsTotalKo"] = interactionsTotalKo;
  json["interactionsTotalNeutral"] = interactionsTotalNeutral;
  json["interactionsStageOk"] = interactionsStageOk;
  json["interactionsStageKo"] = interactionsStageKo;
  json["interactionsStageNeutral"] = interactionsStageNeutral;
  json["preTeenOrTeenFriend"] = preTeenOrTeenFriend;
  json["isSociable"] = isSociable;
  json["playTime"] = FloatToJson(playTime);
  json["lightning"] = lightning;
  // Recurses into the backup. It ends after one level because TakeBackup makes backups that hold
  // none themselves.
  if (backUpLifeData) json["backUpLifeData"] = backUpLifeData->ToJson();
  if (!knownAndStrangersInteracted.empty()) json["knownAndStrangersInteracted"] = knownAndStrangersInteracted;
  return json;
}

std::string LifeData::ToJsonString() const {
  return PrintJson(ToJson());
}

void LifeData::LoadFromJSON(const Json& json) {
  // Anything but an object changes nothing. Without this test every key would seem missing and the
  // lists would be cleared.
  if (!json.is_object()) return;

  if (const auto it = json.find("zevovaData"); it == json.end()) {
    zevovaData.reset();
  } else if (it->is_object()) {
    zevovaData = std::make_unique<ZevovaData>(*it);
  }

  if (!json.contains("zevovaList")) {
    zevovaList.clear();
  } else if (const Json* characters = FindArray(json, "zevovaList")) {
    // Built aside and moved in at the end, so the old characters stay until the whole array has
    // been read.
    std::vector<std::unique_ptr<CharacterData>> loaded;
    for (const Json& element : *characters) {
      if (auto character = CharacterFromJson(element)) loaded.push_back(std::move(character));
    }
    zevovaList = std::move(loaded);
  }

  ReadRecordList(json, "collectableItemsList", collectableItemList);
  ReadRecordList(json, "polaroids", polaroids);
  ReadRecordList(json, "journal", journal);

  ReadField(json, "gameMode", gameMode);
  ReadField(json, "sprout", sprout);
  // One of the three landscapes; any other number is refused like an enumeration value out of range.
  if (std::int32_t landscape = scenarioType;
      ReadField(json, "scenarioType", landscape) && landscape >= 0 && landscape < kScenarioTypes) {
    // The number is read into a local first, so a refused one such as -1 never reaches the field.
    scenarioType = landscape;
  }
  ReadField(json, "scenarioX", scenarioX);
  ReadField(json, "timeYears", timeYears);
  if (std::string text; ReadField(json, "seed", text)) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one unsigned number that fits 64 bits: "12x", "-1" and an empty text
    // are refused and the current seed stays.
    if (error == std::errc() && end == text.data() + text.size()) seed = value;
  }
  ReadField(json, "distance", distance);
  ReadField(json, "hasBestFriend", hasBestFriend);
  ReadField(json, "interactionsTotalOk", interactionsTotalOk);
  ReadField(json, "interactionsTotalKo", interactionsTotalKo);
  ReadField(json, "interactionsTotalNeutral", interactionsTotalNeutral);
  ReadField(json, "interactionsStageOk", interactionsStageOk);
  ReadField(json, "interactionsStageKo", interactionsStageKo);
  ReadField(json, "interactionsStageNeutral", interactionsStageNeutral);
  ReadField(json, "preTeenOrTeenFriend", preTeenOrTeenFriend);
  ReadField(json, "isSociable", isSociable);
  ReadField(json, "playTime", playTime);
  ReadField(json, "lightning", lightning);

  if (const auto it = json.find("backUpLifeData"); it == json.end()) {
    backUpLifeData.reset();
  } else if (it->is_object()) {
    // Builds the backup with the same loading code, so it follows the same rules for missing and
    // refused keys.
    backUpLifeData = std::make_unique<LifeData>(*it);
  }

  // Follows the same rule as the record lists: a missing key empties the list, and a value that is
  // not an array leaves it alone.
  if (!json.contains("knownAndStrangersInteracted")) {
    knownAndStrangersInteracted.clear();
  } else if (const Json* names = FindArray(json, "knownAndStrangersInteracted")) {
    knownAndStrangersInteracted.clear();
    for (const Json& entry : *names) {
      if (entry.is_string()) knownAndStrangersInteracted.push_back(entry.get<std::string>());
    }
  }
}

}  // namespace sprigel
