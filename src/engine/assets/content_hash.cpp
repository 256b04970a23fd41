/*
 * Computes a checksum that can be chained by passing one result as the next seed.
 */
#include "content_hash.hpp"

#include <cstring>

namespace sprigel::engine {

std::uint64_t BufferChecksum(const void* data, std::size_t size, std::uint64_t seed) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  // Mixing in the size makes buffers that differ only in trailing zero bytes start from different
  // states.
  std::uint64_t h = seed ^ (size * 0x9e3779b97f4a7c15ULL);
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes + i, 8);
    h ^= word * 0xff51afd7ed558ccdULL;
    h = (h << 31) | (h >> 33);
    h *= 0xc4ceb9fe1a85ec53ULL;
  }
  for (; i < size; ++i) {
    h ^= bytes[i];
    h *= 0x100000001b3ULL;
  }
  h ^= h >> 33;
  return h;
}

}  // namespace sprigel::engine
