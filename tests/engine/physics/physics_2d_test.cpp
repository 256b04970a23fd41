/*
 * Casts rays and asks point queries against box, circle, edge and polygon colliders, and compares
 * the answers with positions worked out by hand. Each test builds its own engine, places colliders
 * in it and queries it directly, without running a frame. A change of transform, size, layer,
 * enabled state or active state must therefore show in the very next query. The last test also
 * edits which layers meet and feeds the resulting mask back into a ray.
 */
#include "engine/physics/physics_2d.hpp"

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/shape_colliders_2d.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace sprigel::engine {
namespace {

// The tolerance absorbs the rounding of rotations and square roots; the label tells which case
// failed, since many share one loop.
void ExpectVec(Vec2 actual, Vec2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

// A fresh engine for each test. References handed out by Make are into objects of this engine, so
// they must not be used after the World is gone.
struct World {
  EngineContext engine;

  template <typename T, typename... Args>
  T& Make(const char* name, Vec2 position, Args&&... args) {
    GameObject& o = engine.CreateGameObject(name);
    // The object is placed before the collider is added, so the collider starts life at its final
    // position.
    o.transform().SetPosition(position);
    return o.AddComponent<T>(std::forward<Args>(args)...);
  }
  RaycastHit2D Ray(Vec2 o, Vec2 d, float dist = INFINITY, LayerMask mask = kAllLayers) {
    return Physics2D::Raycast(engine, o, d, dist, mask);
  }
};

// Distances are in world units whatever the length of the direction: the ray {3, 0} from x = -5
// meets the face at x = -1 after 4, not after 4/3.
TEST(Physics2D, RaycastHitsShapesAtTheirSurface) {
  struct Case {
    const char* name;
    Vec2 origin, dir;
    Vec2 point, normal;
    float distance;
  };
  World w;
  // A 2x2 box at (0, 0); a box turned 45 degrees at (10, 0); a box scaled 2x with an offset at (20, 0).
  w.Make<BoxCollider2D>("box", {0, 0}, Vec2{2, 2});
  // Turned by 45 degrees, the box has its top corner at y = sqrt(2), about 1.414. Half a unit to
  // the right the side has dropped by 0.5, so a ray from y = 5 travels 5.5 - 1.414 = 4.086.
  auto& turned = w.Make<BoxCollider2D>("turned", {10, 0}, Vec2{2, 2});
  turned.transform().SetLocalRotationZ(45.0f);
  // The scale applies to the offset as well as the size: the centre moves to (20, 2) and the half
  // height becomes 1, which puts the top at y = 3.
  auto& scaled = w.Make<BoxCollider2D>("scaled", {20, 0}, Vec2{1, 1}, Vec2{0, 1});
  scaled.transform().SetLocalScale({2, 2, 1});
  // A floor that climbs from (30, 0) to (34, 4); a concave "L" polygon; a circle.
  w.Make<EdgeCollider2D>("floor", {30, 0}, std::vector<Vec2>{{0, 0}, {4, 4}});
  // At x = 43 the lower arm's top is at y = 1. A convex hull would instead be hit at y = 2, on the
  // line from (4, 1) to (1, 4), so this shape proves that the notch stays open.
  w.Make<PolygonCollider2D>("L", {40, 0}, std::vector<Vec2>{{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}});
  w.Make<CircleCollider2D>("ball", {50, 0}, 1.0f);
  const float r2 = std::sqrt(2.0f);
  const Case cases[] = {
      {"box from above", {0, 5}, {0, -1}, {0, 1}, {0, 1}, 4},
      {"box from the left", {-5, 0.5f}, {3, 0}, {-1, 0.5f}, {-1, 0}, 4},
      {"turned box, right of its corner",
       {10.5f, 5},
       {0, -1},
       {10.5f, r2 - 0.5f},
       {1 / r2, 1 / r2},
       5.5f - r2},
      {"scaled box with offset", {20, 10}, {0, -1}, {20, 3}, {0, 1}, 7},
      {"edge from above", {32, 10}, {0, -1}, {32, 2}, {-1 / r2, 1 / r2}, 8},
      {"edge from below", {31, -5}, {0, 1}, {31, 1}, {1 / r2, -1 / r2}, 6},
      {"L polygon, into the notch", {43, 3}, {0, -1}, {43, 1}, {0, 1}, 2},
      {"circle", {50, 4}, {0, -2}, {50, 1}, {0, 1}, 3},
  };
  for (const Case& c : cases) {
    const RaycastHit2D hit = w.Ray(c.origin, c.dir);
    ASSERT_TRUE(hit) << c.name;
    ExpectVec(hit.point, c.point, c.name);
    // An edge has no inside, so its normal faces the side the ray came from: the same floor gives
    // opposite normals from above and from below.
    ExpectVec(hit.normal, c.normal, c.name);
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.name;
  }
  // The reach and the fraction.
  EXPECT_FALSE(w.Ray({0, 5}, {0, -1}, 3.9f));
  // The top of the box is 4 units away, so a reach of 3.9 falls just short and a reach of 8 gives
  // the fraction 4 / 8.
  EXPECT_NEAR(w.Ray({0, 5}, {0, -1}, 8.0f).fraction, 0.5f, 1e-5f);
}

TEST(Physics2D, MissesAndRaysStartingInside) {
  World w;
  auto& box = w.Make<BoxCollider2D>("box", {0, 0}, Vec2{2, 2});
  EXPECT_FALSE(w.Ray({0, 5}, {0, 1}));   // pointing away
  EXPECT_FALSE(w.Ray({5, 5}, {0, -1}));  // passing beside
  EXPECT_FALSE(w.Ray({0, 5}, {0, 0}));   // no direction
  // A ray that starts inside crosses no surface on its way in. It reports a hit at its own origin,
  // with distance 0 and a normal opposite to its direction.
  const RaycastHit2D inside = w.Ray({0.2f, 0.3f}, {1, 0});
  ASSERT_TRUE(inside);
  EXPECT_EQ(inside.collider, &box);
  EXPECT_FLOAT_EQ(inside.distance, 0.0f);
  ExpectVec(inside.point, {0.2f, 0.3f}, "inside point");
  ExpectVec(inside.normal, {-1, 0}, "inside normal");
}

TEST(Physics2D, LayerMaskTagsAndLiveness) {
  World w;
  auto& floor = w.Make<EdgeCollider2D>("floor", {0, 0}, std::vector<Vec2>{{-10, 0}, {10, 0}});
  floor.gameObject().SetTag("FLOOR");
  floor.gameObject().SetLayer(8);
  // The box spans y = 0.5 to 1.5, so a ray from y = 5 meets it after 3.5, before the floor at 5.
  auto& turnip = w.Make<BoxCollider2D>("turnip", {0, 1}, Vec2{1, 1});
  turnip.gameObject().SetLayer(9);

  RaycastHit2D hit = w.Ray({0, 5}, {0, -1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, &turnip);  // the nearest
  hit = w.Ray({0, 5}, {0, -1}, INFINITY, LayerBit(8));
  ASSERT_TRUE(hit);
  EXPECT_TRUE(hit.collider->gameObject().CompareTag("FLOOR"));
  EXPECT_FALSE(w.Ray({0, 5}, {0, -1}, INFINITY, LayerBit(3)));
  EXPECT_EQ(Physics2D::RaycastAll(w.engine, {0, 5}, {0, -1}).size(), 2u);

  // Disabling the component and deactivating its object are tried separately; either one hides the
  // collider from the next ray, and undoing it brings the collider back.
  turnip.SetEnabled(false);
  EXPECT_EQ(w.Ray({0, 5}, {0, -1}).collider, &floor);
  turnip.SetEnabled(true);
  turnip.gameObject().SetActive(false);
  EXPECT_EQ(w.Ray({0, 5}, {0, -1}).collider, &floor);
  turnip.gameObject().SetActive(true);
  EXPECT_EQ(w.Ray({0, 5}, {0, -1}).collider, &turnip);
}

TEST(Physics2D, OverlapPointFollowsTheTransform) {
  World w;
  auto& a = w.Make<BoxCollider2D>("a", {0, 0}, Vec2{2, 2});
  auto& b = w.Make<CircleCollider2D>("b", {1, 0}, 1.0f);
  w.Make<EdgeCollider2D>("edge", {0, 0}, std::vector<Vec2>{{-5, 0.5f}, {5, 0.5f}});
  b.gameObject().SetLayer(2);

  // The point lies in the box and, about 0.71 from the circle's centre, in the circle too. The
  // single query returns the one made first.
  EXPECT_EQ(Physics2D::OverlapPoint(w.engine, {0.5f, 0.5f}), &a);
  EXPECT_EQ(Physics2D::OverlapPointAll(w.engine, {0.5f, 0.5f}).size(), 2u);  // never the edge
  EXPECT_EQ(Physics2D::OverlapPoint(w.engine, {0.5f, 0.5f}, LayerBit(2)), &b);
  EXPECT_EQ(Physics2D::OverlapPoint(w.engine, {5, 5}), nullptr);

  a.transform().SetPosition({5, 5});
  EXPECT_EQ(Physics2D::OverlapPoint(w.engine, {5.5f, 5.5f}), &a);
  // The box has left this point, and the circle's centre is about 1.58 away, beyond its radius of
  // 1.
  EXPECT_EQ(Physics2D::OverlapPoint(w.engine, {-0.5f, 0.5f}), nullptr);
  // Around (5, 5) the new size spans -5 to 15 on both axes, so (-4, -4) is now inside.
  a.SetSize({20, 20});
  EXPECT_EQ(Physics2D::OverlapPoint(w.engine, {-4.0f, -4.0f}), &a);

  w.engine.Destroy(a.gameObject());
  EXPECT_EQ(Physics2D::OverlapPoint(w.engine, {-4.0f, -4.0f}), nullptr);  // pending destruction
}

}  // namespace
TEST(Physics2D, LayersMeetBothWaysAndQueriesForALayerSeeOnlyWhatItMeets) {
  constexpr int kGround = 11, kPick = 8, kOther = 3;
  World w;
  auto& ground = w.Make<BoxCollider2D>("ground", {0, -0.5f}, Vec2{20, 1});
  ground.gameObject().SetLayer(kGround);
  auto& front = w.Make<CircleCollider2D>("front", {0, 1}, 0.5f);
  auto& back = w.Make<BoxCollider2D>("back", {0.2f, 1}, Vec2{1, 1});
  front.gameObject().SetLayer(kPick);
  back.gameObject().SetLayer(kPick);
  PhysicsWorld2D& world = PhysicsWorld2D::Of(w.engine);

  EXPECT_EQ(world.LayersMetBy(kPick), kAllLayers);  // everything meets until told otherwise
  // Covers every layer a 32-bit mask can hold, the pick layer itself included, so pick shapes no
  // longer meet each other.
  for (int layer = 0; layer < 32; ++layer) world.SetLayersMeet(kPick, layer, layer == kGround);
  EXPECT_EQ(world.LayersMetBy(kPick), LayerBit(kGround));
  EXPECT_EQ(world.LayersMetBy(kGround), kAllLayers);  // the pick layer too: both ways
  world.SetLayersMeet(kOther, kGround, false);
  EXPECT_EQ(world.LayersMetBy(kGround), kAllLayers & ~LayerBit(kOther));
  EXPECT_EQ(world.LayersMetBy(kOther) & LayerBit(kGround), 0u);
  EXPECT_EQ(world.LayersMetBy(-1), 0u);
  world.SetLayersMeet(kPick, 40, true);  // out of range: nothing changes
  EXPECT_EQ(world.LayersMetBy(kPick), LayerBit(kGround));

  // A probe cast for the pick layer goes through both pick shapes to the ground.
  const RaycastHit2D probe = w.Ray({0, 2}, {0, -1}, 10, world.LayersMetBy(kPick));
  ASSERT_TRUE(probe);
  EXPECT_EQ(probe.collider, &ground);
  // Both pick shapes have their top at y = 1.5 below this origin, so the two tie at distance 0.5
  // and the one that became live first is expected.
  EXPECT_EQ(w.Ray({0, 2}, {0, -1}).collider, &front);  // an unmasked ray meets the nearest
  // The point query by layer finds both pick shapes under the point, and the ground only on its own.
  const auto picks = Physics2D::OverlapPointAll(w.engine, {0.1f, 1}, LayerBit(kPick));
  EXPECT_EQ(picks.size(), 2u);
  EXPECT_EQ(Physics2D::OverlapPoint(w.engine, {0.1f, -0.2f}, LayerBit(kPick)), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint(w.engine, {0.1f, -0.2f}, LayerBit(kGround)), &ground);

  // A live collider moved to another layer is found on that one only; over several layers the first
  // to become live comes first.
  front.gameObject().SetLayer(kOther);
  EXPECT_EQ(Physics2D::OverlapPoint(w.engine, {0.1f, 1}, LayerBit(kPick)), &back);
  EXPECT_EQ(Physics2D::OverlapPoint(w.engine, {0.1f, 1}, LayerBit(kOther)), &front);
  // Changing layer does not cost a collider its place in the order: front became live before back
  // and still comes first.
  EXPECT_EQ(Physics2D::OverlapPoint(w.engine, {0.1f, 1}, LayerBit(kOther) | LayerBit(kPick)), &front);
  EXPECT_EQ(Physics2D::OverlapPointAll(w.engine, {0.1f, 1}).front(), &front);
}

}  // namespace sprigel::engine
