#pragma once

// Where the life's achievements and statistics go. In the game the app hands them to the port layer,
// which forwards them to the platform's storefront; headless lives count them; until one is given
// they go nowhere. Unlocking an achievement that is already unlocked is harmless.

#include "data/enums.hpp"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace sprigel {

class AchievementEvents {
 public:
  virtual ~AchievementEvents() = default;
  virtual void UnlockAchievement(Achievements achievement) = 0;
  // A game-record total grew: its JSON key and its new value.
  virtual void UpdateStat(const std::string& stat, std::int32_t value) = 0;
};

class NoAchievementEvents final : public AchievementEvents {
 public:
  void UnlockAchievement(Achievements) override {}
  void UpdateStat(const std::string&, std::int32_t) override {}
};

// Remembers what it was told: each achievement once, in order of first unlock, and each statistic's
// latest value with the number of reports.
class CountingAchievementEvents final : public AchievementEvents {
 public:
  struct Stat {
    std::int32_t value = 0;
    int reports = 0;
  };

  void UnlockAchievement(Achievements achievement) override {
    ++_unlockCalls;
    for (Achievements a : _unlocked) {
      if (a == achievement) return;
    }
    _unlocked.push_back(achievement);
  }
  void UpdateStat(const std::string& stat, std::int32_t value) override {
    Stat& s = _stats[stat];
    s.value = value;
    ++s.reports;
  }

  const std::vector<Achievements>& Unlocked() const { return _unlocked; }
  const std::map<std::string, Stat>& Stats() const { return _stats; }
  int UnlockCalls() const { return _unlockCalls; }

 private:
  std::vector<Achievements> _unlocked;
  std::map<std::string, Stat> _stats;
  int _unlockCalls = 0;
};

}  // namespace sprigel
