/*
 * Checks how a transform turns its local position, rotation and scale into world values through
 * its parents, and back again. The tests build small scenes inside an EngineContext, set local or
 * world values and compare what is read back with figures worked out by hand. They also cover
 * reparenting with and without keeping world values, and finding and ordering children. Each test
 * makes its own engine, so no state passes between them.
 */
#include "engine/core/engine_context.hpp"

#include <gtest/gtest.h>

namespace sprigel::engine {
namespace {

constexpr float kEps = 1e-4f;

void ExpectNear(Vec3 actual, Vec3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, kEps) << what;
  EXPECT_NEAR(actual.y, expected.y, kEps) << what;
  EXPECT_NEAR(actual.z, expected.z, kEps) << what;
}

struct Rig {
  EngineContext engine;
  // Initializers run in declaration order, so engine must come first and parent before child,
  // whose creation takes the parent's address.
  Transform& parent = engine.CreateGameObject("parent").transform();
  Transform& child = engine.CreateGameObject("child", &parent).transform();
};

TEST(Transform, WorldValuesComeFromTheParentChain) {
  Rig r;
  r.parent.SetLocalPosition({10.0f, 5.0f, 1.0f});
  r.parent.SetLocalRotationZ(90.0f);
  r.parent.SetLocalScale({2.0f, 2.0f, 1.0f});
  r.child.SetLocalPosition({1.0f, 0.0f, 0.5f});
  r.child.SetLocalRotationZ(30.0f);
  // The offset (1, 0) is doubled to (2, 0), turned by 90 degrees to (0, 2), then added to (10, 5),
  // giving (10, 7); z is 1 + 0.5.
  ExpectNear(r.child.position(), {10.0f, 7.0f, 1.5f}, "rotated and scaled offset");
  EXPECT_NEAR(r.child.rotationZ(), 120.0f, kEps);
  ExpectNear(r.child.lossyScale(), {2.0f, 2.0f, 1.0f}, "scale");
  // Half a unit along the child's x: 120 degrees in the world, doubled by the parent's scale.
  ExpectNear(r.child.TransformPoint({0.5f, 0.0f, 0.0f}), {9.5f, 7.8660254f, 1.5f}, "point");
  ExpectNear(r.child.InverseTransformPoint({9.5f, 7.8660254f, 1.5f}), {0.5f, 0.0f, 0.0f}, "inverse point");

  // Moving the parent moves the child (cached matrices refresh).
  r.parent.SetPosition({0.0f, 0.0f, 0.0f});
  ExpectNear(r.child.position(), {0.0f, 2.0f, 0.5f}, "after the parent moved");
  r.child.SetPosition({4.0f, 0.0f, 0.0f});
  // Undoing the parent: (4, 0) turned back by 90 degrees is (0, -4), and halving it for the scale
  // gives (0, -2).
  ExpectNear(r.child.localPosition(), {0.0f, -2.0f, 0.0f}, "world position set under a parent");
}

TEST(Transform, EulerAndQuaternionReads) {
  struct Case {
    float degrees;
    float euler;
  };
  EngineContext engine;
  Transform& t = engine.CreateGameObject("t").transform();
  for (const Case c :
       {Case{0, 0}, Case{45, 45}, Case{-90, 270}, Case{360, 0}, Case{725, 5}, Case{180, 180}}) {
    t.SetLocalRotationZ(c.degrees);
    // Euler reads wrap into one turn, from 0 up to 360: -90 reads as 270 and 725 as 725 - 720 = 5.
    EXPECT_NEAR(t.localEulerAngles().z, c.euler, kEps) << c.degrees;
    EXPECT_NEAR(t.eulerAngles().z, c.euler, kEps) << c.degrees;
    const Quaternion q = t.rotation();
    EXPECT_NEAR(q.ZDegrees(), c.euler == 360.0f ? 0.0f : c.euler, kEps) << c.degrees;
    EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, kEps);
  }
  t.SetRotation(Quaternion::AngleZ(-30.0f));
  EXPECT_NEAR(t.eulerAngles().z, 330.0f, kEps);
  t.SetLocalEulerAngles({0.0f, 0.0f, 15.0f});
  EXPECT_NEAR(t.localRotationZ(), 15.0f, kEps);
}

TEST(Transform, ReparentingKeepsWorldValuesOnlyWhenAsked) {
  Rig r;
  EngineContext& engine = r.engine;
  Transform& other = engine.CreateGameObject("other").transform();
  other.SetLocalPosition({-3.0f, 4.0f, 0.0f});
  other.SetLocalRotationZ(45.0f);
  other.SetLocalScale({0.5f, 0.5f, 1.0f});
  r.parent.SetLocalPosition({2.0f, 2.0f, 0.0f});
  r.child.SetLocalPosition({1.0f, 1.0f, 0.0f});
  r.child.SetLocalRotationZ(10.0f);

  const Vec3 world = r.child.position();
  // Keeping world values makes the local ones absorb the new parent: under a scale of 0.5 the
  // local scale has to become 2 for the world scale to stay 1.
  r.child.SetParent(&other, true);
  ExpectNear(r.child.position(), world, "world position stays");
  EXPECT_NEAR(NormalizeDegrees(r.child.rotationZ()), 10.0f, kEps);
  ExpectNear(r.child.lossyScale(), {1.0f, 1.0f, 1.0f}, "world scale stays");
  EXPECT_EQ(r.child.parent(), &other);
  EXPECT_EQ(r.parent.childCount(), 0);

  const Vec3 local = r.child.localPosition();
  r.child.SetParent(&r.parent, false);
  ExpectNear(r.child.localPosition(), local, "local values stay");
  ExpectNear(r.child.position(), local + Vec3{2.0f, 2.0f, 0.0f},
             "so the world position follows the new parent");

  // A parent cannot move under its own child.
  r.parent.SetParent(&r.child);
  // The parent was a root before the refused call, so null shows that nothing changed.
  EXPECT_EQ(r.parent.parent(), nullptr);
}

TEST(Transform, ChildrenByIndexNameAndPath) {
  EngineContext engine;
  Transform& root = engine.CreateGameObject("root").transform();
  Transform& a = engine.CreateGameObject("a", &root).transform();
  Transform& b = engine.CreateGameObject("b", &root).transform();
  Transform& c = engine.CreateGameObject("c", &b).transform();
  EXPECT_EQ(root.Find("b/c"), &c);
  EXPECT_EQ(root.Find("a/c"), nullptr);
  EXPECT_EQ(root.Find("c"), nullptr) << "only direct children by plain name";
  EXPECT_EQ(&root.GetChild(1), &b);
  // Children start in creation order, a at 0 and b at 1; moving b to the front pushes a to 1.
  b.SetAsFirstSibling();
  EXPECT_EQ(b.GetSiblingIndex(), 0);
  EXPECT_EQ(a.GetSiblingIndex(), 1);
  EXPECT_EQ(&c.root(), &root);
  EXPECT_TRUE(c.IsChildOf(root));
  EXPECT_FALSE(root.IsChildOf(c));
}

}  // namespace
}  // namespace sprigel::engine
