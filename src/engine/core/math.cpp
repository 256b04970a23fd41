/*
 * Holds the out-of-line maths: angle wrapping, clamped interpolation and the affine inverse.
 */
#include "engine/core/math.hpp"

#include <algorithm>

namespace sprigel::engine {

float Quaternion::ZDegrees() const { return NormalizeDegrees(2.0f * std::atan2(z, w) * kRad2Deg); }

Affine2 Affine2::Inverse() const {
  const float det = a * d - b * c;
  // A map that flattens the plane has no inverse; the identity is returned instead.
  if (std::fabs(det) < 1e-12f) return {};
  const float inv = 1.0f / det;
  Affine2 r{d * inv, -b * inv, -c * inv, a * inv, 0.0f, 0.0f};
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

float NormalizeDegrees(float degrees) {
  float r = std::fmod(degrees, 360.0f);
  if (r < 0.0f) r += 360.0f;
  // A tiny negative remainder plus 360 can round to exactly 360, which must become 0.
  if (r >= 360.0f) r -= 360.0f;
  return r;
}

}  // namespace sprigel::engine
