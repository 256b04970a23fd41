#pragma once

// The desktop port's own record of unlocked achievements and statistics, kept as a small
// JSON file in the save folder.

#include "port/task_result.hpp"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace sprigel {

class AchievementsFile {
 public:
  static constexpr const char* kFileName = "achievements.json";
  // Twelve achievements and eight statistics fit in a few hundred bytes.
  static constexpr std::size_t kMaxFileBytes = 1u << 20;

  // Reads the record from `path`; a missing or unreadable file gives an empty record.
  void Load(const std::filesystem::path& path);

  // Each returns true when the record changed.
  bool Unlock(const std::string& id);
  bool SetStat(const std::string& stat, std::int32_t value);

  bool IsUnlocked(const std::string& id) const;
  // The file's text, as {"achievements": [ids in unlock order], "stats": {name: value, ...}}.
  Bytes Snapshot() const;

 private:
  std::vector<std::string> _unlocked;
  std::unordered_set<std::string> _unlockedIds;
  std::vector<std::pair<std::string, std::int32_t>> _stats;  // in the order first set
  std::unordered_map<std::string, std::size_t> _statIndex;
};

}  // namespace sprigel
