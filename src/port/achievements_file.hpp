#pragma once

// The desktop port's own record of unlocked achievements and statistics, kept as a small
// JSON file in the save folder.

#include "port/task_result.hpp"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <string>

namespace sprigel {

class AchievementsFile {
 public:
  static constexpr const char* kFileName = "achievements.json";

  // Reads the record from `path`; a missing or unreadable file gives an empty record.
  void Load(const std::filesystem::path& path);

  // Each returns true when the record changed.
  bool Unlock(const std::string& id);
  bool SetStat(const std::string& stat, std::int32_t value);

  bool IsUnlocked(const std::string& id) const;
  Bytes Snapshot() const;

 private:
  nlohmann::ordered_json _record = {{"achievements", nlohmann::ordered_json::array()},
                                    {"stats", nlohmann::ordered_json::object()}};
};

}  // namespace sprigel
