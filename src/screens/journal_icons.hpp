#pragma once

// The small drawings of the card's journal, one for each kind of moment, drawn in code.

#include "data/journal_entry.hpp"

#include <memory>
#include <vector>

namespace sprigel::engine {
struct Sprite;
}  // namespace sprigel::engine

namespace sprigel {

// 64 × 64 pixels each, in the order of the kinds' values; an entry is nullptr when its drawing cannot
// be rasterised.
std::vector<std::shared_ptr<const engine::Sprite>> JournalIcons();

}  // namespace sprigel
