/*
 * Holds the player's lasting record and carries it to and from JSON. The constructors start from
 * the NoReset one, which builds the mission table first, because loading only updates missions
 * already in that table. LoadFromJson lays stored keys over whatever the object holds, and ToJson
 * leaves out several keys while they are at their defaults, so a key the save omits keeps the
 * object's current value. Hats and life years pass through UnlockHat and BookLifeYears on loading
 * too, so stored lists obey the same rules as live play.
 */
#include "data/game_data.hpp"

#include <algorithm>
#include <utility>

namespace sprigel {

GameData::GameData(NoReset) : missions(BuiltInMissions()) {}

GameData::GameData() : GameData(NoReset{}) {
  Reset();
}

GameData::GameData(const Json& json) : GameData(NoReset{}) {
  LoadFromJson(json);
}

void GameData::Reset() {
  masterVolume = 100;
  musicVolume = 100;
  sfxVolume = 100;
  // Pointers let one loop clear separate members. A new flag must join this list as well as
  // LoadFromJson and ToJson, or it will outlive a reset or be lost between sessions.
  for (bool* flag : {&tutoTutoIniVidaLibre, &tuto1, &tuto2, &tuto3, &tuto4, &tuto5, &tuto6, &tuto7,
                     &tutoFirstHat, &tuto9, &tuto10, &tuto11, &tuto12, &tuto13}) {
    *flag = false;
  }
  unlockedHats.clear();
}

void GameData::LoadFromJson(const Json& json) {
  ReadField(json, "masterVolume", masterVolume);
  ReadField(json, "sfxVolume", sfxVolume);
  ReadField(json, "musicVolume", musicVolume);
  ReadField(json, "lang", lang);
  ReadField(json, "tutoTutoIniVidaLibre", tutoTutoIniVidaLibre);
  ReadField(json, "tuto1", tuto1);
  ReadField(json, "tuto2", tuto2);
  ReadField(json, "tuto3", tuto3);
  ReadField(json, "tuto4", tuto4);
  ReadField(json, "tuto5", tuto5);
  ReadField(json, "tuto6", tuto6);
  ReadField(json, "tuto7", tuto7);
  ReadField(json, "tutoFirstHat", tutoFirstHat);
  ReadField(json, "tuto9", tuto9);
  ReadField(json, "tuto10", tuto10);
  ReadField(json, "tuto11", tuto11);
  ReadField(json, "tuto12", tuto12);
  ReadField(json, "tuto13", tuto13);
  ReadField(json, "totalApples", totalApples);
  ReadField(json, "totalDifferentLifes", totalDifferentLifes);
  ReadField(json, "totalFriends", totalFriends);
  ReadField(json, "totalYears", totalYears);
  ReadField(json, "totalPartners", totalPartners);
  ReadField(json, "totalPets", totalPets);
  ReadField(json, "totalSons", totalSons);
  ReadField(json, "totalDiesFromLightning", totalDiesFromLightning);
  if (const Json* years = FindArray(json, "lifeYears")) {
    // Cleared only once the key is known to hold an array; otherwise the years already booked
    // stay.
    lifeYears.clear();
    for (const Json& element : *years) {
      // Booking one element at a time applies the cap to stored data as well: a list of 25
      // integers ends as its last 20.
      if (element.is_number_integer()) BookLifeYears(element.get<std::int32_t>());
    }
  }
  ReadField(json, "textSize", textSize);
  // ReadField accepts any int32, so the range is enforced here: a stored 3 or -1 becomes 1, while
  // 0 and 2 stay.
  if (textSize < 0 || textSize >= kTextSizeSteps) textSize = 1;
  ReadField(json, "reducedMotion", reducedMotion);
  ReadField(json, "colorBlind", colorBlind);
  ReadField(json, "holdToRun", holdToRun);
  if (const auto keys = json.find("keyBindings"); keys != json.end() && keys->is_object()) {
    // Bindings merge by action: a listed action overwrites its key, an unlisted one keeps the key
    // it had.
    for (const auto& [action, key] : keys->items()) {
      if (key.is_string()) keyBindings[action] = key.get<std::string>();
    }
  }
  if (const Json* hats = FindArray(json, "unlockedHats")) {
    // Each hat at most once, whatever the save lists.
    for (const Json& element : *hats) {
      if (const auto hat = JsonToEnum<Hats>(element)) UnlockHat(*hat);
    }
  }
  display.LoadFrom(json);
  if (const Json* stored = FindArray(json, "missions")) {
    for (const Json& element : *stored) {
      const MissionData saved(element);
      // Progress is copied into the existing mission object, so whoever shares its pointer sees
      // the change. A saved id that no built-in mission has is ignored.
      if (const auto mission = GetMissionData(saved.id)) mission->CopyValues(saved);
    }
  }
}

Json GameData::ToJson() const {
  Json json = Json::object();
  json["masterVolume"] = masterVolume;
  json["sfxVolume"] = sfxVolume;
  json["musicVolume"] = musicVolume;
  json["lang"] = lang;
  json["tutoTutoIniVidaLibre"] = tutoTutoIniVidaLibre;
  json["tuto1"] = tuto1;
  json["tuto2"] = tuto2;
  json["tuto3"] = tuto3;
  json["tuto4"] = tuto4;
  json["tuto5"] = tuto5;
  json["tuto6"] = tuto6;
  json["tuto7"] = tuto7;
  json["tutoFirstHat"] = tutoFirstHat;
  json["tuto9"] = tuto9;
  json["tuto10"] = tuto10;
  json["tuto11"] = tuto11;
  json["tuto12"] = tuto12;
  json["tuto13"] = tuto13;
  json["totalApples"] = totalApples;
  json["totalDifferentLifes"] = totalDifferentLifes;
  json["totalFriends"] = totalFriends;
  json["totalYears"] = totalYears;
  json["totalPartners"] = totalPartners;
  json["totalPets"] = totalPets;
  json["totalSons"] = totalSons;
  json["totalDiesFromLightning"] = totalDiesFromLightning;
  // Keys that readers before them ignore; a record that never changed them stays as it was.
  if (!lifeYears.empty()) json["lifeYears"] = lifeYears;
  // Compared with 1, not 0, because 1 is the default step and 0 is a real choice that must be
  // saved.
  if (textSize != 1) json["textSize"] = textSize;
  if (reducedMotion) json["reducedMotion"] = true;
  if (colorBlind) json["colorBlind"] = true;
  if (holdToRun) json["holdToRun"] = true;
  if (!keyBindings.empty()) {
    Json keys = Json::object();
    for (const auto& [action, key] : keyBindings) keys[action] = key;
    json["keyBindings"] = std::move(keys);
  }
  if (!unlockedHats.empty()) json["unlockedHats"] = EnumListToJson(unlockedHats);
  if (!missions.empty()) {
    Json array = Json::array();
    for (const auto& mission : missions) {
      if (mission) array.push_back(mission->ToJson());
    }
    json["missions"] = std::move(array);
  }
  display.WriteTo(json);
  return json;
}

std::string GameData::ToJsonString() const {
  return PrintJson(ToJson());
}

void GameData::BookLifeYears(std::int32_t years) {
  lifeYears.push_back(std::max<std::int32_t>(0, years));
  // The size test must come first, since stepping back 20 from the end of a shorter list would
  // leave its bounds. With 21 entries exactly one, the oldest, goes.
  if (lifeYears.size() > kLifeYearsKept)
    lifeYears.erase(lifeYears.begin(), lifeYears.end() - static_cast<std::ptrdiff_t>(kLifeYearsKept));
}

void GameData::UnlockHat(Hats hat) {
  if (!IsHatUnlocked(hat)) unlockedHats.push_back(hat);
}

bool GameData::IsHatUnlocked(Hats hat) const {
  return std::find(unlockedHats.begin(), unlockedHats.end(), hat) != unlockedHats.end();
}

// Returns the first match in table order and shares ownership of it. The method is const but the
// mission is not: LoadFromJson changes the stored mission through this pointer.
std::shared_ptr<MissionData> GameData::GetMissionData(std::int32_t idMission) const {
  for (const auto& mission : missions) {
    if (mission && mission->id == idMission) return mission;
  }
  return nullptr;
}

}  // namespace sprigel
