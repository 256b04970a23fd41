#pragma once

// The easing curves by number, as callers and scene settings name them.

#include "lib/enum_traits.hpp"

namespace sprigel {

#define SPRIGEL_EASE_TYPE(X)                                                                         \
  X(Linear, 0)                                                                                       \
  X(QuadIn, 1) X(QuadOut, 2) X(QuadInOut, 3) X(CubeIn, 4) X(CubeOut, 5) X(CubeInOut, 6) X(BackIn, 7) \
      X(BackOut, 8) X(BackInOut, 9) X(ExpoIn, 10) X(ExpoOut, 11) X(ExpoInOut, 12) X(SineIn, 13)      \
          X(SineOut, 14) X(SineInOut, 15) X(ElasticIn, 16) X(ElasticOut, 17) X(ElasticInOut, 18)
SPRIGEL_ENUM(EaseType, SPRIGEL_EASE_TYPE)

}  // namespace sprigel
