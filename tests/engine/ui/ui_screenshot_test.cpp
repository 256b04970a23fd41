/*
 * Renders a small interface through the headless platform and checks the captured pixels, then
 * runs tweens on interface components and checks their values over time. Both tests build a Stage,
 * which joins platform, engine, loop and canvas, and place coloured boxes on it. The first runs
 * the loop through the platform so that a frame is really drawn; the second only steps the loop by
 * hand.
 */
#include "engine/core/engine_context.hpp"
#include "engine/core/engine_loop.hpp"
#include "engine/core/game_object.hpp"
#include "engine/platform/headless/headless_platform.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tween_install.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/ui/ui_tweens.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace sprigel::engine::ui {
namespace {

// Straight 8-bit colour of a pixel.
struct Rgb {
  int r, g, b;
};
Rgb At(const engine::Image& image, int x, int y) {
  // Adding a half before the cast rounds to the nearest step instead of cutting off: 0.5 becomes
  // 128, not 127.
  const Color c = image.GetPixel(x, y);
  return {static_cast<int>(c.r * 255.0f + 0.5f), static_cast<int>(c.g * 255.0f + 0.5f),
          static_cast<int>(c.b * 255.0f + 0.5f)};
}
void Expect(const engine::Image& image, int x, int y, Rgb want, const char* what) {
  const Rgb got = At(image, x, y);
  // Three steps of 255 are allowed per channel, enough for rounding in drawing while the saturated
  // test colours stay far apart.
  EXPECT_NEAR(got.r, want.r, 3) << what << " at " << x << "," << y;
  EXPECT_NEAR(got.g, want.g, 3) << what << " at " << x << "," << y;
  EXPECT_NEAR(got.b, want.b, 3) << what << " at " << x << "," << y;
}

// A 320 x 180 headless screen: a sixth of the reference, so 6 reference units per pixel.
struct Stage {
  Stage() : platform(HeadlessOptions{{320, 180}, {320, 180}, 1.0 / 60}) {
    engine.SetRenderer(&platform.renderer());
    GameObject& cam = engine.CreateGameObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<Camera>().SetBackgroundColor(Color::Blue());
    // The canvas keeps its default reference of 1920 x 1080, which is where the factor of 6
    // between units and pixels comes from.
    canvas = &engine.CreateGameObject("Canvas").AddComponent<Canvas>();
  }
  RectTransform& Root() { return *canvas->gameObject().GetComponent<RectTransform>(); }
  Image& Box(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 pos, Vec2 size, Color color) {
    GameObject& o = engine.CreateGameObject("box", &canvas->transform());
    RectTransform& rt = o.AddComponent<RectTransform>();
    rt.SetAnchors(anchorMin, anchorMax);
    rt.SetPivot(pivot);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(pos);
    Image& img = o.AddComponent<Image>();
    img.SetColor(color);
    return img;
  }
  // The platform comes first because the engine holds a pointer to its renderer: members are
  // destroyed in reverse order, so the renderer outlives the engine.
  HeadlessPlatform platform;
  EngineContext engine;
  EngineLoop loop{engine};
  Canvas* canvas = nullptr;
};

TEST(UiScreenshot, ImagesAreDrawnWhereTheirRectanglesSayOverTheWorld) {
  Stage s;
  // Top-left corner, 10 units in: 600 x 300 units is 100 x 50 pixels from pixel (0, 0) + 1.67.
  s.Box({0, 1}, {0, 1}, {0, 1}, {60, -60}, {600, 300}, Color::Red());
  // A bar across the bottom, half filled from the left.
  Image& bar = s.Box({0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 120}, Color::Green());
  bar.SetType(ImageType::Filled);
  // The bar is 20 pixels high along the bottom, rows 160 to 179, and half of 320 ends the fill at
  // x 160. The probes at x 100 and 220 sit on either side of that edge.
  bar.SetFillAmount(0.5f);
  // A sprite of two colours at native size in the centre: its left half white, right half black.
  auto pixels = std::make_shared<engine::Image>(8, 4, engine::Image::Pack(Color::White()));
  for (int y = 0; y < 4; ++y) {
    for (int x = 4; x < 8; ++x) pixels->Set(x, y, engine::Image::Pack(Color::Black()));
  }
  Image& pic = s.Box({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, Color::White());
  pic.SetSprite(Sprite::FromImage("two", pixels, 100.0f / 60.0f));  // native 480 x 240 units
  // Replaces the zero size given above. 480 x 240 units are 80 x 40 pixels, so the sprite covers x
  // 120 to 200 and y 70 to 110.
  pic.SetNativeSize();
  // The right half of the same texture through a raw image: all black, at the top right.
  GameObject& rawObject = s.engine.CreateGameObject("raw", &s.canvas->transform());
  RectTransform& rawRect = rawObject.AddComponent<RectTransform>();
  rawRect.SetAnchors({1, 1}, {1, 1});
  rawRect.SetPivot({1, 1});
  rawRect.SetSizeDelta({300, 300});
  RawImage& raw = rawObject.AddComponent<RawImage>();
  raw.SetTexture(pixels);
  // Start and extent in texture fractions: from the middle, half the width and the full height,
  // which selects just the black columns 4 to 7. On screen this is a 50 pixel square from x 270 to
  // the right edge.
  raw.SetUvRect({0.5f, 0.0f, 0.5f, 1.0f});
  // A caption in white below the panel (drawn only where fonts exist).
  GameObject& captionObject = s.engine.CreateGameObject("caption", &s.canvas->transform());
  RectTransform& captionRect = captionObject.AddComponent<RectTransform>();
  captionRect.SetAnchors({0, 1}, {0, 1});
  captionRect.SetPivot({0, 1});
  captionRect.SetSizeDelta({600, 180});
  captionRect.SetAnchoredPosition({60, -420});
  Text& caption = captionObject.AddComponent<Text>("MWMW");
  caption.SetFontSize(120);

  const auto path = std::filesystem::temp_directory_path() / "sprigel_ui_shot.png";
  // Must be requested before the loop runs, as the picture is taken at the second of the two
  // frames run below.
  s.platform.ScreenshotAt(2, path.string());
  s.loop.Run(s.platform, 2);
  const engine::Image shot = s.platform.Capture();
  ASSERT_EQ(shot.width(), 320);
  Expect(shot, 5, 90, {0, 0, 255}, "camera background around the interface");
  Expect(shot, 12, 12, {255, 0, 0}, "panel near its corner");
  // The panel covers x 10 to 110 and y 10 to 60, so this point lies two pixels inside its far
  // corner and the next one three pixels outside.
  Expect(shot, 108, 58, {255, 0, 0}, "panel's far corner");
  Expect(shot, 113, 63, {0, 0, 255}, "outside the panel");
  Expect(shot, 100, 175, {0, 255, 0}, "filled half of the bar");
  Expect(shot, 220, 175, {0, 0, 255}, "empty half of the bar");
  Expect(shot, 160 - 20, 90, {255, 255, 255}, "sprite's left texel");
  Expect(shot, 160 + 20, 90, {0, 0, 0}, "sprite's right texel");
  Expect(shot, 160 + 45, 90, {0, 0, 255}, "beyond the sprite's native width");
  Expect(shot, 300, 10, {0, 0, 0}, "raw image's left edge shows the texture's right half");
  Expect(shot, 318, 40, {0, 0, 0}, "raw image's right edge");
  Expect(shot, 300, 55, {0, 0, 255}, "below the raw image");
  if (UiSystem::Of(s.engine).Fonts(20) != nullptr) {
    // The glyphs land inside the caption's rectangle (pixels 10..110 x 70..100) and nowhere else near it.
    int bright = 0, stray = 0;
    // The scan starts just under the panel's bottom edge at y 60 and stops short of the centre
    // sprite, so glyphs are the only bright pixels expected in it.
    for (int y = 62; y < 120; ++y) {
      for (int x = 0; x < 118; ++x) {  // the centre sprite starts at 120
        const Rgb c = At(shot, x, y);
        const bool lit = c.r > 128 && c.g > 128;  // white glyphs, not the red panel
        const bool inside = x >= 10 && x < 110 && y >= 70 && y < 100;
        (inside ? bright : stray) += lit ? 1 : 0;
      }
    }
    // The caption covers 3000 pixels; a low bar of 100 holds for different fonts, while the stray
    // count has to be exactly zero.
    EXPECT_GT(bright, 100);
    EXPECT_EQ(stray, 0);
  }
  ASSERT_EQ(s.platform.savedScreenshots().size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(path));
  std::filesystem::remove(path);
}

TEST(UiTweens, FadesMovesColoursAndFillsRunThroughTheTweeningLibrary) {
  Stage s;
  TweenManager& tweens = InstallTweens(s.engine, s.loop);
  Image& img = s.Box({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 300}, Color::White());
  CanvasGroup& group = img.gameObject().AddComponent<CanvasGroup>();
  // Start values are set before the tweens begin: the group fades from 0 to 1 while the position
  // starts at the anchor and the colour at white.
  group.SetAlpha(0.0f);
  RectTransform& rt = img.rectTransform();
  DoFade(tweens, group, 1.0f, 1.0f).SetEase(Ease::Linear);
  DoAnchorPosX(tweens, rt, 600.0f, 1.0f).SetEase(Ease::Linear);
  DoAnchorPosY(tweens, rt, -300.0f, 0.5f).SetEase(Ease::Linear);
  DoColor(tweens, img, Color::Red(), 1.0f).SetEase(Ease::Linear);
  img.SetType(ImageType::Filled);
  DoFillAmount(tweens, img, 0.0f, 1.0f).SetEase(Ease::Linear);
  // No ease is set on this one, so its value is checked only after it has ended and not at the
  // halfway point.
  tweens.LocalScale(img.transform(), 2.0f, 1.0f);
  // Thirty steps are 0.5 s, half of the one-second tweens and the full length of the vertical
  // move.
  for (int i = 0; i < 30; ++i) s.loop.Step(1.0 / 60.0, false);
  EXPECT_NEAR(group.alpha(), 0.5f, 0.02f);
  // One frame moves x by 10 units, so a tolerance of 6 also catches a tween that ran one frame too
  // many or too few.
  EXPECT_NEAR(rt.anchoredPosition().x, 300.0f, 6.0f);
  EXPECT_NEAR(rt.anchoredPosition().y, -300.0f, 1e-3f);
  // White to red leaves the red channel alone and takes green from 1 to 0, so green shows the
  // progress.
  EXPECT_NEAR(img.color().g, 0.5f, 0.02f);
  EXPECT_NEAR(img.fillAmount(), 0.5f, 0.02f);
  // Seventy steps in total pass the one-second mark, and the end values must then be met without
  // overshoot.
  for (int i = 0; i < 40; ++i) s.loop.Step(1.0 / 60.0, false);
  EXPECT_FLOAT_EQ(group.alpha(), 1.0f);
  EXPECT_FLOAT_EQ(rt.anchoredPosition().x, 600.0f);
  EXPECT_EQ(img.color(), Color::Red());
  EXPECT_FLOAT_EQ(img.fillAmount(), 0.0f);
  EXPECT_FLOAT_EQ(img.transform().localScale().x, 2.0f);
  // Keyed by their component: killing the group's tweens leaves the others, and a destroyed
  // object's tweens end silently.
  DoFade(tweens, group, 0.0f, 1.0f);
  DoAnchorPosX(tweens, rt, 0.0f, 1.0f);
  // Kill returns how many tweens it ended. The move belongs to the rectangle, not the group, and
  // so keeps running on the same object.
  EXPECT_EQ(tweens.Kill(group), 1);
  EXPECT_TRUE(tweens.IsTweening(rt));
  s.engine.Destroy(img.gameObject());
  // Three steps are only 0.05 s of a one-second move, so a count of zero comes from the destroyed
  // object and not from the tween finishing.
  for (int i = 0; i < 3; ++i) s.loop.Step(1.0 / 60.0, false);
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

}  // namespace
}  // namespace sprigel::engine::ui
