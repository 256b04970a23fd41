#pragma once

// The record of everything that outlives a life: sound settings, language, hats won, tutorials seen,
// lifetime totals and the state of the missions.

#include "data/display_prefs.hpp"
#include "data/enums.hpp"
#include "data/json_fields.hpp"
#include "data/mission_data.hpp"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sprigel {

class GameData {
 public:
  // A new game: default settings, no hats, no tutorials seen, the built-in missions.
  GameData();
  // A stored game: the defaults and built-in missions with the JSON loaded over them, without a reset.
  template <JsonText T>
  explicit GameData(const T& json) : GameData(NoReset{}) {
    LoadFromJson(json);
  }
  explicit GameData(const Json& json);

  // Volumes to 100, every tutorial flag off, no hats; language, totals and missions stay.
  void Reset();
  template <JsonText T>
  void LoadFromJson(const T& json) {
    if (const auto value = ParseJson(std::string_view(json))) LoadFromJson(*value);
  }
  // Every key is optional. Listed hats are added to the unlocked ones; stored missions pass their
  // progress to the built-in mission of the same id.
  void LoadFromJson(const Json& json);
  Json ToJson() const;
  std::string ToJsonString() const;

  // Adds an ended life's whole years to `lifeYears`, dropping the oldest past kLifeYearsKept.
  void BookLifeYears(std::int32_t years);
  void UnlockHat(Hats hat);
  bool IsHatUnlocked(Hats hat) const;
  // The mission with this id, or nothing.
  std::shared_ptr<MissionData> GetMissionData(std::int32_t idMission) const;

  // The built-in table of missions, fresh: mission 1 unlocked, the others locked, none completed.
  static std::vector<std::shared_ptr<MissionData>> BuiltInMissions();

  std::int32_t masterVolume = 100;
  std::int32_t musicVolume = 100;
  std::int32_t sfxVolume = 100;
  std::string lang;
  std::vector<Hats> unlockedHats;
  bool tutoTutoIniVidaLibre = false;
  bool tuto1 = false;
  bool tuto2 = false;
  bool tuto3 = false;
  bool tuto4 = false;
  bool tuto5 = false;
  bool tuto6 = false;
  bool tuto7 = false;
  bool tutoFirstHat = false;
  bool tuto9 = false;
  bool tuto10 = false;
  bool tuto11 = false;
  bool tuto12 = false;
  bool tuto13 = false;
  std::int32_t totalApples = 0;
  std::int32_t totalDifferentLifes = 0;
  std::int32_t totalFriends = 0;
  std::int32_t totalYears = 0;
  std::int32_t totalPartners = 0;
  std::int32_t totalPets = 0;
  std::int32_t totalSons = 0;
  std::int32_t totalDiesFromLightning = 0;
  // The whole years of the last lives booked, oldest first; a key of its own.
  static constexpr std::size_t kLifeYearsKept = 20;
  std::vector<std::int32_t> lifeYears;
  // The drawing quality and the screen; a key of its own.
  DisplayPrefs display;
  // Accessibility, written only when changed from these defaults: the text size step (0 small, 1 as
  // drawn, 2 large), reduced motion, the colour-blind safe palette, holding to run.
  static constexpr std::int32_t kTextSizeSteps = 3;
  std::int32_t textSize = 1;
  bool reducedMotion = false;
  bool colorBlind = false;
  bool holdToRun = false;
  // The keyboard keys chosen for the in-game actions (action name to SDL scancode name); the
  // default keys for the others.
  std::map<std::string, std::string> keyBindings;
  // Shared: a mission life refers to the game record's own mission.
  std::vector<std::shared_ptr<MissionData>> missions;

 private:
  struct NoReset {};
  explicit GameData(NoReset);
};

}  // namespace sprigel
