/*
 * Tests that clipping triangles to a rectangle changes their geometry but not the picture. Small
 * hand-made inputs cover the two extremes, nothing to cut and nothing left. Then seeded random
 * triangles are drawn twice with the software renderer, once as given and once clipped, and the
 * two screens are compared pixel by pixel.
 */
#include "engine/render/triangle_clipper.hpp"

#include "engine/render/software_renderer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <random>
#include <vector>

namespace sprigel::engine::testing {
namespace {

constexpr IntSize kTarget{64, 48};
// Spans x 0.25..63.75 and y 0.25..47.75. Pixel centres run from 0.5 to 63.5 and 47.5, so cutting
// here loses no pixel that the renderer would fill.
const Rect kBounds{0.25f, 0.25f, 63.5f, 47.5f};  // as the GPU backend clips: a quarter pixel inside

Vertex At(float x, float y, Color c = Color::FromRgb(0xFFFFFF), Vec2 uv = {}) {
  return Vertex{{x, y}, c, uv};
}

// Equal data pointers prove that the input is passed through without a copy. The result then views
// the caller's vectors, which must outlive it.
TEST(TriangleClipperTest, TrianglesInsideComeBackUntouched) {
  TriangleClipper clipper;
  // Three corners lie exactly on the bounds, so the limits themselves count as inside.
  const std::vector<Vertex> vertices = {At(0.25f, 0.25f), At(63.75f, 0.25f), At(63.75f, 47.75f), At(10, 40)};
  const std::vector<int> indices = {0, 1, 2, 0, 2, 3};
  const auto result = clipper.Clip(vertices, indices, kBounds);
  EXPECT_EQ(result.vertices.data(), vertices.data());
  EXPECT_EQ(result.indices.data(), indices.data());
  EXPECT_EQ(result.indices.size(), 6u);
}

// The vertices must come back empty as well as the indices, since a caller may look at either to
// skip the draw.
TEST(TriangleClipperTest, DropsWhatCannotShow) {
  TriangleClipper clipper;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* what;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
  };
  // An empty index list means that consecutive vertices form the triangle. The bad indices are 7
  // and -1 with three vertices. The sliver touches x = 0.25 in a single point, so cutting it
  // leaves no area.
  const Case cases[] = {
      {"left of the target", {At(-30, 5), At(-1, 5), At(-10, 40)}, {}},
      {"below it", {At(5, 60), At(50, 49), At(20, 80)}, {}},
      {"a NaN corner", {At(nan, 5), At(10, 5), At(10, 40)}, {}},
      {"an index past the vertices", {At(-5, 5), At(10, 5), At(10, 40)}, {0, 1, 7}},
      {"a negative index", {At(-5, 5), At(10, 5), At(10, 40)}, {0, -1, 2}},
      {"a sliver left on the edge", {At(-5, 5), At(0.25f, 5), At(-5, 6)}, {}},
  };
  for (const Case& c : cases) {
    const auto result = clipper.Clip(c.vertices, c.indices, kBounds);
    EXPECT_TRUE(result.vertices.empty()) << c.what;
    EXPECT_TRUE(result.indices.empty()) << c.what;
  }
}

// The clipped triangles fill exactly the pixels the originals fill, with the
// same colours and texels, and none of their corners lies outside the bounds.
TEST(TriangleClipperTest, ClippedTrianglesDrawTheSamePicture) {
  // Red grows with x and green with y, so the texels all differ and a wrongly interpolated uv at a
  // cut corner shows up as a colour change.
  Image texture(16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      texture.Set(x, y,
                  Image::Pack(Color{static_cast<float>(x) / 15.0f, static_cast<float>(y) / 15.0f, 0.5f, 1}));
  texture.MarkChanged();
  // Fixed seeds make a failure repeatable, and the messages name the seed.
  for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    std::mt19937 rng(seed);
    // The ranges reach well past the 64 x 48 target on every side, so triangles can fall inside,
    // outside or across one or more edges.
    std::uniform_real_distribution<float> x(-40.0f, 104.0f);
    std::uniform_real_distribution<float> y(-30.0f, 78.0f);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    for (int t = 0; t < 12; ++t) {
      const int base = static_cast<int>(vertices.size());
      for (int k = 0; k < 3; ++k)
        vertices.push_back(
            At(x(rng), y(rng), Color{unit(rng), unit(rng), unit(rng), 1}, {unit(rng), unit(rng)}));
      indices.insert(indices.end(), {base, base + 1, base + 2});
    }
    // A quad over the top-left corner: its two halves must meet without a gap.
    const int q = static_cast<int>(vertices.size());
    // The halves share the diagonal from (-7.3, -5.1) to (20.6, 17.9), which the cut at the corner
    // shortens. If the two cuts placed its new ends differently, background or an earlier triangle
    // could show through.
    vertices.insert(vertices.end(), {At(-7.3f, -5.1f, Color::FromRgb(0x3366CC), {0, 0}),
                                     At(20.6f, -5.1f, Color::FromRgb(0x3366CC), {1, 0}),
                                     At(20.6f, 17.9f, Color::FromRgb(0x3366CC), {1, 1}),
                                     At(-7.3f, 17.9f, Color::FromRgb(0x3366CC), {0, 1})});
    indices.insert(indices.end(), {q, q + 1, q + 2, q, q + 2, q + 3});

    TriangleClipper clipper;
    const auto clipped = clipper.Clip(vertices, indices, kBounds);
    for (const Vertex& v : clipped.vertices) {
      // The result may begin with the original vertices, which can lie outside. The pointer
      // difference gives the position in the list, and only what comes after the originals is new.
      if (&v - clipped.vertices.data() < static_cast<std::ptrdiff_t>(vertices.size()))
        continue;  // the originals
      EXPECT_TRUE(v.position.x >= kBounds.x && v.position.x <= kBounds.xMax() && v.position.y >= kBounds.y &&
                  v.position.y <= kBounds.yMax())
          << "seed " << seed;
    }
    // The originals may stay in the list, but no index may still refer to one beyond the left or
    // right bound.
    for (std::size_t k = 0; k < clipped.indices.size(); ++k) {
      const Vertex& v = clipped.vertices[static_cast<std::size_t>(clipped.indices[k])];
      EXPECT_TRUE(v.position.x >= kBounds.x && v.position.x <= kBounds.xMax()) << "seed " << seed;
    }

    // Without a texture only the interpolated vertex colours are compared; with it the uv counts
    // too.
    for (const Image* tex : std::initializer_list<const Image*>{nullptr, &texture}) {
      // New renderers for each pass, so both pictures start from the same state.
      SoftwareRenderer plain(kTarget);
      SoftwareRenderer cut(kTarget);
      // One triangle per call, opaque, so overlaps paint in the same order either way.
      for (std::size_t t = 0; t + 3 <= indices.size(); t += 3)
        plain.DrawTriangles(tex, vertices, std::span<const int>(indices).subspan(t, 3));
      // The clipped triangles go out in one call, so they must keep the order of their originals
      // for overlaps to come out the same.
      if (!clipped.vertices.empty()) cut.DrawTriangles(tex, clipped.vertices, clipped.indices);
      // Counted and checked once per picture, which gives one message in place of up to 64 * 48 =
      // 3072.
      int mismatched = 0;
      for (int py = 0; py < kTarget.height; ++py) {
        for (int px = 0; px < kTarget.width; ++px) {
          const Color a = Image::Unpack(plain.screen().At(px, py));
          const Color b = Image::Unpack(cut.screen().At(px, py));
          const float d = std::max(
              {std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b), std::fabs(a.a - b.a)});
          // New corners carry interpolated values, so rounding may differ a little. Up to two
          // 8-bit steps pass and three fail, while a missing or extra pixel usually differs by far
          // more.
          if (d > 2.5f / 255.0f) ++mismatched;
        }
      }
      EXPECT_EQ(mismatched, 0) << "seed " << seed << (tex != nullptr ? " textured" : " plain");
    }
  }
}

}  // namespace
}  // namespace sprigel::engine::testing
