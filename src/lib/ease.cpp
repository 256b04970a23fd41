/*
 * Computes the easing curves and picks one by number. Most Out curves are the In curve turned
 * around, 1 - In(1 - t), and most InOut curves join the two through one template. No curve clamps
 * t, so callers keep it within 0..1.
 */
#include "lib/ease.hpp"

#include <array>
#include <cmath>

namespace sprigel {
namespace {

// Single-precision pi, as the curves were tuned with.
constexpr float kPi = 3.14159265f;
constexpr float kHalfPi = 1.5707964f;

// The in/out form shared by the InOut curves: the first half eases in, the second half eases out.
template <Easer In, Easer Out>
float InOut(float t) {
  // Both halves meet at 0.5. QuadInOut gives 0.25 / 2 = 0.125 at t = 0.25 and 0.75 / 2 + 0.5 =
  // 0.875 at t = 0.75.
  if (t <= 0.5f) return In(2.f * t) / 2.f;
  return Out(2.f * t - 1.f) / 2.f + 0.5f;
}

}  // namespace

float Ease::Linear(float t) {
  return t;
}
float Ease::QuadIn(float t) {
  return t * t;
}
float Ease::QuadOut(float t) {
  return 1.f - QuadIn(1.f - t);
}
float Ease::QuadInOut(float t) {
  return InOut<QuadIn, QuadOut>(t);
}
float Ease::CubeIn(float t) {
  return t * t * t;
}
float Ease::CubeOut(float t) {
  return 1.f - CubeIn(1.f - t);
}
float Ease::CubeInOut(float t) {
  return InOut<CubeIn, CubeOut>(t);
}
float Ease::BackIn(float t) {
  // The two factors differ by 1, so the curve ends at 1. It is negative until t is about 0.63, for
  // example -0.088 at t = 0.5.
  return t * t * (2.70158f * t - 1.70158f);
}
float Ease::BackOut(float t) {
  return 1.f - BackIn(1.f - t);
}
float Ease::BackInOut(float t) {
  return InOut<BackIn, BackOut>(t);
}
float Ease::ExpoIn(float t) {
  return std::pow(2.f, 10.f * (t - 1.f));
}
float Ease::ExpoOut(float t) {
  // Ends at 1 - 2^-10, just short of 1.
  return 1.f - ExpoIn(1.f - t);
}
float Ease::ExpoInOut(float t) {
  return InOut<ExpoIn, ExpoOut>(t);
}
float Ease::SineIn(float t) {
  return 1.f - std::cos(t * kHalfPi);
}
float Ease::SineOut(float t) {
  return std::sin(t * kHalfPi);
}
float Ease::SineInOut(float t) {
  return 0.5f - 0.5f * std::cos(t * kPi);
}
float Ease::ElasticIn(float t) {
  return 1.f - ElasticOut(1.f - t);
}
float Ease::ElasticOut(float t) {
  // Starts at 0 because the sine is -1 there; at t = 1 it is still 2^-11 above 1.
  return std::pow(2.f, -10.f * t) * std::sin((t - 0.075f) * (2.f * kPi) / 0.3f) + 1.f;
}
float Ease::ElasticInOut(float t) {
  return InOut<ElasticIn, ElasticOut>(t);
}

Easer Ease::FromType(EaseType type) {
  return FromType(static_cast<int>(type));
}

Easer Ease::FromType(int type) {
  // The order must match the numbers of EaseType: 3 has to find QuadInOut.
  static constexpr std::array<Easer, 19> kTable{Linear,    QuadIn,    QuadOut,    QuadInOut,   CubeIn,
                                                CubeOut,   CubeInOut, BackIn,     BackOut,     BackInOut,
                                                ExpoIn,    ExpoOut,   ExpoInOut,  SineIn,      SineOut,
                                                SineInOut, ElasticIn, ElasticOut, ElasticInOut};
  if (type < 0 || type >= static_cast<int>(kTable.size())) return Linear;
  return kTable[static_cast<std::size_t>(type)];
}

}  // namespace sprigel
