/*
 * Loads a regular file into memory under a byte cap. ReadRegularFile opens the path, checks type
 * and size on the open descriptor, so that what was checked is what gets read, then collects
 * chunks until end of file. ReadWholeFile reduces its outcome to the bytes or nothing.
 */
#include "port/file_reading.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sprigel {

namespace {

// Closes the descriptor on every return path of ReadRegularFile. Copying is off because two owners
// would close the same number twice.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

FileRead Outcome(FileReadOutcome outcome, int error = 0) {
  FileRead read;
  read.outcome = outcome;
  read.error = error;
  return read;
}

}  // namespace

FileRead ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes, const FileCalls& calls) {
  // Without O_NONBLOCK a pipe in the file's place would hold the open until a writer comes.
  const FileDescriptor fd(calls.Open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0));
  if (fd.get() < 0) {
    const int error = errno;
    if (error == ENOENT) return Outcome(FileReadOutcome::Missing);
    return Outcome(FileReadOutcome::Failed, error);
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return Outcome(FileReadOutcome::Failed, errno);
  if (!S_ISREG(info.st_mode)) return Outcome(FileReadOutcome::NotAFile);
  if (info.st_size < 0 || static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
    return Outcome(FileReadOutcome::TooLarge);
  }
  // The size from fstat only sets the reserve; the loop relies on what the reads return, since the
  // file may shrink or grow meanwhile.
  FileRead read = Outcome(FileReadOutcome::Read);
  read.bytes.reserve(static_cast<std::size_t>(info.st_size));
  std::array<char, 16384> chunk{};
  for (;;) {
    // The file may grow while it is read: one byte past the cap is enough to know.
    const std::size_t room = std::min(chunk.size(), maxBytes + 1 - read.bytes.size());
    // With maxBytes 20000 the first request is for 16384 bytes; if it is filled, the next asks for
    // at most 3617, and a total of 20001 gives TooLarge.
    const ssize_t n = calls.Read(fd.get(), chunk.data(), room);
    if (n < 0) {
      // A signal interrupted the read before any byte came, so the same request is repeated.
      if (errno == EINTR) continue;
      return Outcome(FileReadOutcome::Failed, errno);
    }
    if (n == 0) break;
    read.bytes.append(chunk.data(), static_cast<std::size_t>(n));
    if (read.bytes.size() > maxBytes) return Outcome(FileReadOutcome::TooLarge);
  }
  return read;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes) {
  FileRead read = ReadRegularFile(path, maxBytes);
  if (read.outcome != FileReadOutcome::Read) return std::nullopt;
  return std::move(read.bytes);
}

}  // namespace sprigel
