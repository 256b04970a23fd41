#include "engine/core/engine_context.hpp"
#include "engine/core/engine_loop.hpp"
#include "engine/platform/headless/headless_platform.hpp"
#include "engine/platform/quad_renderer.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_texture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace sprigel::engine {
namespace {

using testing::TestQuad;

// Straight 8-bit channels of a pixel, for readable expectations.
struct Rgba {
  int r, g, b, a;
};
Rgba At(const Image& image, int x, int y) {
  const std::uint32_t p = image.At(x, y);
  // A pixel is packed as 0xAARRGGBB; p is unsigned, so alpha needs no mask after the shift.
  return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF),
          static_cast<int>(p >> 24)};
}
void ExpectColor(const Image& image, int x, int y, Rgba expected, const char* what) {
  const Rgba got = At(image, x, y);
  // Blending with an alpha of 0.5 can round to 127 or 128, so a channel may be off by up to 2.
  EXPECT_NEAR(got.r, expected.r, 2) << what << " r at " << x << "," << y;
  EXPECT_NEAR(got.g, expected.g, 2) << what << " g at " << x << "," << y;
  EXPECT_NEAR(got.b, expected.b, 2) << what << " b at " << x << "," << y;
  EXPECT_NEAR(got.a, expected.a, 2) << what << " a at " << x << "," << y;
}

struct Stage {
  explicit Stage(HeadlessOptions options = {{320, 180}, {320, 180}, 1.0 / 60}) : platform(options) {
    engine.SetRenderer(&platform.renderer());
    GameObject& cam = engine.CreateGameObject("Main Camera");
    cam.SetTag("MainCamera");
    camera = &cam.AddComponent<Camera>();
    camera->SetBackgroundColor(Color::Blue());
  }
  TestQuad& Quad(Vec3 position, Color color) {
    GameObject& o = engine.CreateGameObject("quad");
    o.transform().SetPosition(position);
    auto& q = o.AddComponent<TestQuad>();
    q.color = color;
    return q;
  }
  // Members are destroyed in reverse order, so the platform stays first: the engine is given a
  // pointer to its renderer and has to go before it.
  HeadlessPlatform platform;
  EngineContext engine;
  EngineLoop loop{engine};
  Camera* camera = nullptr;
};

TEST(HeadlessRender, AScreenshotShowsWhatWasDrawn) {
  Stage s;
  s.Quad({0, 0, 0}, Color::Red());  // 2 x 2 units in the middle: ~33 px of 320
  TestQuad& top = s.Quad({6, 3, 0}, Color{0, 1, 0, 0.5f});
  top.SetSortingOrder(5);
  s.Quad({6.5f, 3, 0}, Color::White());  // drawn under the green one: lower order

  const auto path =
      std::filesystem::temp_directory_path() / ("sprigel_headless_shot_" + std::to_string(getpid()) + ".png");
  s.platform.ScreenshotAt(2, path.string());
  s.loop.Run(s.platform, 3);
  const Image shot = s.platform.Capture();
  ASSERT_EQ(shot.width(), 320);
  ASSERT_EQ(shot.height(), 180);
  ExpectColor(shot, 160, 90, {255, 0, 0, 255}, "red quad");
  ExpectColor(shot, 5, 5, {0, 0, 255, 255}, "camera background");
  // (6, 3) world is x = 160 + 6 * 16.67, y = 90 - 3 * 16.67 in pixels (y down).
  ExpectColor(shot, 247, 40, {0, 128, 128, 255}, "half green over blue");
  // Green spans about x 243 to 277 and white 252 to 285, so 247 is green over blue, 270 is both
  // and 282 is white only.
  ExpectColor(shot, 270, 40, {128, 255, 128, 255}, "half green over white");
  ExpectColor(shot, 282, 40, {255, 255, 255, 255}, "white alone");

  ASSERT_EQ(s.platform.savedScreenshots().size(), 1u);
  const auto loaded = Image::LoadPng(path.string());
  ASSERT_TRUE(loaded.has_value());
  ExpectColor(*loaded, 160, 90, {255, 0, 0, 255}, "PNG");
  ExpectColor(*loaded, 247, 40, {0, 128, 128, 255}, "PNG");
  std::filesystem::remove(path);
}

