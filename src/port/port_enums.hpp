#pragma once

// States of the port's task machine and the error codes a task result carries.

#include "lib/enum_traits.hpp"

namespace sprigel {

#define SPRIGEL_THREAD_STATE(X) \
  X(NONE, 0) X(Idle, 1) X(BeginStart, 2) X(Working, 3) X(BeginCompleted, 4) X(Completed, 5)
SPRIGEL_ENUM(ThreadState, SPRIGEL_THREAD_STATE)

#define SPRIGEL_ERROR_CODE(X) \
  X(NONE, 0)                  \
  X(FS_CORRUPTED, 1)          \
  X(FS_NO_SPACE, 2)           \
  X(FS_EXCEPTION, 3) X(FS_BUSY, 4) X(FS_UNHANDLED_ERROR, 5) X(FS_FILE_NOT_FOUND, 6) X(INVALID_USER, 7)
SPRIGEL_ENUM(ErrorCode, SPRIGEL_ERROR_CODE)

// Whether a port has a save folder it may use.
enum class SaveFolderState {
  Mounted,
  NoHomeFolder,  // no user folder is known (no HOME): nothing is written anywhere
  InUse,         // another copy of the game holds the folder: nothing is written there
};

}  // namespace sprigel
