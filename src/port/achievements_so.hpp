#pragma once

// The achievements asset: each achievement of the game with its identifiers on the storefronts.

#include "data/enums.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sprigel {

struct AchievementElement {
  Achievements achievement = Achievements::L01_HealthyTurnip;
  std::string IdStandalone;  // the desktop store's identifier
  std::int32_t IdPS4 = 0;
  std::int32_t IdPS5 = 0;
  std::string IdGooglePlay;
  std::string IdAppleStore;
  std::string IdXbox;
};

struct AchievementsSO {
  std::vector<AchievementElement> achievements;

  // The first element for `achievement`, or nothing.
  const AchievementElement* Find(Achievements achievement) const;

  // Every achievement once, each identified on the desktop by its own name.
  static AchievementsSO Default();
};

}  // namespace sprigel
