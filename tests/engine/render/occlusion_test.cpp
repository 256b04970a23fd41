#include "engine/render/coverage_mask.hpp"
#include "engine/render/opacity_cache.hpp"
#include "engine/render/render_fixture.hpp"
#include "engine/render/sprite_renderer.hpp"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace sprigel::engine::testing {
namespace {

TEST(CoverageMaskTest, CoversOnlyWhatOpaqueRectsWhollyHold) {
  CoverageMask mask;
  mask.Reset({101, 51});  // odd sizes: the last blocks are partial
  mask.Cover({10, 10, 40, 20});
  mask.Cover({50, 10, 51, 20});  // meets the first and runs to the right edge
  struct Case {
    IntRect box;
    bool covered;
  };
  const Case cases[] = {
      {{10, 10, 40, 20}, true}, {{12, 12, 80, 10}, true}, {{10, 10, 91, 20}, true},
      {{9, 10, 10, 10}, false}, {{10, 29, 10, 2}, false}, {{60, 10, 42, 5}, false},  // beyond the target
      {{-1, 10, 5, 5}, false},  {{20, 20, 0, 5}, false},  {{0, 0, 101, 51}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(mask.Covers(c.box), c.covered)
        << c.box.x << "," << c.box.y << " " << c.box.width << "x" << c.box.height;
  EXPECT_FALSE(mask.Full());
  mask.Cover({0, 0, 101, 51});
  EXPECT_TRUE(mask.Full());
}

TEST(CoverageMaskTest, UncoveredPartsHoldEveryOpenPixelInDisjointBands) {
  CoverageMask mask;
  mask.Reset({64, 64});
  mask.Cover({8, 0, 56, 56});  // leaves an L: a strip on the left, a band at the bottom
  IntRect parts[4];
  const IntRect box{0, 0, 64, 64};
  const std::size_t n = mask.Uncovered(box, parts);
  ASSERT_EQ(n, 2u);
  EXPECT_EQ(parts[0], (IntRect{0, 0, 8, 56}));
  EXPECT_EQ(parts[1], (IntRect{0, 56, 64, 8}));
  // With room for one part only, it still holds every open pixel.
  EXPECT_EQ(mask.Uncovered(box, std::span<IntRect>(parts, 1)), 1u);
  EXPECT_EQ(parts[0], (IntRect{0, 0, 64, 64}));
  mask.Cover(box);
  EXPECT_EQ(mask.Uncovered(box, parts), 0u);
}

TEST(OpacityTest, LargestOpaqueRectAndItsCache) {
  // A disc of radius 10 in a 24 x 24 page, a transparent frame around it.
  Image page(24, 24);
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 24; ++x) {
      const float dx = static_cast<float>(x) - 11.5f, dy = static_cast<float>(y) - 11.5f;
      page.Set(x, y, dx * dx + dy * dy < 100.0f ? 0xFF336699u : 0x80000000u);
    }
  }
  page.MarkChanged();
  std::vector<int> scratch;
  const IntRect r = LargestOpaqueRect(page, {0, 0, 24, 24}, scratch);
  EXPECT_GE(r.width * r.height, 12 * 12);  // about the inscribed square
  for (int y = r.y; y < r.y + r.height; ++y) {
    for (int x = r.x; x < r.x + r.width; ++x) ASSERT_EQ(page.At(x, y) >> 24, 0xFFu) << x << "," << y;
  }
  EXPECT_EQ(LargestOpaqueRect(page, {0, 0, 3, 3}, scratch), IntRect{});

  OpacityCache cache;
  EXPECT_FALSE(cache.OpaqueRect(page, {0, 0, 24, 24}));  // first seen: measured from the next frame on
  cache.NextFrame();
  EXPECT_EQ(cache.OpaqueRect(page, {0, 0, 24, 24}), r);
  page.Fill(0xFF000000u);
  page.MarkChanged();
  EXPECT_FALSE(cache.OpaqueRect(page, {0, 0, 24, 24}));  // changed pixels are measured again
  cache.NextFrame();
  EXPECT_EQ(cache.OpaqueRect(page, {0, 0, 24, 24}), (IntRect{0, 0, 24, 24}));
}

// Draws a flat quad straight through the context's renderer, not its batch.
class DirectQuad : public RendererComponent {
 public:
  Color color = Color::White();
  void Draw(DrawContext& context) override {
    const Vec3 p = transform().position();
    auto at = [&](float x, float y) { return context.worldToPixels.Apply({p.x + x, p.y + y}); };
    const Vertex list[6] = {{at(-1, -1), color, {}}, {at(1, -1), color, {}}, {at(1, 1), color, {}},
                            {at(-1, -1), color, {}}, {at(1, 1), color, {}},  {at(-1, 1), color, {}}};
    context.renderer.DrawTriangles(nullptr, list, {});
  }
  Rect worldBounds() const override {
    const Vec3 p = transform().position();
    return {p.x - 1, p.y - 1, 2, 2};
  }
};

class OcclusionTest : public RenderFixture {
 protected:
  SpriteRenderer& Add(std::shared_ptr<const Sprite> s, Vec3 pos, int order) {
    GameObject& o = engine.CreateGameObject("sprite");
    o.transform().SetPosition(pos);
    auto& r = o.AddComponent<SpriteRenderer>(std::move(s));
    r.SetSortingOrder(order);
    return r;
  }
  // The screen after two frames (opacity is known from the second on), culling on or off.
  Image Picture(bool culling) {
    engine.renderWorld().SetOcclusionCulling(culling);
    RenderFrame();
    engine.renderWorld().ResetStats();
    RenderFrame();
    return renderer.screen();
  }
  static std::size_t Differences(const Image& a, const Image& b) {
    std::size_t n = 0;
    for (int y = 0; y < a.height(); ++y) {
      for (int x = 0; x < a.width(); ++x) n += a.At(x, y) != b.At(x, y) ? 1 : 0;
    }
    return n;
  }
};

TEST_F(OcclusionTest, RandomScenesLookTheSameWithHiddenSpritesLeftOut) {
  // Opaque pages, translucent ones and an atlas whose opaque sprite sits next to transparent texels.
  auto atlas = std::make_shared<Image>(32, 16);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 32; ++x) atlas->Set(x, y, x < 16 ? 0xFF2080C0u : 0x00000000u);
  }
  atlas->MarkChanged();
  auto atlasSprite = std::make_shared<Sprite>();
  atlasSprite->page = atlas;
  atlasSprite->rect = {0, 0, 16, 16};
  atlasSprite->pixelsPerUnit = 10.0f;
  const std::shared_ptr<const Sprite> sprites[] = {SolidSprite(30, 20, Color{0.9f, 0.3f, 0.1f, 1}),
                                                   SolidSprite(12, 40, Color{0.1f, 0.7f, 0.2f, 1}),
                                                   SolidSprite(25, 25, Color{1, 1, 1, 0.5f}), atlasSprite};
  for (const bool cut : {false, true}) {
    std::uint64_t leftOut = 0;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
      std::mt19937 random(seed);
      std::uniform_real_distribution<float> x(-11.0f, 11.0f), y(-6.0f, 6.0f), unit(0.0f, 1.0f);
      for (int i = 0; i < 60; ++i) {
        // Cut quads sample their texture a hair apart at the cuts: with nearest texels that may
        // pick the neighbour on a sprite's edge, so cutting is checked on pages of one colour.
        const std::size_t pick = random() % (cut ? 3 : 4);
        auto& r = Add(sprites[pick], {x(random), y(random), 0}, static_cast<int>(random() % 20));
        if (i % 7 == 0) r.SetColor({1, 1, 1, unit(random)});  // faded: never covers
        if (i % 5 == 0) r.SetFlipX(true);
        if (i % 11 == 0) r.transform().SetLocalRotationZ(30.0f);  // turned: never covers
        if (i % 3 == 0) r.transform().SetLocalScale({0.5f + 2.0f * unit(random), 0.5f + unit(random), 1});
      }
      // A wall in front (7.5 x 5 units) with a few sprites wholly behind it.
      const Vec3 wall{x(random) * 0.5f, y(random) * 0.5f, 0};
      Add(sprites[0], wall, 100).transform().SetLocalScale({2.5f, 2.5f, 1});
      for (int k = 0; k < 4; ++k)
        Add(sprites[2 + k % 2],
            wall + Vec3{static_cast<float>(k) - 1.5f, 0.3f * static_cast<float>(k % 2), 0}, 50);
      renderer.cutsQuads = cut;
      const Image drawnAll = Picture(false);
      const Image culled = Picture(true);
      EXPECT_EQ(Differences(drawnAll, culled), 0u) << "seed " << seed << (cut ? " cut" : "");
      leftOut += engine.renderWorld().stats().hidden + engine.renderWorld().stats().cut;
      for (RendererComponent* r : std::vector<RendererComponent*>(engine.renderWorld().renderers()))
        r->gameObject().SetActive(false);  // the next scene starts empty
    }
    EXPECT_GE(leftOut, 12u * 4u) << (cut ? "cut" : "hidden");
  }
}