// Moves its object one unit to the right each frame.
class Walker : public Component {
 public:
  void Update() override { transform().SetPosition(transform().position() + Vec3{1, 0, 0}); }
};

TEST(HeadlessRender, ARunNobodyWatchesDrawsOnlyTheFramesItCaptures) {
  HeadlessOptions options{{320, 180}, {320, 180}, 1.0 / 60};
  options.drawEveryFrame = false;
  Stage s(options);
  TestQuad& quad = s.Quad({-8, 0, 0}, Color::Red());
  quad.gameObject().AddComponent<Walker>();
  const auto path = std::filesystem::temp_directory_path() /
                    ("sprigel_headless_unwatched_" + std::to_string(getpid()) + ".png");
  s.platform.ScreenshotAt(4, path.string());
  s.loop.Run(s.platform, 8);

  // Only the captured frame reached the renderer: one quad of two triangles.
  EXPECT_EQ(s.platform.renderer().stats().triangles, 2u);
  ASSERT_EQ(s.platform.savedScreenshots().size(), 1u);
  // Four steps from x = -8: the quad spans -5..-3 units, pixels 77 to 110.
  const auto shot = Image::LoadPng(path.string());
  ASSERT_TRUE(shot.has_value());
  ExpectColor(*shot, 93, 90, {255, 0, 0, 255}, "the quad where frame 4 left it");
  ExpectColor(*shot, 127, 90, {0, 0, 255, 255}, "where frame 5 would have moved it");
  std::filesystem::remove(path);
}

// At frame 3 it asks for that frame to be drawn; at frame 4 it reads the screen back, as a snapshot
// does.
class Snapshotter : public Component {
 public:
  void Update() override {
    ++frame;
    if (frame == 3) engine().RequestDraw();
    if (frame == 4) snapshot = engine().renderer()->ReadPixels();
  }
  int frame = 0;
  Image snapshot;
};

TEST(HeadlessRender, AFrameAskedForIsDrawnInARunNobodyWatchesSoItCanBeReadBack) {
  HeadlessOptions options{{320, 180}, {320, 180}, 1.0 / 60};
  options.drawEveryFrame = false;
  Stage s(options);
  TestQuad& quad = s.Quad({-8, 0, 0}, Color::Red());
  quad.gameObject().AddComponent<Walker>();
  auto& snapshotter = quad.gameObject().AddComponent<Snapshotter>();
  s.loop.Run(s.platform, 8);

  // Only the frame asked for was drawn.
  EXPECT_EQ(s.platform.renderer().stats().triangles, 2u);
  ASSERT_EQ(snapshotter.snapshot.width(), 320);
  // Three steps from x = -8: the quad spans -6..-4 units, pixels 60 to 93.
  ExpectColor(snapshotter.snapshot, 77, 90, {255, 0, 0, 255}, "the quad where frame 3 left it");
  ExpectColor(snapshotter.snapshot, 102, 90, {0, 0, 255, 255}, "where frame 4 moved it");
}

// Pixels packed elsewhere: here a flat colour, counted each time they are unpacked.
class FlatPacked final : public PackedPixels {
 public:
  FlatPacked(std::size_t count, std::uint32_t argb, int& unpacks)
      : count_(count), argb_(argb), unpacks_(unpacks) {}
  bool Unpack(std::uint32_t* pixels) const override {
    ++unpacks_;
    std::fill(pixels, pixels + count_, argb_);
    return true;
  }

 private:
  std::size_t count_;
  std::uint32_t argb_;
  int& unpacks_;
};

// A stage drawing a 16 × 8 opaque yellow page, whose pixels are also kept packed, in the middle.
struct YellowPageStage : Stage {
  YellowPageStage() {
    const std::uint32_t yellow = Image::Pack(Color{1, 1, 0, 1});
    page.Fill(yellow);
    page.SetPacked(std::make_shared<FlatPacked>(16u * 8u, yellow, unpacks));
    TestQuad& q = Quad({0, 0, 0}, Color::White());
    q.rect = {-4, -1, 8, 2};
    q.texture = &page;
  }
  int unpacks = 0;
  Image page{16, 8};
};

