/*
 * Replaces a file by writing a randomly named sibling, flushing it and renaming it over the
 * target, so the old contents stay in place until the rename. A failure up to that point removes
 * the sibling and comes back as an error code with a message. A sibling left by a crash is
 * recognised later by its suffix and cleared by the clean-up walk.
 */
#include "port/atomic_file.hpp"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <random>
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
  return FileWriteError{ErrorCodeFromErrno(error), error, message};
}

// Four draws give 16 low bits each, cut into four hex digits, so a tag has 16 characters.
std::string RandomTag() {
  static constexpr char kHex[] = "0123456789abcdef";
  std::random_device device;
  std::string tag;
  for (int i = 0; i < 4; ++i) {
    std::uint32_t bits = device();
    for (int j = 0; j < 4; ++j, bits >>= 4) tag.push_back(kHex[bits & 0xF]);
  }
  return tag;
}

// A new temporary file beside `target`, open for writing; -1 with errno set when none can be made.
int CreateTemporary(const std::string& target, const FileCalls& calls, std::string& pathOut) {
  constexpr int kAttempts = 8;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    pathOut = target + "." + RandomTag() + kTemporarySuffix;
    const int fd = calls.Open(pathOut.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    // Only a name clash is worth another tag; other errors return at once with errno intact for
    // the caller.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

bool IsTemporaryName(std::string_view name) {
  return name.ends_with(kTemporarySuffix);
}

::sprigel::ErrorCode ErrorCodeFromErrno(int error) {
  switch (error) {
    case 0:
      return ErrorCode::NONE;
    case ENOSPC:
    case EDQUOT:
      return ErrorCode::FS_NO_SPACE;
    case ENOENT:
    case ENOTDIR:
    case ELOOP:
    case EEXIST:
    case ENAMETOOLONG:
      return ErrorCode::FS_FILE_NOT_FOUND;  // the folder or a file in the way is not what it must be
    case EBUSY:
    case ETXTBSY:
    case EAGAIN:
    case EINTR:
      return ErrorCode::FS_BUSY;
    case EACCES:
    case EPERM:
    case EROFS:
    case EIO:
    case EISDIR:
    case EFBIG:
    case EMFILE:
    case ENFILE:
      return ErrorCode::FS_EXCEPTION;
    default:
      return ErrorCode::FS_UNHANDLED_ERROR;
  }
}

FileWriteError WriteFileAtomically(const std::filesystem::path& target, const Bytes& data,
                                   const FileCalls& calls) {
  const std::string finalPath = target.string();
  std::string tempPath;
  const int fd = CreateTemporary(finalPath, calls, tempPath);
  if (fd < 0) return Failure("open", tempPath, errno);

  // Callers pass errno as an argument, so it is saved before close and unlink can change it.
  // `open` is false once close has been tried, because the descriptor number may by then belong to
  // another file.
  auto fail = [&](const char* what, int error, bool open) {
    if (open) ::close(fd);
    ::unlink(tempPath.c_str());
    return Failure(what, tempPath, error);
  };
  std::size_t written = 0;
  // A write may take fewer bytes than asked: if 4096 of 10000 go out, the next call starts at 4096
  // with 5904 left. Empty data skips the loop and yields an empty file.
  while (written < data.size()) {
    const ssize_t n = calls.Write(fd, data.data() + written, data.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail("write", errno, true);
    }
    written += static_cast<std::size_t>(n);
  }
  // Must come before the rename, or a crash could leave the target's name on contents that never
  // reached the disk.
  if (::fsync(fd) != 0) return fail("fsync", errno, true);
  if (::close(fd) != 0) return fail("close", errno, false);
  if (::rename(tempPath.c_str(), finalPath.c_str()) != 0) return fail("rename", errno, false);
  // Make the rename itself durable.
  const std::filesystem::path parent = target.parent_path();
  const std::filesystem::path folder = parent.empty() ? std::filesystem::path(".") : parent;
  const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return {};
}

int RemoveStrayTemporaries(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  int removed = 0;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::file_status status = it->symlink_status(ec);
    if (ec) break;
    if (!fs::is_regular_file(status) && !fs::is_symlink(status)) continue;
    if (!IsTemporaryName(it->path().filename().string())) continue;
    // Kept apart from `ec` so that one file that cannot be removed does not end the walk.
    std::error_code removeError;
    if (fs::remove(it->path(), removeError)) ++removed;
  }
  return removed;
}

}  // namespace sprigel
