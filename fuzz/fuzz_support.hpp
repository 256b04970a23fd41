#pragma once

// What the loaders' fuzz targets share: the input as text, as a file for the loaders that read one,
// and the check that what a record prints reads back into the same record.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>

namespace sprigel::fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The input as a regular file in memory, for the loaders that take a path.
class MemoryFile {
 public:
  MemoryFile(const std::uint8_t* data, std::size_t size) : _fd(memfd_create("fuzz-input", 0)) {
    if (_fd < 0) std::abort();
    for (std::size_t done = 0; done < size;) {
      const ssize_t n = write(_fd, data + done, size - done);
      if (n <= 0) std::abort();
      done += static_cast<std::size_t>(n);
    }
  }
  ~MemoryFile() { close(_fd); }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;

  std::filesystem::path path() const { return "/proc/self/fd/" + std::to_string(_fd); }

 private:
  int _fd;
};

// A record loaded from `text` prints a text that loads into a record printing the same text.
template <typename Record>
void CheckRoundTrip(std::string_view text) {
  const std::string first = Record(text).ToJsonString();
  const std::string second = Record(first).ToJsonString();
  if (first != second) std::abort();
}

}  // namespace sprigel::fuzz