TEST(HeadlessRender, APackedPageLivesAsATextureAndIsUnpackedWhenATextureIsMadeAnew) {
  YellowPageStage s;
  Image& page = s.page;
  page.ReleasePixels();
  ASSERT_FALSE(page.resident());
  EXPECT_TRUE(page.OpaqueAt(3, 4));

  s.loop.Run(s.platform, 2);
  ExpectColor(s.platform.Capture(), 160, 90, {255, 255, 0, 255}, "drawn from the unpacked page");
  EXPECT_EQ(s.unpacks, 1);
  EXPECT_FALSE(page.resident()) << "let go again once uploaded";

  // A new screen size makes a new renderer, whose texture is made from the page unpacked once more.
  s.platform.ResizeAt(s.platform.frame() + 1, {640, 360});
  s.loop.Run(s.platform, 1);
  ExpectColor(s.platform.Capture(), 320, 180, {255, 255, 0, 255}, "after the renderer was made anew");
  EXPECT_EQ(s.unpacks, 2);
}

// A page read from the atlas cache keeps nothing of its pixels until it is drawn or its opacity asked.
TEST(HeadlessRender, ADroppedPageUnpacksOnceWhenAskedItsOpacityAndKeepsItFromTheUpload) {
  YellowPageStage s;
  Image& page = s.page;
  page.DropPixels();
  ASSERT_FALSE(page.resident());
  EXPECT_EQ(s.unpacks, 0);
  EXPECT_TRUE(page.OpaqueAt(3, 4));
  EXPECT_EQ(s.unpacks, 1);
  EXPECT_TRUE(page.resident()) << "about to be drawn, most likely";
  s.loop.Run(s.platform, 2);
  ExpectColor(s.platform.Capture(), 160, 90, {255, 255, 0, 255}, "drawn from the page");
  EXPECT_FALSE(page.resident()) << "let go once uploaded";
  EXPECT_TRUE(page.OpaqueAt(15, 7));
  EXPECT_EQ(s.unpacks, 1) << "the upload used the pixels unpacked for the opacity and noted it";
}

TEST(HeadlessRender, TexturesBlendAsPremultipliedPixels) {
  Stage s;
  // A 16 x 8 texture: its left half opaque yellow, its right half a half-transparent white, premultiplied.
  Image texture(16, 8);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 16; ++x)
      texture.Set(x, y, Image::Pack(x < 8 ? Color{1, 1, 0, 1} : Color{1, 1, 1, 0.5f}));
  }
  TestQuad& q = s.Quad({0, 0, 0}, Color::White());
  // Eight units wide, the quad spans about x 93 to 227, so 110 falls in the yellow half and 210 in
  // the white half.
  q.rect = {-4, -1, 8, 2};
  // The quad keeps a bare pointer, so the texture has to outlive each run below.
  q.texture = &texture;
  s.loop.Run(s.platform, 1);
  Image shot = s.platform.Capture();
  ExpectColor(shot, 110, 90, {255, 255, 0, 255}, "opaque texel");
  // Premultiplied texels are added as they are, so red is 128 + 0. Multiplying by alpha a second
  // time would give 64 there.
  ExpectColor(shot, 210, 90, {128, 128, 255, 255}, "half white texel over blue");

  // Tinting by the vertex colour multiplies, alpha included.
  q.color = Color{1, 0, 0, 0.5f};
  // Yellow times (1, 0, 0) at alpha 0.5 leaves 128 of red, and half of the blue behind shows
  // through.
  s.loop.Run(s.platform, 1);
  shot = s.platform.Capture();
  ExpectColor(shot, 110, 90, {128, 0, 128, 255}, "half red tint over blue");

  // The same as plain triangles (how rotated parts arrive) blends the same way.
  q.asTriangles = true;
  s.loop.Run(s.platform, 1);
  shot = s.platform.Capture();
  ExpectColor(shot, 110, 90, {128, 0, 128, 255}, "triangles: half red tint over blue");
  q.color = Color::White();
  s.loop.Run(s.platform, 1);
  shot = s.platform.Capture();
  ExpectColor(shot, 110, 90, {255, 255, 0, 255}, "triangles: opaque texel");
  ExpectColor(shot, 210, 90, {128, 128, 255, 255}, "triangles: half white texel over blue");
  EXPECT_GE(s.platform.renderer().stats().textureUploads, 1u);
}

