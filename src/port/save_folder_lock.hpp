#pragma once

// An advisory lock on the save folder, held while the game runs, so that a second copy of the game
// on the same folder notices the first instead of writing over its progress.

#include <filesystem>

namespace sprigel {

enum class SaveFolderLockState {
  Held,         // this process holds the lock
  InUse,        // another process holds it
  Unsupported,  // the folder cannot be locked (a file system without locks): the game goes on
};

class SaveFolderLock {
 public:
  SaveFolderLock() = default;
  explicit SaveFolderLock(const std::filesystem::path& folder);
  ~SaveFolderLock();
  SaveFolderLock(SaveFolderLock&& other) noexcept;
  SaveFolderLock& operator=(SaveFolderLock&& other) noexcept;
  SaveFolderLock(const SaveFolderLock&) = delete;
  SaveFolderLock& operator=(const SaveFolderLock&) = delete;

  SaveFolderLockState state() const { return state_; }

 private:
  void Release();

  int fd_ = -1;
  SaveFolderLockState state_ = SaveFolderLockState::Unsupported;
};

}  // namespace sprigel
