#pragma once

#include "engine/assets/atlas.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace sprigel::engine {

// Atlases kept on disk between runs, one file per content key ("atlas-<key>.bin" in the folder given).
// A file that is missing, cut short, altered or made for other content reads as a miss, never a crash;
// storing replaces it. The few files used most recently are kept (the art and the control pictures at
// the scales of the last few window sizes), older ones removed.
class AtlasCache {
 public:
  explicit AtlasCache(std::filesystem::path folder, std::size_t keep = 8)
      : folder_(std::move(folder)), keep_(keep) {}

  std::optional<Atlas> Load(std::uint64_t key) const;
  // Written to a temporary file and renamed, so a crash never leaves half a file under the key's name.
  bool Store(const Atlas& atlas) const;

  std::filesystem::path PathFor(std::uint64_t key) const;
  const std::filesystem::path& folder() const { return folder_; }

 private:
  void Prune() const;

  std::filesystem::path folder_;
  std::size_t keep_;
};

}  // namespace sprigel::engine