TEST_F(OcclusionTest, DrawsStraightToTheRendererKeepTheirPlaceInTheOrder) {
  Add(SolidSprite(30, 30, Color::Red()), {0, 0, 0}, 0);
  GameObject& o = engine.CreateGameObject("direct");
  auto& direct = o.AddComponent<DirectQuad>();
  direct.color = Color{0, 0, 1, 0.5f};
  direct.SetSortingOrder(1);
  Add(SolidSprite(10, 10, Color::Green()), {0.5f, 0, 0}, 2);
  const Image drawnAll = Picture(false);
  const Image culled = Picture(true);
  EXPECT_EQ(Differences(drawnAll, culled), 0u);
  EXPECT_TRUE(NearColor(ScreenAt(96 - 8, 54), Color{0.5f, 0, 0.5f, 1}));  // half blue over red
  EXPECT_TRUE(NearColor(ScreenAt(96 + 5, 54), Color::Green()));           // green over both
}

TEST_F(OcclusionTest, AnOpaqueSkyOverTheWholeScreenBecomesTheClear) {
  auto sky = std::make_shared<Sprite>();  // no page: a flat quad, as the landscape's sky
  sky->rect = {0, 0, 192, 108};
  sky->pixelsPerUnit = 10.0f;
  auto& skyRenderer = Add(sky, {0, 0, 0}, -1000);
  skyRenderer.SetColor(Color{0.55f, 0.8f, 0.98f, 1});
  Add(SolidSprite(20, 20, Color::Red()), {0, 0, 0}, 0);
  const Image drawnAll = Picture(false);
  const std::size_t trianglesAll = renderer.stats().triangles;
  renderer.ResetStats();
  const Image culled = Picture(true);
  EXPECT_EQ(Differences(drawnAll, culled), 0u);
  EXPECT_EQ(engine.renderWorld().stats().hidden, 1u);
  EXPECT_LT(renderer.stats().triangles, trianglesAll);
  EXPECT_TRUE(NearColor(ScreenAt(2, 2), Color{0.55f, 0.8f, 0.98f, 1}));

  // A see-through sky is drawn as before.
  skyRenderer.SetColor(Color{0.55f, 0.8f, 0.98f, 0.5f});
  EXPECT_EQ(Differences(Picture(false), Picture(true)), 0u);
  EXPECT_EQ(engine.renderWorld().stats().hidden, 0u);
}

}  // namespace
}  // namespace sprigel::engine::testing
