/*
 * Pins down how an orthographic camera converts between world, screen, viewport and target pixel
 * coordinates, and which part of the output it clears and draws. Some tests hand the camera a
 * viewport and check only the arithmetic; others render a frame, which sets the viewport from the
 * renderer's output, and then check rects or pixels. Screen points count y upwards from the bottom
 * of the picture, while pixel rects and target pixels count it downwards from the top.
 */
#include "engine/render/render_fixture.hpp"

#include <gtest/gtest.h>

namespace sprigel::engine::testing {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected, float tol = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}

class CameraTest : public RenderFixture {};

TEST_F(CameraTest, WorldAndScreenPointsAtFullHd) {
  // The 1080 rows span 10.8 world units, so one unit is 100 pixels and world (1, 1) lands at (960
  // + 100, 540 + 100).
  camera->SetScreenViewport({0, 0, 1920, 1080});
  const Rect view = camera->worldRect();
  EXPECT_NEAR(view.x, -9.6f, 1e-4f);
  EXPECT_NEAR(view.xMax(), 9.6f, 1e-4f);
  EXPECT_NEAR(view.y, -5.4f, 1e-4f);
  EXPECT_NEAR(camera->aspect(), 16.0f / 9.0f, 1e-5f);
  struct Case {
    Vec3 world;
    Vec3 screen;
  };
  const Case cases[] = {
      {{0, 0, 0}, {960, 540, 0}},
      {{-9.6f, -5.4f, 0}, {0, 0, 0}},
      {{9.6f, 5.4f, 0}, {1920, 1080, 0}},
      {{1, 1, 1}, {1060, 640, 1}},  // z is the distance in front of the camera
  };
  // Using each pair in both directions shows that the two conversions undo each other.
  for (const Case& c : cases) {
    ExpectNear(camera->WorldToScreenPoint(c.world), c.screen, 1e-2f);
    ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world);
  }
  ExpectNear(camera->WorldToViewportPoint({0, 0, 0}), {0.5f, 0.5f, 0});
  ExpectNear(camera->ViewportToWorldPoint({1, 0, 0}), {9.6f, -5.4f, 0});
}

TEST_F(CameraTest, CameraPositionAndSizeMoveTheView) {
  camera->SetScreenViewport({0, 0, 1920, 1080});
  camera->transform().SetPosition({2.0f, -1.0f, -10.0f});
  // The view is now 5.4 units high, so a unit is 200 pixels and one unit right of the camera gives
  // 960 + 200 = 1160. Half the width is 2.7 * 16 / 9 = 4.8.
  camera->SetOrthographicSize(2.7f);  // twice the zoom
  ExpectNear(camera->WorldToScreenPoint({2.0f, -1.0f, 0.0f}), {960, 540, 10});
  ExpectNear(camera->WorldToScreenPoint({3.0f, -1.0f, 0.0f}), {1160, 540, 10}, 1e-2f);
  ExpectNear(camera->ScreenToWorldPoint({0, 0, 10}), {2.0f - 4.8f, -1.0f - 2.7f, 0.0f});
}

TEST_F(CameraTest, AspectFollowsThePictureUnlessFixed) {
  camera->SetScreenViewport({0, 0, 1440, 1080});
  EXPECT_NEAR(camera->aspect(), 4.0f / 3.0f, 1e-5f);
  EXPECT_NEAR(camera->worldRect().width, 2 * 5.4f * 4.0f / 3.0f, 1e-4f);
  camera->SetAspect(2.0f);
  EXPECT_NEAR(camera->worldRect().width, 21.6f, 1e-4f);
  camera->ResetAspect();
  EXPECT_NEAR(camera->aspect(), 4.0f / 3.0f, 1e-5f);
}

