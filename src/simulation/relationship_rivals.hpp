#pragma once

// When a turnip becomes a best friend, a romance or a partner, every other turnip holding that same
// relationship draws again (CheckOtherZevovaWithSameRelation): it may keep it and be happy, or lose
// it, half of each bar with it, and react by what it became.

#include "data/enums.hpp"
#include "data/zevova_data.hpp"
#include "lib/random_source.hpp"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace sprigel {

struct RivalChange {
  std::size_t index = 0;  // in the list given
  RelationshipType newRelation = RelationshipType::Strangers;
  std::optional<Reactions> reaction;  // none for a rival that is now Romantic
};

// The draws of a rival of a new relationship; empty for any relationship other than BestFriends,
// Romantic and Partner.
std::span<const RelationshipType> RivalDraws(RelationshipType newRelation);

// `rivals` are the other NPC turnips on stage; those that can move, are alive and hold the turnip's
// relationship draw anew. Records are changed directly: no points, no notice, no counting.
std::vector<RivalChange> CheckOtherZevovaWithSameRelation(const ZevovaData& turnip,
                                                          std::span<ZevovaData* const> rivals,
                                                          RandomSource& random);

}  // namespace sprigel
