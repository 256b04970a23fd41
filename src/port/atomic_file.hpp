#pragma once

// Replacing a file so that a crash leaves either the old or the new contents, never a mix.

#include "port/file_calls.hpp"
#include "port/port_enums.hpp"
#include "port/task_result.hpp"

#include <filesystem>
#include <string>
#include <string_view>

namespace sprigel {

// Every temporary file ends so; listings skip such files and start-up clears them.
inline constexpr const char* kTemporarySuffix = ".sprigel-tmp";
// Whether a file name is one of our temporary files.
bool IsTemporaryName(std::string_view name);

struct FileWriteError {
  ::sprigel::ErrorCode code = ::sprigel::ErrorCode::NONE;
  int error = 0;        // errno of the failed call
  std::string message;  // the call, the path and the system's text; empty on success
  bool ok() const { return message.empty(); }
};

// Writes `data` to a new temporary file beside `target` (created exclusively, never through a
// link, under a name no one can guess), flushes it to disk, renames it over `target` and flushes
// the folder.
FileWriteError WriteFileAtomically(const std::filesystem::path& target, const Bytes& data,
                                   const FileCalls& calls = FileCalls::System());

// Removes the temporary files of ours (the regular files and links ending in kTemporarySuffix)
// under `folder`, its subfolders included; the number removed. Links are removed, never followed.
int RemoveStrayTemporaries(const std::filesystem::path& folder);

// The error code of a failed file-system call with `errno` value `error`.
::sprigel::ErrorCode ErrorCodeFromErrno(int error);

}  // namespace sprigel
