#pragma once

// zlib (RFC 1950) compression of texts for the save envelope.

#include "port/task_result.hpp"

#include <stdexcept>
#include <string>
#include <string_view>

namespace sprigel {

// Raised for bytes that are not a whole zlib stream.
class ZlibError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class CompressString {
 public:
  static std::string ZipString(std::string_view text);
  static Bytes ZipStringToBytes(std::string_view text);
  // Raise Base64Error or ZlibError for input that is not Base64 or not a zlib stream, and
  // ZlibError for a stream that inflates to more than `maxBytes`.
  static std::string UnZipString(std::string_view text, std::size_t maxBytes = kMaxInflatedBytes);
  static std::string UnZipStringFromBytes(const Bytes& bytes, std::size_t maxBytes = kMaxInflatedBytes);

  static constexpr std::size_t kInflateStep = 4096;
  // What a stream may inflate to at most. The longest lives of a 104-life soak end with a record of
  // 39 KB (the game record holds about 4 KB): a hundred times that.
  static constexpr std::size_t kMaxInflatedBytes = 4u << 20;
};

}  // namespace sprigel
