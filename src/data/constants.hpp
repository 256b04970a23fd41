#pragma once

// The game's tuning numbers, name pools and shared classification helpers.

#include "data/enums.hpp"

namespace sprigel {

struct Constants {
  // True exactly for the family ties Parent, Brother and Son.
  static constexpr bool IsFamily(RelationshipType relation) {
    return relation == RelationshipType::Parent || relation == RelationshipType::Brother ||
           relation == RelationshipType::Son;
  }
};

}  // namespace sprigel
