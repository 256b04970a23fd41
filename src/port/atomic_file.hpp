#pragma once

// Replacing a file so that a crash leaves either the old or the new contents, never a mix.

#include "port/port_enums.hpp"
#include "port/task_result.hpp"

#include <filesystem>
#include <string>

namespace sprigel {

// Suffix of the temporary file written beside the target; listings skip such files.
inline constexpr const char* kTemporarySuffix = ".sprigel-tmp";

struct FileWriteError {
  ::sprigel::ErrorCode code = ::sprigel::ErrorCode::NONE;
  std::string message;  // empty on success
  bool ok() const { return message.empty(); }
};

// Writes `data` to a temporary file beside `target`, flushes it to disk, renames it over
// `target` and flushes the folder.
FileWriteError WriteFileAtomically(const std::filesystem::path& target, const Bytes& data);

// The error code of a failed file-system call with `errno`-style value `error`.
::sprigel::ErrorCode ErrorCodeFromErrno(int error);

}  // namespace sprigel
