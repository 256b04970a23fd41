/*
 * Holds the curves as plain functions in a table indexed by the Ease value. EaseCurve hands out
 * the function pointer, which a tween can store and call without another lookup, while Evaluate
 * clamps the time first.
 */
#include "engine/tween/easing.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

namespace sprigel::engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

float Linear(float t) {
  return t;
}
float InQuad(float t) {
  return t * t;
}
float OutQuad(float t) {
  return t * (2.0f - t);
}
float InOutQuad(float t) {
  // The halves meet at 0.5: the second gives 1 - 2 * 0.25 there.
  return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
}
float InCubic(float t) {
  return t * t * t;
}
float OutCubic(float t) {
  const float u = 1.0f - t;
  return 1.0f - u * u * u;
}
float InOutCubic(float t) {
  if (t < 0.5f) return 4.0f * t * t * t;
  const float u = 1.0f - t;
  return 1.0f - 4.0f * u * u * u;
}
// The plain 2^(10(t-1)) curve does not reach 0 at t = 0; the ends are pinned.
float InExpo(float t) {
  return t <= 0.0f ? 0.0f : (t >= 1.0f ? 1.0f : std::exp2(10.0f * (t - 1.0f)));
}
float OutExpo(float t) {
  return t >= 1.0f ? 1.0f : (t <= 0.0f ? 0.0f : 1.0f - std::exp2(-10.0f * t));
}
float InOutExpo(float t) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  // Unpinned, this half would start at 0.5 * 2^-10 rather than 0; at t = 0.5 both halves give 0.5.
  if (t < 0.5f) return 0.5f * std::exp2(20.0f * t - 10.0f);
  return 1.0f - 0.5f * std::exp2(-20.0f * t + 10.0f);
}
float InBack(float t) {
  // Negative until t passes kBack / (kBack + 1), about 0.63, which is the pull back before the
  // move.
  return t * t * ((kBack + 1.0f) * t - kBack);
}
float OutBack(float t) {
  const float u = t - 1.0f;
  return 1.0f + u * u * ((kBack + 1.0f) * u + kBack);
}
float InOutBack(float t) {
  if (t < 0.5f) {
    const float u = 2.0f * t;
    return 0.5f * u * u * ((kBackInOut + 1.0f) * u - kBackInOut);
  }
  // u runs from -1 to 0 here; at -1 the product is -1, so the result is 0.5 * (-1 + 2) = 0.5 and
  // joins the first half.
  const float u = 2.0f * t - 2.0f;
  return 0.5f * (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f);
}
float InSine(float t) {
  // The end is pinned because kPi is rounded, so the cosine need not come out as exactly 0.
  return t >= 1.0f ? 1.0f : 1.0f - std::cos(t * kPi * 0.5f);
}
float OutSine(float t) {
  return t >= 1.0f ? 1.0f : std::sin(t * kPi * 0.5f);
}
float InOutSine(float t) {
  return t >= 1.0f ? 1.0f : 0.5f * (1.0f - std::cos(kPi * t));
}

// The order must match the Ease enum, whose values index this table.
constexpr EaseFunction kCurves[] = {Linear,     InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
                                    InOutCubic, InExpo, OutExpo, InOutExpo, InBack,  OutBack,
                                    InOutBack,  InSine, OutSine, InOutSine};

}  // namespace

EaseFunction EaseCurve(Ease ease) {
  // A negative value turns into a huge index, so the single bound check catches it too.
  const auto index = static_cast<std::size_t>(ease);
  return index < std::size(kCurves) ? kCurves[index] : Linear;
}

float Evaluate(Ease ease, float t) {
  return EaseCurve(ease)(std::clamp(t, 0.0f, 1.0f));
}

}  // namespace sprigel::engine
