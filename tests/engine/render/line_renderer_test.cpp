#include "engine/render/line_renderer.hpp"

#include "engine/render/line_mesh.hpp"
#include "engine/render/render_fixture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace sprigel::engine::testing {
namespace {

struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  std::size_t triangles() const { return indices.size() / 3; }
  // Summed unsigned triangle areas: equals the covered area only without overlaps.
  double area() const {
    double sum = 0.0;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      const Vec2 a = vertices[static_cast<std::size_t>(indices[i])].position;
      const Vec2 b = vertices[static_cast<std::size_t>(indices[i + 1])].position;
      const Vec2 c = vertices[static_cast<std::size_t>(indices[i + 2])].position;
      sum += 0.5 * std::fabs(static_cast<double>((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)));
    }
    return sum;
  }
};

Mesh Build(const std::vector<Vec2>& points, LineStyle style) {
  Mesh m;
  LineMeshBuilder builder;
  builder.Build(points, style, m.vertices, m.indices);
  return m;
}

LineStyle Style(float width, int corners, int caps) {
  LineStyle s;
  s.startWidth = s.endWidth = width;
  s.numCornerVertices = corners;
  s.numCapVertices = caps;
  return s;
}

TEST(LineMeshTest, TrianglesAndCoveredAreaOfJoinsAndEnds) {
  const std::vector<Vec2> straight{{0, 0}, {1, 0}};
  const std::vector<Vec2> collinear{{0, 0}, {0.5f, 0}, {1, 0}};
  const std::vector<Vec2> leftTurn{{0, 0}, {1, 0}, {1, 1}};
  const std::vector<Vec2> rightTurn{{0, 0}, {1, 0}, {1, -1}};
  const std::vector<Vec2> gentle{{0, 0}, {1, 0}, {2, 0.1f}};    // about 6 degrees
  const std::vector<Vec2> sharp{{0, 0}, {1, 0}, {0.5f, 0.5f}};  // 135 degrees
  const double pi = 3.14159265358979;
  // An L of two unit arms, 0.2 wide: two bars overlapping in a 0.1 square,
  // plus the outer corner (a square when mitred, a quarter circle when round).
  const double lBars = 0.2 + 0.2 - 0.01;
  const double fanOf6 = 6 * 0.5 * 0.01 * std::sin(pi / 12);  // a quarter circle in 6 slices
  struct Case {
    const char* name;
    const std::vector<Vec2>* points;
    LineStyle style;
    std::size_t triangles;
    double area;  // negative: not checked
  };
  const Case cases[] = {
      {"one segment", &straight, Style(0.2f, 0, 0), 2, 0.2},
      {"collinear points share vertices", &collinear, Style(0.2f, 5, 0), 4, 0.2},
      {"mitred left turn", &leftTurn, Style(0.2f, 0, 0), 6, lBars + 0.01},
      {"mitred right turn", &rightTurn, Style(0.2f, 0, 0), 6, lBars + 0.01},
      {"rounded turn", &leftTurn, Style(0.2f, 5, 0), 10, lBars + fanOf6},
      // A bend gentler than one slice of a right angle needs no extra vertices.
      {"gentle rounded bend", &gentle, Style(0.2f, 5, 0), 5, -1.0},
      {"sharp rounded bend", &sharp, Style(0.2f, 5, 0), 10, -1.0},
      {"rounded ends", &straight, Style(0.2f, 0, 5), 14, 0.2 + 2 * 6 * 0.5 * 0.01 * std::sin(pi / 6)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Mesh m = Build(*c.points, c.style);
    EXPECT_EQ(m.triangles(), c.triangles);
    if (c.area >= 0.0) {
      EXPECT_NEAR(m.area(), c.area, 1e-5);
    }
  }
}

TEST(LineMeshTest, WidthAndColourRunFromStartToEnd) {
  LineStyle s = Style(0.2f, 0, 0);
  s.endWidth = 0.0f;
  s.startColor = Color::Red();
  s.endColor = Color::Blue();
  const Mesh m = Build({{0, 0}, {1, 0}, {2, 0}}, s);
  for (const Vertex& v : m.vertices) {
    // Half the width at each point: 0.1 at x 0, 0.05 at x 1, 0 at x 2.
    EXPECT_NEAR(std::fabs(v.position.y), 0.1f * (1.0f - v.position.x / 2.0f), 1e-5f);
    EXPECT_NEAR(v.color.r, 1.0f - v.position.x / 2.0f, 1e-5f);
    EXPECT_NEAR(v.color.b, v.position.x / 2.0f, 1e-5f);
  }
}

TEST(LineMeshTest, DegenerateInputDrawsNothingOrSkipsRepeats) {
  EXPECT_EQ(Build({}, Style(0.1f, 5, 5)).triangles(), 0u);
  EXPECT_EQ(Build({{1, 1}}, Style(0.1f, 5, 5)).triangles(), 0u);
  EXPECT_EQ(Build({{1, 1}, {1, 1}, {1, 1}}, Style(0.1f, 5, 5)).triangles(), 0u);
  // Repeated points are one point.
  EXPECT_EQ(Build({{0, 0}, {0, 0}, {1, 0}, {1, 0}}, Style(0.2f, 0, 0)).triangles(), 2u);
  // Doubling back on itself stays finite.
  const Mesh back = Build({{0, 0}, {1, 0}, {0, 0}}, Style(0.2f, 5, 0));
  for (const Vertex& v : back.vertices) {
    EXPECT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y));
    EXPECT_LE(std::fabs(v.position.y), 0.1f + 1e-5f);
  }
}

