#pragma once

// Reading a whole file into memory: only regular files, opened without blocking (a pipe or a
// device in a file's place is refused, never waited on), and never more than a cap.

#include "port/file_calls.hpp"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace sprigel {

// What any file the game reads whole may hold at most, unless a smaller cap is asked for.
inline constexpr std::size_t kMaxReadBytes = 64u << 20;

enum class FileReadOutcome {
  Read,      // `bytes` holds the whole file
  Missing,   // no such file
  NotAFile,  // a folder, pipe, device or socket stands in its place
  TooLarge,  // larger than the cap
  Failed,    // the system refused to open or read it (`error`)
};

struct FileRead {
  FileReadOutcome outcome = FileReadOutcome::Failed;
  std::string bytes;
  int error = 0;  // errno of a Failed read
};

FileRead ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes,
                         const FileCalls& calls = FileCalls::System());

// The file's bytes, or nothing when it is missing, not a regular file, larger than `maxBytes` or
// cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path,
                                         std::size_t maxBytes = kMaxReadBytes);

}  // namespace sprigel
