/*
 * Builds a sub-menu panel of lifetime statistics, then refills it from a GameData record. Build()
 * lays out the totals and a bar chart on the left and a scrolling list of achievements and
 * missions on the right, keeping handles to the parts that change; Fill() writes texts, colours
 * and bar heights through them. The two pair up by position, not by name, so both must walk
 * totals, achievements and missions in the same order. Update() scrolls the list while up or down
 * is held.
 */
#include "screens/lifetime_panel.hpp"

#include "data/game_data.hpp"
#include "data/mission_data.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"
#include "input/sprigel_input_manager.hpp"
#include "lib/enum_traits.hpp"
#include "lib/textos.hpp"
#include "screens/menu_widgets.hpp"
#include "screens/sub_menu_panels.hpp"

#include <algorithm>
#include <string>

namespace sprigel {

namespace {

using namespace menu_widgets;

// Centres of the two columns. At 500 wide they span -520 to -20 and 15 to 515, which leaves 35
// between them.
constexpr float kLeftX = -270.0f;
constexpr float kRightX = 265.0f;
constexpr float kColumnWidth = 500.0f;
// The totals go down from here by the step: nine rows put the last at 200 - 8 × 38 = -104, and a
// further row would come 38 closer to the chart.
constexpr float kTotalsTop = 200.0f;
constexpr float kTotalStep = 38.0f;
constexpr float kChartBottom = -330.0f;
// Top and height put the list's lower edge at 210 - 540 = -330, level with the foot of the chart.
constexpr float kListTop = 210.0f;
constexpr float kListHeight = 540.0f;
// The height each row takes from the list, gaps included: an achievement's card is 8 less than its
// row.
constexpr float kAchievementRow = 104.0f;
constexpr float kMissionRow = 46.0f;
constexpr float kHeaderRow = 58.0f;
constexpr std::uint32_t kBar = 0x6FA8DC;
constexpr std::uint32_t kUnlocked = 0x3F7D3A;
constexpr std::uint32_t kLocked = 0x9A8C7E;

// Serves both as the text key of the achievement's name and as the tail of its widgets' names.
std::string AchievementKey(Achievements achievement) {
  return "txtAchievement_" + std::string(ToString(achievement));
}

}  // namespace

// The single source of the totals: BuildTotals() takes the keys from it and Fill() the values, so
// a row added here reaches both. The hats are counted from the unlocked list; the other values are
// read from the record as they stand.
std::vector<LifetimePanel::Total> LifetimePanel::Totals(const GameData& record) {
  return {{"txtLifetimeLives", record.totalDifferentLifes},
          {"txtLifetimeYears", record.totalYears},
          {"txtLifetimeFriends", record.totalFriends},
          {"txtLifetimePartners", record.totalPartners},
          {"txtLifetimePets", record.totalPets},
          {"txtLifetimeChildren", record.totalSons},
          {"txtLifetimeApples", record.totalApples},
          {"txtLifetimeHats", static_cast<std::int32_t>(record.unlockedHats.size())},
          {"txtLifetimeLightning", record.totalDiesFromLightning}};
}

// Call it once per object and before the first Fill(), because each call appends to the handle
// lists. The panel is also entered in the list of sub-menus held by `panels`.
void LifetimePanel::Build(engine::GameObject& root, SubMenuPanels& panels) {
  engine::GameObject& panel = AddTitledPanel(root, kPanelName, "txtLifetime");
  panels.rectTransformsSubMenu.emplace_back(&panel);
  panel_ = &panel;
  BuildTotals(panel);
  BuildChart(panel);
  BuildList(panel);
  AddMenuButton(panel, "btDone", "txtBack", {0.0f, -400.0f}, {560.0f, 80.0f});
}

// Only the keys matter here, so a default record will do; the values stay blank until Fill().
// Within the column the label's box ends at -150 and the value's starts at -140.
void LifetimePanel::BuildTotals(engine::GameObject& panel) {
  float y = kTotalsTop;
  for (const Total& total : Totals(GameData())) {
    AddLabel(panel, "lbl" + total.key, total.key, {kColumnWidth - 130.0f, kTotalStep}, {kLeftX - 65.0f, y},
             28, kInk, engine::ui::TextAnchor::MiddleLeft)
        .SetBestFit(true, 16, 28);
    engine::ui::Text& value =
        AddLabel(panel, "val" + total.key, "", {120.0f, kTotalStep},
                 {kLeftX + kColumnWidth / 2.0f - 60.0f, y}, 30, kLeaf, engine::ui::TextAnchor::MiddleRight);
    totals_.emplace_back(&value);
    y -= kTotalStep;
  }
}

void LifetimePanel::BuildChart(engine::GameObject& panel) {
  engine::EngineContext& engine = panel.engine();
  AddLabel(panel, "lblLifetimeChart", "txtLifetimeChart", {kColumnWidth, 36.0f},
           {kLeftX, kChartBottom + kChartHeight + 26.0f}, 24, kInk)
      .SetBestFit(true, 14, 24);
  AddCard(panel, "imgChart", {kColumnWidth, kChartHeight + 8.0f},
          {kLeftX, kChartBottom + kChartHeight / 2.0f}, kCardSelected, 0.35f);
  // Each kept life gets an equal slot of the column. Bar i stands in the middle of slot i, and the
  // 6 taken off its width is the gap to the next bar.
  const float slot = kColumnWidth / static_cast<float>(GameData::kLifeYearsKept);
  const float left = kLeftX - kColumnWidth / 2.0f;
  for (std::size_t i = 0; i < GameData::kLifeYearsKept; ++i) {
    engine::GameObject& bar = engine.CreateGameObject("imgBar" + std::to_string(i), &panel.transform());
    engine::ui::RectTransform& rect = engine::ui::EnsureRectTransform(bar);
    // With the pivot on the bottom edge a bar grows upwards from kChartBottom when Fill() changes
    // its height.
    rect.SetPivot({0.5f, 0.0f});
    rect.SetAnchoredPosition({left + slot * (static_cast<float>(i) + 0.5f), kChartBottom});
    rect.SetSizeDelta({slot - 6.0f, 0.0f});
    auto& image = bar.AddComponent<engine::ui::Image>();
    image.SetColor(engine::Color::FromRgb(kBar));
    image.SetRaycastTarget(false);
    bars_.emplace_back(&image);
  }
  // Lies over the middle of the chart; Fill() shows it only while the record has no life years.
  chartEmpty_ = &AddLabel(panel, "lblLifetimeNoLives", "txtLifetimeNoLives", {kColumnWidth - 20.0f, 60.0f},
                          {kLeftX, kChartBottom + kChartHeight / 2.0f}, 24, kLocked);
}

void LifetimePanel::BuildList(engine::GameObject& panel) {
  engine::EngineContext& engine = panel.engine();
  engine::GameObject& view = engine.CreateGameObject("scrollLifetime", &panel.transform());
  engine::ui::RectTransform& viewRect = engine::ui::EnsureRectTransform(view);
  viewRect.SetSizeDelta({kColumnWidth, kListHeight});
  viewRect.SetAnchoredPosition({kRightX, kListTop - kListHeight / 2.0f});
  view.AddComponent<engine::ui::RectMask>();
  view.AddComponent<engine::ui::Image>().SetColor(engine::Color::FromRgb(kCardSelected, 0.35f));
  engine::GameObject& content = engine.CreateGameObject("rtLifetimeList", &view.transform());
  engine::ui::RectTransform& contentRect = engine::ui::EnsureRectTransform(content);
  // Anchored to both top corners, the content takes the view's width, so its size delta below is 0
  // across and the full height down.
  contentRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  contentRect.SetPivot({0.5f, 1.0f});
  contentRect.SetAnchoredPosition({0.0f, 0.0f});
  auto& scroll = view.AddComponent<engine::ui::ScrollRect>();
  scroll.SetContent(&contentRect);
  scroll.SetScrollSensitivity(120.0f);
  scroll_ = &scroll;

  // Rows hang from the content's top: y is the row's middle below it.
  float top = 0.0f;
  // Adds a heading at the running `top` and moves on by its height. After the first one `top` is
  // 58, so the first achievement's middle is at -(58 + 52) = -110, its name at -85 and its
  // description at -128.
  auto header = [&](const char* name, const char* key) {
    AddLabel(content, name, key, {kColumnWidth - 20.0f, kHeaderRow}, {0.0f, -(top + kHeaderRow / 2.0f)}, 34,
             kLeaf);
    top += kHeaderRow;
  };
  header("lblAchievements", "txtAchievements");
  for (Achievements achievement : EnumTraits<Achievements>::values) {
    const std::string key = AchievementKey(achievement);
    const float y = -(top + kAchievementRow / 2.0f);
    AddCard(content, "img" + key, {kColumnWidth - 16.0f, kAchievementRow - 8.0f}, {0.0f, y}, kPaper, 0.9f);
    AddLabel(content, "lbl" + key, key, {330.0f, 36.0f}, {-70.0f, y + 25.0f}, 28, kInk,
             engine::ui::TextAnchor::MiddleLeft)
        .SetBestFit(true, 16, 28);
    AddLabel(content, "desc" + key, "txtAchievementDesc_" + std::string(ToString(achievement)),
             {460.0f, 52.0f}, {0.0f, y - 18.0f}, 20, kInk, engine::ui::TextAnchor::UpperLeft)
        .SetBestFit(true, 12, 20);
    // Shares a line with the name, whose box ends at x 95 (-70 + 165), just where this one begins
    // (165 - 70).
    engine::ui::Text& state = AddLabel(content, "state" + key, "", {140.0f, 36.0f}, {165.0f, y + 25.0f}, 24,
                                       kLocked, engine::ui::TextAnchor::MiddleRight);
    state.SetBestFit(true, 12, 24);
    achievements_.emplace_back(&state);
    top += kAchievementRow;
  }
  header("lblMissionResults", "txtMissions");
  // Each mission adds one title and one result, so a single index serves both lists in Fill().
  for (const std::shared_ptr<MissionData>& mission : GameData::BuiltInMissions()) {
    const std::string id = std::to_string(mission->id);
    const float y = -(top + kMissionRow / 2.0f);
    missionTitles_.emplace_back(&AddLabel(content, "lblMission" + id, "", {200.0f, kMissionRow}, {-130.0f, y},
                                          26, kInk, engine::ui::TextAnchor::MiddleLeft));
    engine::ui::Text& result = AddLabel(content, "result" + id, "", {270.0f, kMissionRow}, {100.0f, y}, 24,
                                        kLocked, engine::ui::TextAnchor::MiddleRight);
    result.SetBestFit(true, 12, 24);
    missions_.emplace_back(&result);
    top += kMissionRow;
  }
  // By now `top` is the sum of all row heights; 10 more leave a margin under the last row.
  contentRect.SetSizeDelta({0.0f, top + 10.0f});
  // Every row hangs from the content's top edge.
  for (engine::Transform* child : content.transform().children()) {
    engine::ui::RectTransform& rect = engine::ui::EnsureRectTransform(child->gameObject());
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  }
}

// Changes existing widgets only, so it can run again for each new record. A null record is shown
// as a default GameData, and an empty query leaves every achievement locked.
void LifetimePanel::Fill(const GameData* record, const UnlockedQuery& unlocked) {
  const GameData none;
  const GameData& shown = record != nullptr ? *record : none;
  const std::vector<Total> totals = Totals(shown);
  for (std::size_t i = 0; i < totals.size() && i < totals_.size(); ++i) {
    if (engine::ui::Text* text = totals_[i].get()) text->SetText(std::to_string(totals[i].value));
  }

  for (std::size_t i = 0; i < bars_.size(); ++i) {
    engine::ui::Image* bar = bars_[i].get();
    if (bar == nullptr) continue;
    // Bar i stands for lifeYears[i]. Bars past the end are switched off, and come back when a
    // later record has more lives.
    const bool lived = i < shown.lifeYears.size();
    bar->gameObject().SetActive(lived);
    if (!lived) continue;
    // Lives longer than kChartYears fill the chart and negative ones count as 0. Both casts
    // matter, as an integer division would cut the share to 0 or 1. The minimum height of 2 keeps
    // a life of 0 years visible.
    const float share =
        static_cast<float>(std::clamp(shown.lifeYears[i], 0, kChartYears)) / static_cast<float>(kChartYears);
    engine::ui::RectTransform& rect = engine::ui::EnsureRectTransform(bar->gameObject());
    rect.SetSizeDelta({rect.sizeDelta().x, std::max(2.0f, share * kChartHeight)});
  }
  if (engine::ui::Text* empty = chartEmpty_.get()) empty->gameObject().SetActive(shown.lifeYears.empty());

  std::size_t at = 0;
  for (Achievements achievement : EnumTraits<Achievements>::values) {
    if (at >= achievements_.size()) break;
    // The index moves on before the null check, so a lost label does not shift the states of those
    // after it.
    engine::ui::Text* state = achievements_[at++].get();
    if (state == nullptr) continue;
    const bool on = unlocked && unlocked(achievement);
    state->SetText(Textos::getText(on ? "txtAchievementUnlocked" : "txtAchievementLocked"));
    state->SetColor(engine::Color::FromRgb(on ? kUnlocked : kLocked));
  }

  // The rows came from BuiltInMissions() and meet the record's missions by index; a row with no
  // mission in the record keeps the text it had.
  for (std::size_t i = 0; i < missions_.size() && i < shown.missions.size(); ++i) {
    const MissionData* mission = shown.missions[i].get();
    engine::ui::Text* result = missions_[i].get();
    if (mission == nullptr || result == nullptr) continue;
    if (engine::ui::Text* title = missionTitles_[i].get())
      title->SetText(Textos::getText("txtMission") + " " + std::to_string(mission->id));
    const std::size_t goals = mission->objectives ? mission->objectives->size() : 0;
    std::string text;
    // Completed is tested before locked, here and for the colour below, so a mission with both
    // flags reads as completed.
    if (mission->completed) {
      text = Textos::getText("txtMissionResultCompleted");
    } else if (mission->locked) {
      text = Textos::getText("txtMissionResultLocked");
    } else {
      text = Textos::getText("txtMissionResultBest", {{"value", std::to_string(mission->bestGoals)},
                                                      {"total", std::to_string(goals)}});
    }
    result->SetText(text);
    result->SetColor(engine::Color::FromRgb(mission->completed ? kUnlocked
                                            : mission->locked  ? kLocked
                                                               : kInk));
  }
}

void LifetimePanel::Update(bool takesInput) {
  engine::GameObject* panel = panel_.get();
  engine::ui::ScrollRect* scroll = scroll_.get();
  if (!takesInput || panel == nullptr || scroll == nullptr || !panel->activeInHierarchy()) return;
  auto& actions = SprigelInputManager::Instance(panel->engine()).UIActions();
  // Down counts as 1 and up as -1, so holding both cancels out and the list stays put.
  const float direction = (actions.Down.IsPressed() ? 1.0f : 0.0f) - (actions.Up.IsPressed() ? 1.0f : 0.0f);
  const float range = scroll->scrollableHeight();
  // Leaving when there is nothing to scroll also keeps the division by `range` below from being
  // one by zero.
  if (direction == 0.0f || range <= 0.0f) return;
  // The normalised position is 1 at the top and 0 at the bottom, so it is turned into a distance
  // from the top. With a range of 400 and a position of 0.75 the offset is 100; moving 20 down
  // makes it 120 and the position 0.7.
  const float offset = (1.0f - scroll->verticalNormalizedPosition()) * range;
  const float moved = offset + direction * kScrollSpeed * panel->engine().time().unscaledDeltaTime();
  scroll->SetVerticalNormalizedPosition(1.0f - std::clamp(moved, 0.0f, range) / range);
}

}  // namespace sprigel
