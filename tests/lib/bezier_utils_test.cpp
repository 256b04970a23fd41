/*
 * Checks small helpers with fixed inputs: curve sampling, typed lookup in a parameter list,
 * setting a layer through a tree, colour conversion and a screen bounds test. The tests share no
 * state, and most of the cases sit at the edges, such as a zero step, an index out of range or a
 * point exactly on the border.
 */
#include "lib/bezier_utils.hpp"

#include "lib/hm_utils.hpp"
#include "lib/screen_utils.hpp"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

namespace sprigel {
namespace {

// A bare point type, which shows that the sampler needs no particular vector class.
struct P3 {
  float x, y, z;
};

TEST(BezierUtils, SamplesTheCurveAndEndsOnTheLastPoint) {
  // The z values are not zero on purpose: every returned point must have z at 0, the end point
  // included.
  const P3 a{0, 0, 5}, b{0, 1, 5}, c{1, 1, 5}, d{1, 0, 7};
  const auto points = BezierUtils::GetBezierPoints(0.25f, a, b, c, d);
  // A step of 0.25 gives samples at 0, 0.25, 0.5 and 0.75, and then the last control point is
  // added: five in all.
  ASSERT_EQ(points.size(), 5u);
  const float ts[] = {0.f, 0.25f, 0.5f, 0.75f};
  for (int i = 0; i < 4; ++i) {
    const float t = ts[i];
    EXPECT_FLOAT_EQ(points[i].x, BezierUtils::BezGetX(t, 0, 0, 1, 1));
    EXPECT_FLOAT_EQ(points[i].y, BezierUtils::BezGetY(t, 0, 1, 1, 0));
    EXPECT_EQ(points[i].z, 0.f);
  }
  // Halfway, the four weights are 1/8, 3/8, 3/8 and 1/8, so x is 3/8 + 1/8 = 0.5 and y is 3/8 +
  // 3/8 = 0.75.
  EXPECT_FLOAT_EQ(points[2].x, 0.5f);
  EXPECT_FLOAT_EQ(points[2].y, 0.75f);
  EXPECT_EQ(points[4].x, 1.f);
  EXPECT_EQ(points[4].y, 0.f);
  EXPECT_EQ(points[4].z, 0.f);
  // A tenth step accumulates past 1 after 0.9: ten samples and the end point, as limbs draw.
  EXPECT_EQ(BezierUtils::GetBezierPoints(0.1f, a, b, c, d).size(), 11u);
  // A zero step would never reach the end of the curve, so it must give a single point and not
  // loop.
  EXPECT_EQ(BezierUtils::GetBezierPoints(0.f, a, b, c, d).size(), 1u);
}

TEST(HMUtils, GetParameterOfTypeNeedsTheExactType) {
  struct Base {
    int v = 1;
  };
  struct Derived : Base {};
  const std::vector<std::any> params{std::string("NEXT"), 3, Derived{}};
  EXPECT_EQ(HMUtils::GetParameterOfType<std::string>(0, params, "none"), "NEXT");
  EXPECT_EQ(HMUtils::GetParameterOfType<int>(1, params, -1), 3);
  // The stored value is an int. Asking for a long does not convert it, so the default comes back.
  EXPECT_EQ(HMUtils::GetParameterOfType<long>(1, params, -1L), -1L);
  // Index 3 is one past the end. Both this and a negative index give the default.
  EXPECT_EQ(HMUtils::GetParameterOfType<int>(3, params, -1), -1);
  EXPECT_EQ(HMUtils::GetParameterOfType<int>(-1, params, -1), -1);
  // A Derived does not count as its Base: the result holds 7 from the default, not the 1 of the
  // stored object.
  EXPECT_EQ(HMUtils::GetParameterOfType<Base>(2, params, Base{7}).v, 7);
}

TEST(HMUtils, SetLayerRecursiveReachesEveryDescendant) {
  struct Node {
    int layer = 0;
    std::vector<Node*> kids;
    void SetLayer(int l) { layer = l; }
    const std::vector<Node*>& children() const { return kids; }
  };
  Node leaf, mid, root;
  mid.kids = {&leaf};
  // The null child must be skipped, and the leaf two levels down must still be reached.
  root.kids = {&mid, nullptr};
  HMUtils::SetLayerRecursive(root, 5);
  EXPECT_EQ(root.layer, 5);
  EXPECT_EQ(mid.layer, 5);
  EXPECT_EQ(leaf.layer, 5);
  // Children reached through an accessor, as a scene object's are through its transform.
  HMUtils::SetLayerRecursive(root, 2, [](Node& n, const auto& visit) {
    for (Node* child : n.kids) {
      if (child) visit(*child);
    }
  });
  EXPECT_EQ(leaf.layer, 2);
  EXPECT_EQ(root.layer, 2);
}

TEST(HMUtils, RgbHexToColorAndPointInScreen) {
  EXPECT_EQ(HMUtils::RgbHexToColor(0xFFD897, 128), (Color32{0xFF, 0xD8, 0x97, 128}));
  // Bits above the lowest 24 are ignored, and alpha comes from the second argument alone.
  EXPECT_EQ(HMUtils::RgbHexToColor(0x01FFFFFF, 0), (Color32{0xFF, 0xFF, 0xFF, 0}));
  // The border counts as outside on all four sides: 0 and 100 fail for x, 0 and 50 fail for y, and
  // 99.9 by 49.9 is still inside.
  const struct {
    float x, y;
    bool inside;
  } cases[] = {{1, 1, true},    {0, 5, false},  {5, 0, false},
               {100, 5, false}, {5, 50, false}, {99.9f, 49.9f, true}};
  for (const auto& c : cases)
    EXPECT_EQ(ScreenUtils::IsPointInScreen(c.x, c.y, 100.f, 50.f), c.inside) << c.x << "," << c.y;
}

}  // namespace
}  // namespace sprigel
