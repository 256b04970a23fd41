#pragma once

// What the menus leave to the application: the records and their saves, the text table, the mixer,
// the display, and the ways out of the menus (a life, quitting). Any of them may be left empty; the
// menus then do without (no record: the defaults of a new game).

#include "data/game_data.hpp"
#include "data/life_data.hpp"
#include "data/objective_data.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sprigel::engine {
class Image;
}  // namespace sprigel::engine

namespace sprigel {

struct MenuActions {
  using BoolCallback = std::function<void(bool)>;

  // The game record, which lives as long as the process.
  std::function<GameData*()> gameData;
  // Saves the game record, without an answer.
  std::function<void()> saveData;
  // Loads the stored free life into the life record; answers whether one was loaded.
  std::function<void(BoolCallback)> loadLife;
  // Saves the life record ("life.dta"); answers whether it was written.
  std::function<void(BoolCallback)> saveLife;
  // The life record, none before one is made or loaded.
  std::function<LifeData*()> lifeData;
  std::function<void(std::unique_ptr<LifeData>)> setLifeData;
  // The working objectives of the mission being lived (none for a free life).
  std::function<std::optional<std::vector<ObjectiveData>>*()> currentObjectives;
  // Loads the text table of the record's language.
  std::function<void()> reloadTexts;
  // Applies the record's volumes to the mixer.
  std::function<void()> applyVolumes;
  // The display's resolutions ("1920x1080"), the one in use, and switching to one (full screen).
  std::function<std::vector<std::string>()> resolutions;
  std::function<int()> resolutionIndex;
  std::function<void(int)> setResolution;
  // The quality level in use (an index of the graphics panel's levels) and choosing one.
  std::function<int()> qualityLevel;
  std::function<void(int)> setQualityLevel;
  // The language codes the game offers, in the order the language picker lists them.
  std::vector<std::string> languages;
  // Deletes the polaroid images that no stored life needs, then calls back.
  std::function<void(std::function<void()>)> deleteUnusedPolaroids;
  // Whether the platform holds an achievement unlocked (for the lifetime page); none: no achievement is.
  std::function<bool(Achievements)> achievementUnlocked;
  // The application's version, shown after the studio's banner.
  std::string version;

  // Makes the record of a new life into the life record (a mission's, or the free life), seeded
  // afresh; none: the menu makes it itself.
  std::function<void(GameMode mode, std::shared_ptr<MissionData> mission)> newLife;
  // Plays the life of the life record (called once the loader covers the screen).
  std::function<void()> startLife;
  std::function<void()> quit;
  // The turnip walking behind the main menu: made when the menu opens (its picture to show; none
  // without one) and removed when it closes.
  std::function<std::shared_ptr<const engine::Image>()> prepareMenuNabo;
  std::function<void()> disposeMenuNabo;
  // The menu's music, when the game has sound.
  std::function<void()> playMusic;
};

}  // namespace sprigel
