#pragma once

#include <cstdint>

namespace sprigel {

// A colour of four 8-bit channels.
struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;
  friend bool operator==(const Color32&, const Color32&) = default;
};

}  // namespace sprigel
