/*
 * Keeps unlocked achievements and statistics in one JSON object, fills it from a file and turns it
 * into bytes for saving. Load passes the entries through Unlock and SetStat, so loaded and new
 * data obey the same rules.
 */
#include "port/achievements_file.hpp"

#include "port/file_reading.hpp"

#include <spdlog/spdlog.h>

namespace sprigel {

void AchievementsFile::Load(const std::filesystem::path& path) {
  const std::optional<std::string> text = ReadWholeFile(path);
  if (!text) return;
  // With exceptions turned off, malformed text gives a discarded value, which fails the object
  // test below just as a valid array or number would.
  auto parsed = nlohmann::ordered_json::parse(*text, nullptr, false);
  if (!parsed.is_object()) {
    spdlog::warn("[StandalonePort] {} is unreadable, starting a new record", path.string());
    return;
  }
  if (parsed.contains("achievements") && parsed["achievements"].is_array()) {
    for (const auto& id : parsed["achievements"]) {
      // Entries of another type are skipped, and Unlock drops repeated identifiers.
      if (id.is_string()) Unlock(id.get<std::string>());
    }
  }
  if (parsed.contains("stats") && parsed["stats"].is_object()) {
    for (const auto& [name, value] : parsed["stats"].items()) {
      if (value.is_number_integer()) SetStat(name, value.get<std::int32_t>());
    }
  }
}

bool AchievementsFile::Unlock(const std::string& id) {
  if (IsUnlocked(id)) return false;
  _record["achievements"].push_back(id);
  return true;
}

bool AchievementsFile::SetStat(const std::string& stat, std::int32_t value) {
  auto& stats = _record["stats"];
  if (stats.contains(stat) && stats[stat] == value) return false;
  stats[stat] = value;
  return true;
}

bool AchievementsFile::IsUnlocked(const std::string& id) const {
  // Reading a const object by key needs the key to exist; the initial value of _record provides
  // it.
  for (const auto& entry : _record["achievements"]) {
    if (entry == id) return true;
  }
  return false;
}

Bytes AchievementsFile::Snapshot() const {
  const std::string text = _record.dump(2);
  return Bytes(text.begin(), text.end());
}

}  // namespace sprigel
