#include "engine/render/render_texture.hpp"

#include "engine/render/render_fixture.hpp"
#include "engine/render/screen_capture.hpp"
#include "engine/render/sprite_renderer.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace sprigel::engine::testing {
namespace {

class RenderTextureTest : public RenderFixture {
 protected:
  SpriteRenderer& AddSprite(std::shared_ptr<const Sprite> s, Vec3 pos, int layer = 0) {
    GameObject& o = engine.CreateGameObject("sprite");
    o.transform().SetPosition(pos);
    o.SetLayer(layer);
    return o.AddComponent<SpriteRenderer>(std::move(s));
  }
};

TEST_F(RenderTextureTest, APreviewCameraDrawsItsLayerIntoTheTextureBeforeTheScreen) {
  constexpr int kPreviewLayer = 8;
  // A preview camera far from the scene, filming one layer into a 40 x 20 texture.
  auto texture = std::make_shared<RenderTexture>(40, 20);
  GameObject& previewObject = engine.CreateGameObject("Preview Camera");
  previewObject.transform().SetPosition({100.0f, 0.0f, -10.0f});
  auto& preview = previewObject.AddComponent<Camera>();
  preview.SetOrthographicSize(1.0f);  // 2 units high: 10 pixels per unit
  preview.SetBackgroundColor(Color::Clear());
  preview.SetCullingMask(1u << kPreviewLayer);
  preview.SetTargetTexture(texture);
  camera->SetCullingMask(~(1u << kPreviewLayer));

  AddSprite(SolidSprite(10, 10, Color::Red()), {100.0f, 0.0f, 0.0f}, kPreviewLayer);
  // Same place, wrong layer: the preview must not show it.
  AddSprite(SolidSprite(4, 4, Color::Green()), {100.0f, 0.0f, 0.0f}).SetSortingOrder(10);
  // The screen shows the texture as a sprite in the same frame.
  AddSprite(Sprite::FromImage("preview", texture->image(), 10.0f), {0.0f, 0.0f, 0.0f});

  RenderFrame();
  const Image& img = *texture->image();
  EXPECT_EQ(preview.aspect(), 2.0f);
  EXPECT_TRUE(NearColor(img.GetPixel(20, 10), Color::Red()));
  EXPECT_TRUE(NearColor(img.GetPixel(2, 2), Color::Clear()));
  // On screen the 4 x 2 unit texture sits at the centre: red inside, clear (black) around.
  EXPECT_TRUE(NearColor(ScreenAt(96, 54), Color::Red()));
  EXPECT_TRUE(NearColor(ScreenAt(78, 46), Color::Black()));
  // The texture keeps its identity across frames, so backends can cache it.
  const std::uint64_t id = img.id();
  const std::uint64_t generation = img.generation();
  RenderFrame();
  EXPECT_EQ(texture->image()->id(), id);
  EXPECT_GT(texture->image()->generation(), generation);
}

TEST_F(RenderTextureTest, ADisabledCameraRendersOnRequest) {
  auto texture = std::make_shared<RenderTexture>(16, 16);
  GameObject& o = engine.CreateGameObject("Snapshot Camera");
  auto& snap = o.AddComponent<Camera>();
  snap.SetTargetTexture(texture);
  snap.SetBackgroundColor(Color::Blue());
  snap.SetEnabled(false);
  RenderFrame();
  EXPECT_TRUE(NearColor(texture->image()->GetPixel(8, 8), Color::Clear()));
  snap.Render();
  EXPECT_TRUE(NearColor(texture->image()->GetPixel(8, 8), Color::Blue()));
}

TEST(ScreenCaptureTest, ScreenRectsBecomeTargetRowsCutToTheScreen) {
  SoftwareRenderer full(IntSize{1920, 1080});
  SoftwareRenderer boxed(IntSize{1920, 1200}, IntSize{1920, 1080});  // bars of 60 above and below
  struct Case {
    SoftwareRenderer* renderer;
    IntRect screen;
    IntRect target;
  };
  const Case cases[] = {
      {&full, {300, 0, 1080, 1080}, {300, 0, 1080, 1080}},  // a polaroid whose left edge is at 300
      {&full, {0, 0, 100, 50}, {0, 1030, 100, 50}},         // bottom-left corner
      {&full, {1900, -10, 100, 30}, {1900, 1060, 20, 20}},  // cut at the right and bottom
      {&full, {3000, 0, 10, 10}, {1920, 1070, 0, 10}},      // off the screen: nothing across
      {&boxed, {0, 0, 100, 50}, {0, 1090, 100, 50}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScreenRectToTargetPixels(*c.renderer, c.screen), c.target);
  }
}

TEST_F(RenderTextureTest, ReadingTheScreenBackGivesWhatWasDrawn) {
  // A red unit square with its bottom-left corner at the screen's bottom-left (world -9.6, -5.4).
  AddSprite(SolidSprite(10, 10, Color::Red(), {0.0f, 0.0f}), {-9.6f, -5.4f, 0.0f});
  camera->SetBackgroundColor(Color::White());
  RenderFrame();
  const Image shot = ReadScreenPixels(renderer, {0, 0, 20, 20});
  ASSERT_EQ(shot.width(), 20);
  ASSERT_EQ(shot.height(), 20);
  // Rows run top-down: the square fills the lower-left quarter of the shot.
  EXPECT_TRUE(NearColor(shot.GetPixel(5, 15), Color::Red()));
  EXPECT_TRUE(NearColor(shot.GetPixel(15, 15), Color::White()));
  EXPECT_TRUE(NearColor(shot.GetPixel(5, 5), Color::White()));
  EXPECT_TRUE(ReadScreenPixels(renderer, {500, 500, 10, 10}).empty());
}

}  // namespace
}  // namespace sprigel::engine::testing