TEST(HeadlessRender, TheGamePictureIsLetterboxed) {
  Stage s({{400, 180}, {320, 180}, 1.0 / 60});
  const IntRect vp = s.platform.renderer().viewport();
  // The spare width is shared by both sides: (400 - 320) / 2 = 40.
  EXPECT_EQ(vp, (IntRect{40, 0, 320, 180}));
  TestQuad& wide = s.Quad({0, 0, 0}, Color::Red());
  wide.rect = {-50, -1, 100, 2};  // far wider than the view
  s.loop.Run(s.platform, 1);
  const Image shot = s.platform.Capture();
  ExpectColor(shot, 20, 5, {0, 0, 0, 255}, "left bar");
  ExpectColor(shot, 390, 90, {0, 0, 0, 255}, "right bar, the quad clipped");
  ExpectColor(shot, 45, 5, {0, 0, 255, 255}, "inside the picture");
  ExpectColor(shot, 45, 90, {255, 0, 0, 255}, "quad inside the picture");
}

TEST(HeadlessRender, ACameraDrawsIntoARenderTextureAndPixelsReadBack) {
  Stage s;
  s.Quad({0, 0, 0}, Color::Green());
  GameObject& previewCam = s.engine.CreateGameObject("PreviewCamera");
  auto& preview = previewCam.AddComponent<Camera>();
  preview.SetOrthographicSize(1.0f);  // 4 x 2 units: the quad covers the middle half
  preview.SetBackgroundColor(Color::Clear());
  auto target = std::make_shared<RenderTexture>(64, 32);
  preview.SetTargetTexture(target);
  s.loop.Run(s.platform, 1);
  const Image& pixels = *target->image();
  ASSERT_EQ(pixels.width(), 64);
  ExpectColor(pixels, 32, 16, {0, 255, 0, 255}, "render texture");
  // The preview has 64 / 4 = 16 pixels per unit, so the quad fills x 16 to 48 and this pixel keeps
  // the clear background.
  ExpectColor(pixels, 1, 16, {0, 0, 0, 0}, "transparent outside the quad");
  // A part of the screen reads back too (the snapshot path).
  s.platform.renderer().SetTarget(nullptr);
  // This area lies inside the quad as the main camera shows it, about x 143 to 177 and y 73 to
  // 107; its pixel (10, 10) is screen pixel (160, 90).
  const IntRect area{150, 80, 20, 20};
  const Image part = s.platform.renderer().ReadPixels(&area);
  ASSERT_EQ(part.width(), 20);
  ExpectColor(part, 10, 10, {0, 255, 0, 255}, "screen area");
}

// A render texture that is not read back is drawn from its target, and a camera that films every
// other frame leaves its last picture there in between.
TEST(HeadlessRender, ATargetWithoutReadBackIsDrawnStraightAndKeepsItsPictureBetweenFilmedFrames) {
  Stage s;
  TestQuad& filmed = s.Quad({100, 0, 0}, Color::Green());
  GameObject& previewCam = s.engine.CreateGameObject("PreviewCamera");
  previewCam.transform().SetPosition({100, 0, -10});
  auto& preview = previewCam.AddComponent<Camera>();
  preview.SetOrthographicSize(1.0f);
  preview.SetBackgroundColor(Color::Clear());
  preview.SetFilmEvery(2);
  auto target = std::make_shared<RenderTexture>(64, 32);
  target->SetReadBack(false);
  preview.SetTargetTexture(target);
  s.Quad({0, 0, 0}, Color::White()).texture = target->image().get();

  const Rgba green{0, 255, 0, 255}, red{255, 0, 0, 255};
  s.loop.Run(s.platform, 1);
  ExpectColor(s.platform.Capture(), 160, 90, green, "filmed on the first frame");
  EXPECT_EQ(At(*target->image(), 32, 16).a, 0) << "nothing is read back";
  filmed.color = Color::Red();
  s.loop.Run(s.platform, 1);
  ExpectColor(s.platform.Capture(), 160, 90, green, "the last picture, between filmed frames");
  s.loop.Run(s.platform, 1);
  ExpectColor(s.platform.Capture(), 160, 90, red, "filmed again");
}

}  // namespace
}  // namespace sprigel::engine
