#pragma once

// A new empty folder under the system's temporary folder, for one benchmark's saves.

#include <filesystem>
#include <random>
#include <string>

namespace sprigel::bench {

inline std::filesystem::path FreshFolder() {
  std::random_device rd;
  std::filesystem::path path = std::filesystem::temp_directory_path() /
                               ("sprigel-bench-" + std::to_string(rd()) + std::to_string(rd()));
  std::filesystem::create_directories(path);
  return path;
}

}  // namespace sprigel::bench
