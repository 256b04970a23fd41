/*
 * Reads a file in binary mode, chunk by chunk, so its size need not be known beforehand.
 */
#include "port/file_reading.hpp"

#include <array>
#include <fstream>

namespace sprigel {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string out;
  std::array<char, 16384> chunk{};
  while (in) {
    in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    // The last read usually falls short, so only gcount() bytes count: 20000 bytes arrive as 16384
    // and 3616.
    out.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
  }
  if (in.bad()) return std::nullopt;
  return out;
}

}  // namespace sprigel
