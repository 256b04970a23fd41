/*
 * Checks the easing curves by their shared properties: exact ends, range, direction and symmetry.
 * The first two tests run over the table of curves, and the third names its curves itself. A few
 * fixed values at the end pin down what the symmetry checks alone would let through.
 */
#include "engine/tween/easing.hpp"

#include <gtest/gtest.h>

#include <string>

namespace sprigel::engine {
namespace {

struct Curve {
  Ease ease;
  const char* name;
  bool overshoots;  // leaves 0..1 on the way
};

// A curve missing here escapes the end and range checks. The flag is compared both ways, so a Back
// curve that stays within 0..1 fails too.
constexpr Curve kCurves[] = {
    {Ease::Linear, "Linear", false},         {Ease::InQuad, "InQuad", false},
    {Ease::OutQuad, "OutQuad", false},       {Ease::InOutQuad, "InOutQuad", false},
    {Ease::InCubic, "InCubic", false},       {Ease::OutCubic, "OutCubic", false},
    {Ease::InOutCubic, "InOutCubic", false}, {Ease::InExpo, "InExpo", false},
    {Ease::OutExpo, "OutExpo", false},       {Ease::InOutExpo, "InOutExpo", false},
    {Ease::InBack, "InBack", true},          {Ease::OutBack, "OutBack", true},
    {Ease::InOutBack, "InOutBack", true},    {Ease::InSine, "InSine", false},
    {Ease::OutSine, "OutSine", false},       {Ease::InOutSine, "InOutSine", false},
};

TEST(Easing, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
  for (const Curve& c : kCurves) {
    SCOPED_TRACE(c.name);
    // Exact comparison on purpose: a tween must finish on its target value, not near it. An
    // exponential such as 2^(10t - 10) would give about 0.001 at t = 0, which fails here.
    EXPECT_EQ(Evaluate(c.ease, 0.0f), 0.0f);
    EXPECT_EQ(Evaluate(c.ease, 1.0f), 1.0f);
    // Times outside 0..1 are clamped.
    EXPECT_EQ(Evaluate(c.ease, -3.0f), 0.0f);
    EXPECT_EQ(Evaluate(c.ease, 7.0f), 1.0f);
  }
}

TEST(Easing, OnlyBackCurvesLeaveTheUnitRangeAndTheOthersNeverGoBack) {
  for (const Curve& c : kCurves) {
    SCOPED_TRACE(c.name);
    bool left = false;
    bool monotone = true;
    float last = 0.0f;
    // Steps of 0.005 up to t = 1. The start value 0 for last stands for the curve at t = 0, and
    // the 1e-6 slack absorbs float rounding.
    for (int i = 1; i <= 200; ++i) {
      const float v = Evaluate(c.ease, static_cast<float>(i) / 200.0f);
      left = left || v < -1e-6f || v > 1.0f + 1e-6f;
      monotone = monotone && v >= last - 1e-6f;
      last = v;
    }
    EXPECT_EQ(left, c.overshoots);
    if (!c.overshoots) {
      EXPECT_TRUE(monotone);
    }
  }
}

TEST(Easing, InOutCurvesPassThroughTheMiddleAndInMirrorsOut) {
  for (Ease e : {Ease::InOutQuad, Ease::InOutCubic, Ease::InOutExpo, Ease::InOutBack, Ease::InOutSine}) {
    EXPECT_NEAR(Evaluate(e, 0.5f), 0.5f, 1e-5f) << static_cast<int>(e);
  }
  const std::pair<Ease, Ease> pairs[] = {{Ease::InQuad, Ease::OutQuad},
                                         {Ease::InCubic, Ease::OutCubic},
                                         {Ease::InExpo, Ease::OutExpo},
                                         {Ease::InBack, Ease::OutBack},
                                         {Ease::InSine, Ease::OutSine}};
  for (const auto& [in, out] : pairs) {
    for (float t : {0.1f, 0.3f, 0.7f}) {
      // Turning an In curve by 180 degrees about (0.5, 0.5) gives its Out curve. For Quad at 0.1:
      // 0.01 against 1 - 0.99.
      EXPECT_NEAR(Evaluate(in, t), 1.0f - Evaluate(out, 1.0f - t), 1e-5f)
          << static_cast<int>(in) << " at " << t;
    }
  }
  // Swapping a whole In/Out pair would still pass the mirror check. These values tell them apart:
  // OutQuad is 1 - 0.5 * 0.5 = 0.75 halfway, where InQuad would be 0.25.
  EXPECT_NEAR(Evaluate(Ease::OutQuad, 0.5f), 0.75f, 1e-6f);
  // The range test does not say on which side a curve leaves. Out overshoots the end, In first
  // backs away from the start.
  EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);
  EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);
}

}  // namespace
}  // namespace sprigel::engine
