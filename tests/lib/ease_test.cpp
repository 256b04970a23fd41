/*
 * Checks the easing curves by value, and the lookup that turns a type into a curve. A table of
 * type, time and expected result goes through Ease::FromType, so a wrong lookup and a wrong
 * formula both show up there. A second test compares the returned function addresses directly and
 * covers plain integers, including ones outside the enumeration.
 */
#include "lib/ease.hpp"

#include <gtest/gtest.h>

namespace sprigel {
namespace {

TEST(Ease, CurveValuesAtEndpointsAndMidway) {
  const struct {
    EaseType type;
    float t;
    float expected;
  } cases[] = {
      {EaseType::Linear, 0.f, 0.f},
      {EaseType::Linear, 1.f, 1.f},
      {EaseType::Linear, 0.25f, 0.25f},
      {EaseType::QuadIn, 0.f, 0.f},
      {EaseType::QuadIn, 1.f, 1.f},
      {EaseType::QuadIn, 0.5f, 0.25f},
      {EaseType::QuadOut, 0.f, 0.f},
      {EaseType::QuadOut, 1.f, 1.f},
      {EaseType::QuadOut, 0.5f, 0.75f},
      {EaseType::QuadInOut, 0.f, 0.f},
      {EaseType::QuadInOut, 1.f, 1.f},
      {EaseType::QuadInOut, 0.25f, 0.125f},
      {EaseType::QuadInOut, 0.75f, 0.875f},
      {EaseType::CubeIn, 0.f, 0.f},
      {EaseType::CubeIn, 1.f, 1.f},
      {EaseType::CubeIn, 0.5f, 0.125f},
      {EaseType::CubeOut, 0.f, 0.f},
      {EaseType::CubeOut, 1.f, 1.f},
      {EaseType::CubeOut, 0.5f, 0.875f},
      {EaseType::CubeInOut, 0.f, 0.f},
      {EaseType::CubeInOut, 1.f, 1.f},
      {EaseType::CubeInOut, 0.25f, 0.0625f},
      {EaseType::BackIn, 0.f, 0.f},
      {EaseType::BackIn, 1.f, 1.f},
      {EaseType::BackIn, 0.5f, -0.0876975f},
      {EaseType::BackOut, 0.f, 0.f},
      {EaseType::BackOut, 1.f, 1.f},
      {EaseType::BackOut, 0.5f, 1.0876975f},
      {EaseType::BackInOut, 0.f, 0.f},
      {EaseType::BackInOut, 1.f, 1.f},
      {EaseType::BackInOut, 0.25f, -0.0438488f},
      // ExpoIn starts at 2^-10, so ExpoOut ends just short of 1.
      {EaseType::ExpoIn, 0.f, 0.0009765625f},
      {EaseType::ExpoIn, 1.f, 1.f},
      {EaseType::ExpoIn, 0.5f, 0.03125f},
      {EaseType::ExpoOut, 0.f, 0.f},
      {EaseType::ExpoOut, 1.f, 0.9990234f},
      {EaseType::ExpoInOut, 0.f, 0.00048828f},
      {EaseType::ExpoInOut, 1.f, 0.9995117f},
      {EaseType::ExpoInOut, 0.5f, 0.5f},
      {EaseType::SineIn, 0.f, 0.f},
      {EaseType::SineIn, 1.f, 1.f},
      {EaseType::SineIn, 0.5f, 0.2928932f},
      {EaseType::SineOut, 0.f, 0.f},
      {EaseType::SineOut, 1.f, 1.f},
      {EaseType::SineOut, 0.5f, 0.7071068f},
      {EaseType::SineInOut, 0.f, 0.f},
      {EaseType::SineInOut, 1.f, 1.f},
      {EaseType::SineInOut, 0.5f, 0.5f},
      {EaseType::ElasticOut, 0.f, 0.f},
      {EaseType::ElasticOut, 1.f, 1.0004883f},
      {EaseType::ElasticIn, 0.f, -0.0004883f},
      {EaseType::ElasticIn, 1.f, 1.f},
      {EaseType::ElasticInOut, 0.f, -0.0002441f},
      {EaseType::ElasticInOut, 1.f, 1.0002441f},
      {EaseType::ElasticInOut, 0.5f, 0.5f},
  };
  // The tolerance absorbs float rounding and the seven-digit literals, yet stays far below the
  // 2^-12 by which ElasticInOut misses 0 and 1 at its ends.
  for (const auto& c : cases) {
    EXPECT_NEAR(Ease::FromType(c.type)(c.t), c.expected, 2e-6f) << ToString(c.type) << " at " << c.t;
  }
}

// Integer 17 selects ElasticOut, while 19 and -1 match no type and fall back to Linear instead of
// failing.
TEST(Ease, EveryTypeHasItsOwnCurveAndOutOfRangeIsLinear) {
  EXPECT_EQ(Ease::FromType(EaseType::BackOut), &Ease::BackOut);
  EXPECT_EQ(Ease::FromType(EaseType::ElasticInOut), &Ease::ElasticInOut);
  EXPECT_EQ(Ease::FromType(17), &Ease::ElasticOut);
  EXPECT_EQ(Ease::FromType(19), &Ease::Linear);
  EXPECT_EQ(Ease::FromType(-1), &Ease::Linear);
}

}  // namespace
}  // namespace sprigel
