/*
 * Does the arithmetic for moving vectors, rotations and colours from a start to a goal. The
 * functions keep no state; RotateTowards builds on Angle and SlerpUnclamped, which share one
 * threshold for rotations that count as equal.
 */
#include "lib/tween_values.hpp"

#include <algorithm>
#include <cmath>

namespace sprigel::tween_math {
namespace {
constexpr float kRadToDeg = 57.29578f;
// A dot product this high means the rotations are less than about 0.16 degrees apart.
constexpr float kSameRotationDot = 0.999999f;

float Dot(TweenQuaternion a, TweenQuaternion b) {
  return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}
}  // namespace

TweenVector2 MoveTowards(TweenVector2 current, TweenVector2 target, float maxDelta) {
  const float dx = target.x - current.x;
  const float dy = target.y - current.y;
  const float sq = dx * dx + dy * dy;
  // Equal points return here, before the division by the distance. The sign test is needed because
  // squaring would make a negative step look like a long forward one.
  if (sq == 0.f || (maxDelta >= 0.f && sq <= maxDelta * maxDelta)) return target;
  const float dist = std::sqrt(sq);
  // From (0, 0) to (3, 4) the distance is 5, so a step of 2 gives (1.2, 1.6) and a step of -2
  // gives (-1.2, -1.6).
  return {current.x + dx / dist * maxDelta, current.y + dy / dist * maxDelta};
}

TweenVector3 MoveTowards(TweenVector3 current, TweenVector3 target, float maxDelta) {
  const float dx = target.x - current.x;
  const float dy = target.y - current.y;
  const float dz = target.z - current.z;
  const float sq = dx * dx + dy * dy + dz * dz;
  if (sq == 0.f || (maxDelta >= 0.f && sq <= maxDelta * maxDelta)) return target;
  const float dist = std::sqrt(sq);
  return {current.x + dx / dist * maxDelta, current.y + dy / dist * maxDelta,
          current.z + dz / dist * maxDelta};
}

float Distance(TweenVector2 a, TweenVector2 b) {
  return std::hypot(b.x - a.x, b.y - a.y);
}

float Distance(TweenVector3 a, TweenVector3 b) {
  const float dx = b.x - a.x;
  const float dy = b.y - a.y;
  const float dz = b.z - a.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

float Angle(TweenQuaternion a, TweenQuaternion b) {
  // A quaternion and its negation are the same rotation, so the sign of the dot product is
  // dropped.
  const float dot = std::fabs(Dot(a, b));
  if (dot > kSameRotationDot) return 0.f;
  // The dot product is the cosine of half the angle: 0.7071 gives 45 degrees, doubled to 90. The
  // cap keeps rounding from pushing acos out of its domain.
  return 2.f * std::acos(std::min(dot, 1.f)) * kRadToDeg;
}

TweenQuaternion SlerpUnclamped(TweenQuaternion a, TweenQuaternion b, float t) {
  float dot = Dot(a, b);
  // Take the short way round.
  if (dot < 0.f) {
    b = {-b.x, -b.y, -b.z, -b.w};
    dot = -dot;
  }
  float wa = 1.f - t;
  float wb = t;
  // Nearly equal rotations keep the linear weights, since the sine of theta would be close to zero
  // as a divisor.
  if (dot < kSameRotationDot) {
    const float theta = std::acos(std::min(dot, 1.f));
    const float s = std::sin(theta);
    wa = std::sin((1.f - t) * theta) / s;
    wb = std::sin(t * theta) / s;
  }
  TweenQuaternion q{wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w};
  const float len = std::sqrt(Dot(q, q));
  if (len > 0.f) q = {q.x / len, q.y / len, q.z / len, q.w / len};
  return q;
}

TweenQuaternion RotateTowards(TweenQuaternion from, TweenQuaternion to, float maxDegrees) {
  const float angle = Angle(from, to);
  if (angle == 0.f) return to;
  // Only the upper end is capped. With 90 degrees between the two, 30 gives a fraction of 1/3, 120
  // gives 1, and a negative value turns away from the goal.
  return SlerpUnclamped(from, to, std::min(1.f, maxDegrees / angle));
}

TweenColor Lerp(TweenColor a, TweenColor b, float t) {
  t = std::clamp(t, 0.f, 1.f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

float SquaredDifference(TweenColor a, TweenColor b) {
  const float dr = a.r - b.r;
  const float dg = a.g - b.g;
  const float db = a.b - b.b;
  const float da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da;
}

float SquaredDifference(TweenVector2 a, TweenVector2 b) {
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  return dx * dx + dy * dy;
}

}  // namespace sprigel::tween_math
