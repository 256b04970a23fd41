#pragma once

// The life's storefront served by the port layer: each unlock and statistic goes to Porting, which
// hands it to the platform's port; without a port layer they go nowhere.

#include "port/porting.hpp"
#include "simulation/achievement_events.hpp"

namespace sprigel {

class PortingAchievements final : public AchievementEvents {
 public:
  void UnlockAchievement(Achievements achievement) override {
    if (Porting* porting = Porting::Instance()) porting->UnlockAchievement(achievement);
  }
  void UpdateStat(const std::string& stat, std::int32_t value) override {
    if (Porting* porting = Porting::Instance()) porting->UpdateStat(stat, value);
  }
};

}  // namespace sprigel