TEST_F(CameraTest, ScreenPointsStartAtTheLetterboxedPicture) {
  // A 2000 x 1080 output shows the 16:9 picture between bars of 40 pixels.
  SoftwareRenderer wide(IntSize{2000, 1080}, IntSize{1920, 1080});
  engine.SetRenderer(&wide);
  engine.renderWorld().Render(wide);
  EXPECT_EQ(camera->pixelRect(), (IntRect{40, 0, 1920, 1080}));
  // Screen points leave the bars out, so the picture's corner is (0, 0) although it sits 40 pixels
  // into the output.
  ExpectNear(camera->WorldToScreenPoint({-9.6f, -5.4f, 0}), {0, 0, 0});
  // The world's left edge is drawn at target pixel 40.
  const Vec2 px = camera->worldToTargetPixels().Apply({-9.6f, 5.4f});
  EXPECT_NEAR(px.x, 40.0f, 1e-3f);
  EXPECT_NEAR(px.y, 0.0f, 1e-3f);
}

TEST_F(CameraTest, ACameraRectTakesPartOfThePicture) {
  camera->SetScreenViewport({0, 0, 200, 100});
  camera->SetRect({0.5f, 0.0f, 0.5f, 0.5f});  // the lower right quarter
  EXPECT_EQ(camera->pixelRect(), (IntRect{100, 50, 100, 50}));
  EXPECT_NEAR(camera->aspect(), 2.0f, 1e-6f);
  // Its centre is the world position it looks at.
  ExpectNear(camera->WorldToScreenPoint({0, 0, 0}), {150, 25, 0});
  ExpectNear(camera->ScreenToWorldPoint({150, 25, 0}), {0, 0, 0});
  // Out-of-range rects are cut to the picture.
  camera->SetRect({-0.5f, 0.5f, 1.0f, 2.0f});
  // x ran from -0.5 to 0.5 and keeps 0 to 0.5; y ran from 0.5 to 2.5 and keeps 0.5 to 1.
  EXPECT_EQ(camera->rect(), (Rect{0.0f, 0.5f, 0.5f, 0.5f}));
}

TEST_F(CameraTest, ACameraWithARectClearsAndDrawsOnlyThere) {
  // A second camera in the upper left quarter, drawn over the main one.
  auto& inset = engine.CreateGameObject("Inset Camera").AddComponent<Camera>();
  inset.SetDepth(1.0f);
  inset.SetRect({0.0f, 0.5f, 0.5f, 0.5f});
  inset.SetBackgroundColor(Color::Blue());
  camera->SetBackgroundColor(Color::Red());
  RenderFrame();
  EXPECT_EQ(inset.pixelRect(), (IntRect{0, 0, 96, 54}));
  // The samples lie inside the inset, below it and to its right; red in the last two shows that
  // its clear stops at its own rect.
  EXPECT_TRUE(NearColor(ScreenAt(10, 10), Color::Blue()));
  EXPECT_TRUE(NearColor(ScreenAt(10, 100), Color::Red()));
  EXPECT_TRUE(NearColor(ScreenAt(150, 10), Color::Red()));
  // Its screen points are those of the whole picture.
  const Vec3 centre = inset.WorldToScreenPoint({0, 0, 0});
  // x is half of 96; y is the 54 rows below the inset plus half its own height, 54 + 27 = 81.
  EXPECT_NEAR(centre.x, 48.0f, 1e-3f);
  EXPECT_NEAR(centre.y, 81.0f, 1e-3f);
}

TEST_F(CameraTest, ScreenCamerasDrawByDepthAfterTextureCameras) {
  auto& second = engine.CreateGameObject("Overlay Camera").AddComponent<Camera>();
  second.SetDepth(5.0f);
  second.SetClearFlags(CameraClearFlags::SolidColor);
  second.SetBackgroundColor(Color::Green());
  camera->SetBackgroundColor(Color::Red());
  camera->SetDepth(1.0f);
  RenderFrame();
  // The deeper camera drew last over the whole screen.
  EXPECT_TRUE(NearColor(ScreenAt(10, 10), Color::Green()));
  // Going below the main camera's depth of 1 reverses the order, so the red clear now comes last.
  second.SetDepth(0.0f);
  RenderFrame();
  EXPECT_TRUE(NearColor(ScreenAt(10, 10), Color::Red()));
  EXPECT_EQ(engine.renderWorld().mainCamera(), camera);
}

}  // namespace
}  // namespace sprigel::engine::testing