TEST(LineMeshTest, ASmoothCurveHasNoOverlapsOrGaps) {
  // A limb-like curve of eleven samples on a half circle of radius 1, 0.07 wide:
  // its area is the ring's (the end caps are square).
  std::vector<Vec2> arc;
  for (int i = 0; i <= 10; ++i) {
    const float a = 3.14159265f * static_cast<float>(i) / 10.0f;
    arc.push_back({std::cos(a), std::sin(a)});
  }
  const Mesh m = Build(arc, Style(0.07f, 5, 0));
  // The polygon's ring: length of the polyline times the width, plus the small
  // rounded corner wedges (close to the true ring's area).
  const double ring = 0.5 * 3.14159265 * (1.035 * 1.035 - 0.965 * 0.965);
  EXPECT_NEAR(m.area(), ring, ring * 0.01);
}

class LineRendererTest : public RenderFixture {};

TEST_F(LineRendererTest, LocalPointsFollowTheTransformAndWidthIsWorldUnits) {
  GameObject& o = engine.CreateGameObject("limb");
  o.transform().SetPosition({2.0f, 1.0f, 0.0f});
  o.transform().SetLocalScale({3.0f, 3.0f, 1.0f});
  auto& line = o.AddComponent<LineRenderer>();
  const std::vector<Vec2> pts{{0, 0}, {1, 0}};
  line.SetPositions(std::span<const Vec2>(pts));
  line.SetStartWidth(0.1f);
  line.SetEndWidth(0.1f);
  line.SetWidthMultiplier(2.0f);
  line.SetUseWorldSpace(false);
  std::vector<Vertex> v;
  std::vector<int> idx;
  line.BuildWorldMesh(v, idx);
  ASSERT_EQ(v.size(), 4u);
  // From (2, 1) to (5, 1), 0.2 wide.
  EXPECT_NEAR(v[0].position.x, 2.0f, 1e-5f);
  EXPECT_NEAR(v[0].position.y, 1.1f, 1e-5f);
  EXPECT_NEAR(v[1].position.y, 0.9f, 1e-5f);
  EXPECT_NEAR(v[3].position.x, 5.0f, 1e-5f);
  const Rect b = line.worldBounds();
  EXPECT_NEAR(b.x, 1.9f, 1e-4f);
  EXPECT_NEAR(b.xMax(), 5.1f, 1e-4f);
  EXPECT_NEAR(b.height, 0.2f, 1e-4f);

  line.SetUseWorldSpace(true);
  line.BuildWorldMesh(v, idx);
  EXPECT_NEAR(v[3].position.x, 1.0f, 1e-5f);
}

TEST_F(LineRendererTest, LinesBatchTogetherAndPaintTheirPixels) {
  for (float y : {1.0f, -1.0f}) {
    auto& line = engine.CreateGameObject("line").AddComponent<LineRenderer>();
    const std::vector<Vec3> pts{{-5.0f, y, 0.0f}, {5.0f, y, 0.0f}};
    line.SetPositions(std::span<const Vec3>(pts));
    line.SetStartWidth(0.5f);
    line.SetEndWidth(0.5f);
    line.SetColor(Color::Green());
    line.SetNumCapVertices(5);
  }
  RenderFrame();
  ASSERT_EQ(renderer.calls.size(), 1u);
  EXPECT_EQ(renderer.calls[0].indices.size(), 2u * 14u * 3u);
  EXPECT_TRUE(NearColor(ScreenAt(96, 44), Color::Green()));  // y 1 is row 44
  EXPECT_TRUE(NearColor(ScreenAt(96, 64), Color::Green()));
  EXPECT_TRUE(NearColor(ScreenAt(96, 54), Color::Black()));
  EXPECT_TRUE(NearColor(ScreenAt(96, 40), Color::Black()));  // beyond half the width
}

TEST_F(LineRendererTest, PositionsCanBeSetOneByOne) {
  auto& line = engine.CreateGameObject("line").AddComponent<LineRenderer>();
  line.SetPositionCount(3);
  line.SetPosition(1, {1, 2, 0});
  line.SetPosition(7, {9, 9, 9});  // out of range: ignored
  EXPECT_EQ(line.positionCount(), 3);
  EXPECT_EQ(line.GetPosition(1), (Vec3{1, 2, 0}));
  EXPECT_EQ(line.GetPosition(2), (Vec3{}));
  EXPECT_EQ(line.GetPosition(-1), (Vec3{}));
  line.SetNumCornerVertices(-3);
  EXPECT_EQ(line.numCornerVertices(), 0);
}

}  // namespace
}  // namespace sprigel::engine::testing
