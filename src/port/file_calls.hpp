#pragma once

// The system calls that the save folder's file work goes through. The game uses the system's own;
// a test stands in one that fails a chosen call the way a device or a permission would.

#include <cstddef>
#include <sys/types.h>

namespace sprigel {

class FileCalls {
 public:
  virtual ~FileCalls() = default;

  // As open(2), read(2) and write(2): -1 with errno set on failure.
  virtual int Open(const char* path, int flags, mode_t mode) const;
  virtual ssize_t Read(int fd, void* buffer, std::size_t size) const;
  virtual ssize_t Write(int fd, const void* buffer, std::size_t size) const;

  // The system's own calls.
  static const FileCalls& System();
};

}  // namespace sprigel
