#pragma once

// The value kinds a tween animates, kept free of any engine type so that any object can be a target.

namespace sprigel {

struct TweenVector2 {
  float x = 0.f;
  float y = 0.f;
  friend bool operator==(const TweenVector2&, const TweenVector2&) = default;
};

struct TweenVector3 {
  float x = 0.f;
  float y = 0.f;
  float z = 0.f;
  friend bool operator==(const TweenVector3&, const TweenVector3&) = default;
};

// A unit rotation (x, y, z, w), identity (0, 0, 0, 1).
struct TweenQuaternion {
  float x = 0.f;
  float y = 0.f;
  float z = 0.f;
  float w = 1.f;
  friend bool operator==(const TweenQuaternion&, const TweenQuaternion&) = default;
};

// A colour with channels 0..1; white when not given.
struct TweenColor {
  float r = 1.f;
  float g = 1.f;
  float b = 1.f;
  float a = 1.f;
  friend bool operator==(const TweenColor&, const TweenColor&) = default;
};

namespace tween_math {

// `current` moved toward `target` by `maxDelta`; exactly the target once the step covers the whole distance,
// away from it for a negative step.
TweenVector2 MoveTowards(TweenVector2 current, TweenVector2 target, float maxDelta);
TweenVector3 MoveTowards(TweenVector3 current, TweenVector3 target, float maxDelta);
float Distance(TweenVector2 a, TweenVector2 b);
float Distance(TweenVector3 a, TweenVector3 b);

// The angle in degrees between two rotations; 0 when they coincide (|dot| above 0.999999).
float Angle(TweenQuaternion a, TweenQuaternion b);
// Spherical interpolation with the fraction not clamped (negative or above 1 extrapolates).
TweenQuaternion SlerpUnclamped(TweenQuaternion a, TweenQuaternion b, float t);
// `from` turned toward `to` by at most `maxDegrees`; `to` when the two coincide.
TweenQuaternion RotateTowards(TweenQuaternion from, TweenQuaternion to, float maxDegrees);

// Each channel from a to b with t clamped to 0..1.
TweenColor Lerp(TweenColor a, TweenColor b, float t);
// Sum of the squared channel differences.
float SquaredDifference(TweenColor a, TweenColor b);
float SquaredDifference(TweenVector2 a, TweenVector2 b);

}  // namespace tween_math
}  // namespace sprigel
