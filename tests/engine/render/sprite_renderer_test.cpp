/*
 * Follows a sprite from its renderer settings to the quad that reaches the software renderer, and
 * in places on to the screen pixels. Add places a sprite, the test changes its flips, colour or
 * transform, and DrawnQuad renders a frame and hands back the recorded vertices. World positions
 * are turned into pixels with the camera's own matrix where the two are compared.
 */
#include "engine/render/sprite_renderer.hpp"

#include "engine/render/render_fixture.hpp"

#include <gtest/gtest.h>

namespace sprigel::engine::testing {
namespace {

class SpriteRendererTest : public RenderFixture {
 protected:
  // Takes the sprite as const: the renderer only reads it, and flips and tint belong to the
  // component.
  SpriteRenderer& Add(std::shared_ptr<const Sprite> s, Vec3 pos = {}) {
    GameObject& o = engine.CreateGameObject("sprite");
    o.transform().SetPosition(pos);
    return o.AddComponent<SpriteRenderer>(std::move(s));
  }
  // The one quad drawn this frame.
  const std::vector<Vertex>& DrawnQuad() {
    // The returned reference points into the renderer's call list, which the next RenderFrame
    // clears. Use it before drawing again, and only with a single visible sprite in the scene.
    RenderFrame();
    EXPECT_EQ(renderer.calls.size(), 1u);
    EXPECT_EQ(renderer.calls.back().vertices.size(), 4u);
    return renderer.calls.back().vertices;
  }
};

TEST_F(SpriteRendererTest, QuadSitsAroundThePivotWithFlipsMirroringAboutIt) {
  // 20 x 10 pixels at 10 per unit: 2 x 1 units, pivot at the bottom-left corner.
  auto& r = Add(SolidSprite(20, 10, Color::White(), {0.0f, 0.0f}), {1.0f, 1.0f, 0.0f});
  struct Case {
    bool flipX, flipY;
    Rect world;  // the expected bounds
  };
  // The pivot is at world (1, 1). Unflipped the sprite spans x 1..3; flipped in x it spans -1..1.
  // A flip in y likewise moves y from 1..2 to 0..1.
  const Case cases[] = {
      {false, false, {1.0f, 1.0f, 2.0f, 1.0f}},
      {true, false, {-1.0f, 1.0f, 2.0f, 1.0f}},
      {false, true, {1.0f, 0.0f, 2.0f, 1.0f}},
      {true, true, {-1.0f, 0.0f, 2.0f, 1.0f}},
  };
  for (const Case& c : cases) {
    r.SetFlipX(c.flipX);
    r.SetFlipY(c.flipY);
    const Rect b = r.bounds();
    EXPECT_NEAR(b.x, c.world.x, 1e-5f);
    EXPECT_NEAR(b.y, c.world.y, 1e-5f);
    EXPECT_NEAR(b.width, c.world.width, 1e-5f);
    EXPECT_NEAR(b.height, c.world.height, 1e-5f);
    // The texture's left column always lands where the flipped picture starts.
    const auto corners = r.WorldCorners();
    const auto& quad = DrawnQuad();
    // WorldCorners and the drawn vertices share one order: bottom-left, bottom-right, top-right,
    // top-left, as named before flipping.
    for (std::size_t i = 0; i < 4; ++i) {
      const Vec2 px = camera->worldToTargetPixels().Apply(corners[i]);
      EXPECT_NEAR(quad[i].position.x, px.x, 1e-3f);
      EXPECT_NEAR(quad[i].position.y, px.y, 1e-3f);
    }
    // Flips move the positions and leave the texture coordinates alone, so these values hold in
    // all four cases. v runs downwards, which puts the bottom of the picture at 1.
    EXPECT_EQ(quad[0].uv, (Vec2{0.0f, 1.0f}));  // bottom-left of the picture
    EXPECT_EQ(quad[2].uv, (Vec2{1.0f, 0.0f}));
    // The pivot stays put; the far corner swings to the other side.
    EXPECT_NEAR(corners[0].x, 1.0f, 1e-5f);
    // Corner 1 is two units from the pivot: 1 + 2 = 3, or 1 - 2 = -1 when flipped.
    EXPECT_NEAR(corners[1].x, c.flipX ? -1.0f : 3.0f, 1e-5f);
  }
}

TEST_F(SpriteRendererTest, ColourAndAlphaReachTheVerticesAndThePixels) {
  auto& r = Add(SolidSprite(20, 20, Color::White()));
  const Color tint{1.0f, 0.5f, 0.0f, 0.5f};
  r.SetColor(tint);
  for (const Vertex& v : DrawnQuad()) EXPECT_EQ(v.color, tint);
  // Half of the tint over the black clear colour.
  EXPECT_TRUE(NearColor(ScreenAt(96, 54), {0.5f, 0.25f, 0.0f, 1.0f}, 2.0f / 255.0f));
  // With zero alpha nothing could show, so the sprite must not cost a draw call at all.
  r.SetColor(tint.WithAlpha(0.0f));
  RenderFrame();
  EXPECT_TRUE(renderer.calls.empty());
}

TEST_F(SpriteRendererTest, AtlasRectsMapToTheirTextureCoordinates) {
  auto page = std::make_shared<Image>(100, 50);
  auto s = std::make_shared<Sprite>();
  s->page = page;
  // On the 100 x 50 page this gives u from 10/100 = 0.1 to 40/100 = 0.4 and v from 20/50 = 0.4 to
  // 30/50 = 0.6. The quad starts at its bottom-left corner, hence (0.1, 0.6) first.
  s->rect = {10.0f, 20.0f, 30.0f, 10.0f};
  s->pixelsPerUnit = 10.0f;
  Add(s);
  const auto& quad = DrawnQuad();
  EXPECT_NEAR(quad[0].uv.x, 0.1f, 1e-6f);
  EXPECT_NEAR(quad[0].uv.y, 0.6f, 1e-6f);
  EXPECT_NEAR(quad[2].uv.x, 0.4f, 1e-6f);
  EXPECT_NEAR(quad[2].uv.y, 0.4f, 1e-6f);
  EXPECT_EQ(renderer.calls.back().texture, page.get());
}

TEST_F(SpriteRendererTest, RotationAndScaleOfTheTransformShapeTheQuad) {
  auto& r = Add(SolidSprite(20, 10, Color::White()));  // 2 x 1 units, centred
  r.transform().SetLocalRotationZ(90.0f);
  // Scale applies before rotation: 2 x 1 becomes 4 x 1 and then stands upright as 1 x 4. The other
  // order would give 2 x 2.
  r.transform().SetLocalScale({2.0f, 1.0f, 1.0f});
  const Rect b = r.bounds();
  EXPECT_NEAR(b.width, 1.0f, 1e-4f);
  EXPECT_NEAR(b.height, 4.0f, 1e-4f);
  EXPECT_NEAR(b.center().x, 0.0f, 1e-4f);
}

TEST_F(SpriteRendererTest, ASolidSpriteCoversItsPixelsOnScreen) {
  // 2 x 2 units at (1, 1): pixels 96..115 across and 34..53 down.
  Add(SolidSprite(20, 20, Color::Red()), {1.0f, 1.0f, 0.0f});
  RenderFrame();
  EXPECT_TRUE(NearColor(ScreenAt(105, 43), Color::Red()));
  // The corner pixels pin both edges: column 96 and row 34 are the first ones filled, 115 and 53
  // the last. The black checks below sit one pixel beyond the left and bottom edges.
  EXPECT_TRUE(NearColor(ScreenAt(96, 34), Color::Red()));
  EXPECT_TRUE(NearColor(ScreenAt(115, 53), Color::Red()));
  EXPECT_TRUE(NearColor(ScreenAt(95, 43), Color::Black()));
  EXPECT_TRUE(NearColor(ScreenAt(105, 54), Color::Black()));
}

}  // namespace
}  // namespace sprigel::engine::testing
