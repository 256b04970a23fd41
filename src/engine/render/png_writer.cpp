/*
 * Encodes ARGB pixels as a PNG held in memory. WritePng decides whether alpha is needed, has
 * FilteredRows lay out the bytes, deflates them with zlib and wraps the result in chunks through
 * PutChunk. Bad sizes and a failed compression both give an empty vector, so callers test for
 * that.
 */
#include "engine/render/png_writer.hpp"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>

namespace sprigel::engine {

namespace {

// Highest byte first, as PNG stores its numbers: 256 becomes 0, 0, 1, 0.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// A chunk: its length, its type, its data and the CRC of type and data.
void PutChunk(std::vector<std::uint8_t>& out, const char (&type)[5], std::span<const std::uint8_t> data) {
  PutU32(out, static_cast<std::uint32_t>(data.size()));
  // Kept as an index because the inserts below may move the storage. It is taken after the length,
  // which the CRC leaves out.
  const std::size_t from = out.size();
  // Four letters only; the fifth element is the string's terminating zero.
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  const uLong crc = crc32(crc32(0L, Z_NULL, 0), out.data() + from, static_cast<uInt>(out.size() - from));
  PutU32(out, static_cast<std::uint32_t>(crc));
}

// The rows as PNG wants them before deflating: a filter byte, then each pixel's channels less the
// left neighbour's ("Sub").
std::vector<std::uint8_t> FilteredRows(std::span<const std::uint32_t> argb, int width, int height,
                                       int channels) {
  const std::size_t rowBytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(channels) + 1;
  std::vector<std::uint8_t> rows(rowBytes * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    std::uint8_t* row = rows.data() + rowBytes * static_cast<std::size_t>(y);
    *row++ = 1;
    // Starts at zero on each row, as the Sub filter takes the pixel before the first one as 0.
    std::array<std::uint8_t, 4> left{};
    const std::uint32_t* pixels = argb.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    for (int x = 0; x < width; ++x) {
      const std::uint32_t p = pixels[x];
      const std::array<std::uint8_t, 4> now{static_cast<std::uint8_t>(p >> 16),
                                            static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p),
                                            static_cast<std::uint8_t>(p >> 24)};
      // Alpha is last in the array, so 3 channels simply leave it out. Differences wrap at 256: 4
      // after 250 is stored as 10, and a reader gets 250 + 10 = 260, which is 4 again.
      for (int c = 0; c < channels; ++c) {
        const auto i = static_cast<std::size_t>(c);
        *row++ = static_cast<std::uint8_t>(now[i] - left[i]);
      }
      left = now;
    }
  }
  return rows;
}

}  // namespace

std::vector<std::uint8_t> WritePng(std::span<const std::uint32_t> argb, int width, int height) {
  // A longer span is accepted; only its first width × height pixels are written as rows.
  if (width <= 0 || height <= 0 ||
      argb.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    return {};
  const bool opaque =
      std::all_of(argb.begin(), argb.end(), [](std::uint32_t p) { return (p >> 24) == 0xFF; });
  const int channels = opaque ? 3 : 4;
  const std::vector<std::uint8_t> rows = FilteredRows(argb, width, height, channels);
  // Keeps the size within zlib's uLong, with headroom for compressBound, which returns more than
  // it is given.
  if (rows.size() > std::numeric_limits<uLong>::max() / 2) return {};

  // Goes in as the room available and comes back as the bytes used, hence the resize after
  // compressing.
  uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
  std::vector<std::uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()), Z_BEST_SPEED) !=
      Z_OK)
    return {};
  packed.resize(packedSize);

  std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // The 64 covers the signature (8), three chunk frames of 12 and the header's 13 bytes, 57 in
  // all.
  out.reserve(packed.size() + 64);
  std::vector<std::uint8_t> header;
  PutU32(header, static_cast<std::uint32_t>(width));
  PutU32(header, static_cast<std::uint32_t>(height));
  // 8 bits, colour type 2 (RGB) or 6 (RGBA), deflate, adaptive filters, no interlace.
  header.insert(header.end(), {8, static_cast<std::uint8_t>(opaque ? 2 : 6), 0, 0, 0});
  PutChunk(out, "IHDR", header);
  PutChunk(out, "IDAT", packed);
  PutChunk(out, "IEND", {});
  return out;
}

}  // namespace sprigel::engine
