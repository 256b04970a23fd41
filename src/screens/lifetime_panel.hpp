#pragma once

// The main menu's lifetime page: the game record's totals over every life, a chart of the years of
// the last lives, and a list of every achievement (unlocked or not) and of each mission's best
// result. The list scrolls by the pointer's wheel and drag, and by the menu's up and down.

#include "data/enums.hpp"
#include "engine/core/handle.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sprigel::engine {
class GameObject;
}  // namespace sprigel::engine

namespace sprigel::engine::ui {
class Image;
class ScrollRect;
class Text;
}  // namespace sprigel::engine::ui

namespace sprigel {

class GameData;
class SubMenuPanels;

class LifetimePanel {
 public:
  static constexpr const char* kPanelName = "SubLifetime";
  // The chart's tallest bar, in canvas units; a life of kChartYears or more fills it.
  static constexpr float kChartHeight = 150.0f;
  static constexpr std::int32_t kChartYears = 100;
  // Canvas units the list moves per second while up or down is held.
  static constexpr float kScrollSpeed = 900.0f;

  using UnlockedQuery = std::function<bool(Achievements)>;

  // One figure of the page: the text key of its caption and the value shown.
  struct Total {
    std::string key;
    std::int32_t value = 0;
  };
  // The page's totals of `record`, in the order shown.
  static std::vector<Total> Totals(const GameData& record);

  // Builds the panel under `root` and lists it in `panels`.
  void Build(engine::GameObject& root, SubMenuPanels& panels);
  // Shows the record's figures and each achievement's state (`unlocked` empty: none unlocked).
  void Fill(const GameData* record, const UnlockedQuery& unlocked);
  // While the panel is shown and takes input, held up or down scroll the list; every frame.
  void Update(bool takesInput);

 private:
  void BuildTotals(engine::GameObject& panel);
  void BuildChart(engine::GameObject& panel);
  void BuildList(engine::GameObject& panel);

  engine::Handle<engine::GameObject> panel_;
  // The value texts of the totals, in the order of Totals().
  std::vector<engine::Handle<engine::ui::Text>> totals_;
  std::vector<engine::Handle<engine::ui::Image>> bars_;
  engine::Handle<engine::ui::Text> chartEmpty_;
  engine::Handle<engine::ui::ScrollRect> scroll_;
  std::vector<engine::Handle<engine::ui::Text>> achievements_;
  std::vector<engine::Handle<engine::ui::Text>> missionTitles_;
  std::vector<engine::Handle<engine::ui::Text>> missions_;
};

}  // namespace sprigel
