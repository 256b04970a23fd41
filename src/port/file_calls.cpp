/*
 * Passes each call straight to the POSIX function, leaving its result and errno for the caller to
 * judge, and offers one shared instance made on first use.
 */
#include "port/file_calls.hpp"

#include <fcntl.h>
#include <unistd.h>

namespace sprigel {

int FileCalls::Open(const char* path, int flags, mode_t mode) const {
  return ::open(path, flags, mode);
}

ssize_t FileCalls::Read(int fd, void* buffer, std::size_t size) const {
  return ::read(fd, buffer, size);
}

ssize_t FileCalls::Write(int fd, const void* buffer, std::size_t size) const {
  return ::write(fd, buffer, size);
}

const FileCalls& FileCalls::System() {
  static const FileCalls calls;
  return calls;
}

}  // namespace sprigel
