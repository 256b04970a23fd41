#pragma once

// Reading a whole file into memory.

#include <filesystem>
#include <optional>
#include <string>

namespace sprigel {

// The file's bytes, or nothing when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace sprigel
