#pragma once

// A screen resolution as the display reports it.

#include <cstdint>

namespace sprigel {

struct Resolution {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t refreshRate = 0;  // Hz

  friend bool operator==(const Resolution&, const Resolution&) = default;
};

}  // namespace sprigel
