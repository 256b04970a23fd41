/*
 * Replaces a file so that readers find either the old content or the complete new one. The data
 * goes to a temporary file beside the target, is flushed and closed, and only then is renamed over
 * the target. A failure up to the rename removes the temporary file and leaves the target as it
 * was.
 */
#include "port/atomic_file.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sprigel {

namespace {

FileWriteError Failure(const char* what, const std::string& path, int error) {
  std::string message = what;
  message += ' ';
  message += path;
  message += ": ";
  message += std::strerror(error);
  return FileWriteError{ErrorCodeFromErrno(error), message};
}

}  // namespace

::sprigel::ErrorCode ErrorCodeFromErrno(int error) {
  // A full disk and an exhausted quota share one code; other errors give NONE and are described
  // only by the message.
  if (error == ENOSPC || error == EDQUOT) return ErrorCode::FS_NO_SPACE;
  return ErrorCode::NONE;
}

FileWriteError WriteFileAtomically(const std::filesystem::path& target, const Bytes& data) {
  const std::string finalPath = target.string();
  const std::string tempPath = finalPath + kTemporarySuffix;
  const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Failure("open", tempPath, errno);

  std::size_t written = 0;
  // One write may accept only part of the data, so the loop continues from the offset reached.
  // Empty data skips it and gives an empty file.
  while (written < data.size()) {
    const ssize_t n = ::write(fd, data.data() + written, data.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      // Saved first, because close and unlink may overwrite errno.
      const int error = errno;
      ::close(fd);
      ::unlink(tempPath.c_str());
      return Failure("write", tempPath, error);
    }
    written += static_cast<std::size_t>(n);
  }
  // The data must reach the disk before the rename, or a crash could leave the final name on
  // incomplete content.
  if (::fsync(fd) != 0) {
    const int error = errno;
    ::close(fd);
    ::unlink(tempPath.c_str());
    return Failure("fsync", tempPath, error);
  }
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(tempPath.c_str());
    return Failure("close", tempPath, error);
  }
  if (::rename(tempPath.c_str(), finalPath.c_str()) != 0) {
    const int error = errno;
    ::unlink(tempPath.c_str());
    return Failure("rename", tempPath, error);
  }
  // Make the rename itself durable.
  const std::filesystem::path parent = target.parent_path();
  // A bare file name has no parent, so the current folder is used.
  const std::filesystem::path folder = parent.empty() ? std::filesystem::path(".") : parent;
  const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return {};
}

}  // namespace sprigel
