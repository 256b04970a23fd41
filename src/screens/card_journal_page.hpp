#pragma once

// The game-over card's journal page: the life's moments as a timeline in two columns, each with its
// drawing, the player's age and its line in the language shown. A journal too long for the page
// shows its first moments, how many are left out, and its last ones.

#include "data/journal_entry.hpp"
#include "data/objective_data.hpp"
#include "screens/card_widgets.hpp"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace sprigel::engine {
class GameObject;
struct Sprite;
}  // namespace sprigel::engine

namespace sprigel {

class LifeData;

inline constexpr std::size_t kJournalRowsPerColumn = 9;
inline constexpr std::size_t kJournalRows = 2 * kJournalRowsPerColumn;
// In the rows shown, the place of the moments left out.
inline constexpr int kJournalGap = -1;

// A mission goal as the card words it.
std::string GoalText(const ObjectiveData& goal);
// The line of one moment; an objective met is worded as its goal among `goals` when it is there.
std::string JournalLine(const JournalEntry& entry, const std::vector<ObjectiveData>& goals);
// The entries (by index) the page shows for a journal of `count` in `rows` rows.
std::vector<int> JournalRowsShown(std::size_t count, std::size_t rows);

// Fills `page` with the timeline of `life`'s journal; its texts join `lines`.
void BuildJournalPage(engine::GameObject& page, const LifeData& life, const std::vector<ObjectiveData>& goals,
                      const std::vector<std::shared_ptr<const engine::Sprite>>& icons,
                      card_widgets::PageLines& lines);

}  // namespace sprigel
