#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace sprigel::engine {

// 64-bit FNV-1a, used to key cached art by content. Not for security.
class ContentHash {
 public:
  ContentHash& Add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
      value_ ^= bytes[i];
      value_ *= 0x100000001b3ULL;
    }
    return *this;
  }
  ContentHash& Add(std::string_view text) {
    Add(text.data(), text.size());
    const char separator = '\0';
    return Add(&separator, 1);  // so that "ab"+"c" differs from "a"+"bc"
  }
  template <typename T>
  ContentHash& AddValue(const T& value) {
    return Add(&value, sizeof(value));
  }
  std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

// A fast checksum of large buffers (pixel pages): eight bytes at a time.
std::uint64_t BufferChecksum(const void* data, std::size_t size, std::uint64_t seed = 0);

}  // namespace sprigel::engine
