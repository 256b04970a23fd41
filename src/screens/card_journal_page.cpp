/*
 * Lays out a life's journal as a timeline of one or two columns and words its moments. The builder
 * first asks which entries fit, then walks those indices, turning each into a row with picture,
 * age and text, or into a count of the entries left out. Wording is kept apart from layout: each
 * text is registered with a function that composes it again, so a change of language rewrites the
 * page without rebuilding it. Keys for the texts are put together from enum names and numbers.
 */
#include "screens/card_journal_page.hpp"

#include "data/life_data.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "lib/textos.hpp"

#include <algorithm>
#include <cmath>

namespace sprigel {

namespace {
constexpr float kColumnX[] = {-245.0f, 245.0f};
// With a step of 64, nine rows run from y 250 down to -262.
constexpr float kFirstRowY = 250.0f;
constexpr float kRowStep = 64.0f;
constexpr float kIconSize = 54.0f;
constexpr std::uint32_t kTimeline = 0xC9B99A;
constexpr std::uint32_t kAge = 0x3F7D3A;

// A number that is no value of E is worded as `fallback`, so an unknown detail still yields a key.
template <typename E>
std::string DetailName(std::int32_t detail, E fallback) {
  return std::string(ToString(EnumFromInt<E>(detail).value_or(fallback)));
}

std::string HatTitle(std::int32_t hat) {
  return Textos::getText("txtGorro" + std::to_string(hat) + "Title");
}
}  // namespace

std::string GoalText(const ObjectiveData& goal) {
  std::string key = "txtGoal_" + std::string(ToString(goal.type));
  // From 2 up the goal takes the plural key; the value is passed to both forms.
  if (goal.achievementValue >= 2) key += "_p";
  return Textos::getText(key, {{"value", std::to_string(goal.achievementValue)}});
}

// What `entry.detail` means depends on the kind: a cause of death, a warning, a hat's number or an
// objective's type. The remaining kinds ignore it and are worded from the kind and the name.
std::string JournalLine(const JournalEntry& entry, const std::vector<ObjectiveData>& goals) {
  const std::string kind(ToString(entry.kind));
  switch (entry.kind) {
    case JournalKind::LovedOneDied:
    case JournalKind::Died:
      return Textos::getText("txtJournal" + kind + "_" + DetailName(entry.detail, DeathCause::Age),
                             {{"name", entry.name}});
    case JournalKind::HazardSurvived:
      return Textos::getText("txtJournal" + kind + "_" + DetailName(entry.detail, WarningType::Lightning));
    case JournalKind::HatWon:
      return Textos::getText("txtJournalHatWon", {{"name", entry.name}, {"hat", HatTitle(entry.detail)}});
    case JournalKind::ObjectiveMet: {
      // The first goal of that type wins, so two goals of one type would share its wording.
      const auto goal = std::find_if(goals.begin(), goals.end(), [&entry](const ObjectiveData& g) {
        return ToInt(g.type) == entry.detail;
      });
      return goal == goals.end() ? Textos::getText("txtJournalObjectiveMetPlain")
                                 : Textos::getText("txtJournalObjectiveMet", {{"goal", GoalText(*goal)}});
    }
    default:
      return Textos::getText("txtJournal" + kind, {{"name", entry.name}});
  }
}

// With 30 entries and 18 rows, head is 8 and tail 9: indices 0 to 7, the gap, then 21 to 29, which
// makes 18. Once `count` exceeds `rows`, `rows` must be at least 1, as the subtraction is
// unsigned.
std::vector<int> JournalRowsShown(std::size_t count, std::size_t rows) {
  std::vector<int> shown;
  if (count <= rows) {
    for (std::size_t i = 0; i < count; ++i) shown.push_back(static_cast<int>(i));
    return shown;
  }
  // The start of the life, the gap, and its end (which holds the death).
  const std::size_t head = (rows - 1) / 2;
  const std::size_t tail = rows - 1 - head;
  for (std::size_t i = 0; i < head; ++i) shown.push_back(static_cast<int>(i));
  shown.push_back(kJournalGap);
  for (std::size_t i = count - tail; i < count; ++i) shown.push_back(static_cast<int>(i));
  return shown;
}

void BuildJournalPage(engine::GameObject& page, const LifeData& life, const std::vector<ObjectiveData>& goals,
                      const std::vector<std::shared_ptr<const engine::Sprite>>& icons,
                      card_widgets::PageLines& lines) {
  using namespace card_widgets;
  const std::vector<JournalEntry>& journal = life.journal;
  // Returning here also keeps the layout below from running with no rows, where the unsigned
  // `rowsHere - 1` would wrap.
  if (journal.empty()) {
    AddLine(lines, AddText(page, "txtJournalEmpty", {760.0f, 200.0f}, {0.0f, 0.0f}, 34),
            [] { return Textos::getText("txtJournalEmpty"); });
    return;
  }
  const std::vector<int> shown = JournalRowsShown(journal.size(), kJournalRows);
  const std::size_t columns = shown.size() > kJournalRowsPerColumn ? 2 : 1;
  for (std::size_t c = 0; c < columns; ++c) {
    // Twelve rows split into 9 and 3. A second column exists only from the tenth row on, so it has
    // at least one row.
    const std::size_t rowsHere = std::min(kJournalRowsPerColumn, shown.size() - c * kJournalRowsPerColumn);
    const float x = columns == 1 ? -120.0f : kColumnX[c];
    // The line runs from the first row's centre to the last one's: nine rows give 512, centred at
    // y -6, and a single row gives 0.
    const float length = kRowStep * static_cast<float>(rowsHere - 1);
    AddPanel(page, "timeline" + std::to_string(c), {6.0f, length}, {x - 200.0f, kFirstRowY - length / 2},
             kTimeline)
        .SetRaycastTarget(false);
  }
  for (std::size_t row = 0; row < shown.size(); ++row) {
    const std::size_t column = row / kJournalRowsPerColumn;
    const float x = columns == 1 ? -120.0f : kColumnX[column];
    const float y = kFirstRowY - kRowStep * static_cast<float>(row % kJournalRowsPerColumn);
    engine::GameObject& holder = AddRect(page, "row" + std::to_string(row), {470.0f, kRowStep}, {x, y});
    const int index = shown[row];
    if (index == kJournalGap) {
      // The gap takes one of the rows shown, so 30 entries in 18 rows leave out 30 - 17 = 13.
      const std::size_t hidden = journal.size() - (shown.size() - 1);
      AddLine(lines, AddText(holder, "txtLine", {400.0f, kRowStep}, {30.0f, 0.0f}, 24, 0x7B766C), [hidden] {
        return Textos::getText("txtJournalMore", {{"count", std::to_string(hidden)}});
      });
      continue;
    }
    const JournalEntry& entry = journal[static_cast<std::size_t>(index)];
    engine::ui::Image& icon = AddPanel(holder, "imgKind", {kIconSize, kIconSize}, {-200.0f, 0.0f}, 0xFFFFFF);
    icon.SetRaycastTarget(false);
    const auto kind = static_cast<std::size_t>(ToInt(entry.kind));
    // Icons are indexed by the kind's number; a kind without one keeps the plain white panel.
    if (kind < icons.size() && icons[kind] != nullptr) icon.SetSprite(icons[kind]);
    engine::ui::Text& age = AddText(holder, "txtAge", {70.0f, kRowStep}, {-135.0f, 0.0f}, 30, kAge);
    // Whole years, rounded down: 7.9 shows as 7. Digits need no translation, so this text stays
    // out of `lines`.
    age.SetText(std::to_string(static_cast<int>(std::floor(entry.age))));
    engine::ui::Text& line = AddText(holder, "txtLine", {330.0f, kRowStep}, {70.0f, 0.0f}, 23);
    line.SetAlignment(engine::ui::TextAnchor::MiddleLeft);
    // The function holds copies of the entry and the goals, since it runs again after this call
    // has returned.
    AddLine(lines, line, [entry, goals] { return JournalLine(entry, goals); });
  }
}

}  // namespace sprigel
