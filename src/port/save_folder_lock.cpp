/*
 * Takes an exclusive flock on the folder itself, without waiting, and keeps the descriptor open
 * for as long as the lock is wanted. The system drops the lock with the descriptor, so a crashed
 * game leaves nothing locked.
 */
#include "port/save_folder_lock.hpp"

#include <spdlog/spdlog.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace sprigel {

SaveFolderLock::SaveFolderLock(const std::filesystem::path& folder) {
  // O_CLOEXEC keeps a program started by the game from inheriting the descriptor, and with it the
  // lock.
  fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) {
    spdlog::warn("[SaveFolderLock] Cannot open {} to lock it: {}", folder.string(), std::strerror(errno));
    return;
  }
  if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
    state_ = SaveFolderLockState::Held;
    return;
  }
  // Copied at once, since later calls may overwrite errno.
  const int error = errno;
  if (error == EWOULDBLOCK) {
    state_ = SaveFolderLockState::InUse;
  } else {
    spdlog::warn("[SaveFolderLock] Cannot lock {}: {}", folder.string(), std::strerror(error));
  }
  Release();
}

SaveFolderLock::~SaveFolderLock() {
  Release();
}

// The -1 left behind makes the source's destructor close nothing, so the lock has one owner.
SaveFolderLock::SaveFolderLock(SaveFolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), state_(other.state_) {}

SaveFolderLock& SaveFolderLock::operator=(SaveFolderLock&& other) noexcept {
  if (this != &other) {
    Release();
    fd_ = std::exchange(other.fd_, -1);
    state_ = other.state_;
  }
  return *this;
}

void SaveFolderLock::Release() {
  if (fd_ >= 0) ::close(fd_);  // closing drops the lock
  fd_ = -1;
}

}  // namespace sprigel
