/*
 * Keeps unlocked ids and integer statistics in the order they first arrived, with hash lookups
 * beside the lists to catch repeats. Loading passes each usable entry through the same methods
 * that record new ones, so duplicates in a file collapse there. Snapshot only builds the JSON
 * text; putting it on disk is left to the caller.
 */
#include "port/achievements_file.hpp"

#include "data/json_fields.hpp"
#include "port/file_reading.hpp"

#include <spdlog/spdlog.h>

namespace sprigel {

// Entries are merged into what is already held, since nothing is cleared first; a file value
// replaces a statistic of the same name.
void AchievementsFile::Load(const std::filesystem::path& path) {
  const FileRead read = ReadRegularFile(path, kMaxFileBytes);
  if (read.outcome == FileReadOutcome::Missing) return;
  const std::optional<Json> parsed =
      read.outcome == FileReadOutcome::Read ? ParseJson(read.bytes) : std::optional<Json>();
  if (!parsed || !parsed->is_object()) {
    spdlog::warn("[StandalonePort] {} is unreadable, starting a new record", path.string());
    return;
  }
  if (const auto it = parsed->find("achievements"); it != parsed->end() && it->is_array()) {
    for (const Json& id : *it) {
      if (id.is_string()) Unlock(id.get<std::string>());
    }
  }
  if (const auto it = parsed->find("stats"); it != parsed->end() && it->is_object()) {
    for (const auto& [name, value] : it->items()) {
      // A value that is no integer, or that yields no number, is skipped alone and the rest still
      // load.
      if (const std::optional<std::int32_t> number =
              value.is_number_integer() ? JsonToInt32(value) : std::nullopt)
        SetStat(name, *number);
    }
  }
}

bool AchievementsFile::Unlock(const std::string& id) {
  if (!_unlockedIds.insert(id).second) return false;
  _unlocked.push_back(id);
  return true;
}

bool AchievementsFile::SetStat(const std::string& stat, std::int32_t value) {
  // The size before appending is the index the new pair will get: the third name maps to 2.
  // Indexes stay right because entries are never removed or reordered.
  const auto [it, added] = _statIndex.try_emplace(stat, _stats.size());
  if (added) {
    _stats.emplace_back(stat, value);
    return true;
  }
  std::int32_t& stored = _stats[it->second].second;
  if (stored == value) return false;
  stored = value;
  return true;
}

bool AchievementsFile::IsUnlocked(const std::string& id) const {
  return _unlockedIds.count(id) > 0;
}

Bytes AchievementsFile::Snapshot() const {
  Json record = {{"achievements", Json::array()}, {"stats", Json::object()}};
  Json& ids = record["achievements"];
  for (const std::string& id : _unlocked) ids.push_back(id);
  // Built aside and moved in whole: inserting into the ordered record one key at a time looks
  // each key up among those before it.
  Json::object_t stats;
  stats.reserve(_stats.size());
  for (const auto& [name, value] : _stats) stats.emplace_back(name, value);
  record["stats"] = Json(std::move(stats));
  const std::string text = record.dump(2);
  return Bytes(text.begin(), text.end());
}

}  // namespace sprigel
