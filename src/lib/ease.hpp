#pragma once

// Easing curves: each maps the normalised time t (0 at the start, 1 at the end) to the eased fraction.
// The Back and Elastic curves leave 0..1 on the way; ExpoIn(0) is 2^-10, not 0.

#include "lib/ease_type.hpp"

namespace sprigel {

using Easer = float (*)(float);

class Ease {
 public:
  static float Linear(float t);
  static float QuadIn(float t);
  static float QuadOut(float t);
  static float QuadInOut(float t);
  static float CubeIn(float t);
  static float CubeOut(float t);
  static float CubeInOut(float t);
  static float BackIn(float t);
  static float BackOut(float t);
  static float BackInOut(float t);
  static float ExpoIn(float t);
  static float ExpoOut(float t);
  static float ExpoInOut(float t);
  static float SineIn(float t);
  static float SineOut(float t);
  static float SineInOut(float t);
  static float ElasticIn(float t);
  static float ElasticOut(float t);
  static float ElasticInOut(float t);

  // The curve of that type; Linear for a number outside 0..18.
  static Easer FromType(EaseType type);
  static Easer FromType(int type);
};

}  // namespace sprigel
