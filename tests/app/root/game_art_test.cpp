// The game's drawings installed at start-up: where their atlases are cached, and what happens when
// the art is there or missing.

#include "app/root/game_art.hpp"

#include "engine/assets/art_rescaler.hpp"
#include "engine/assets/sprite_library.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/engine_loop.hpp"
#include "engine/platform/headless/headless_platform.hpp"
#include "port/port_test_support.hpp"
#include "screens/control_pictures.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

namespace sprigel {
namespace {

namespace fs = std::filesystem;

TEST(GameArt, TheAtlasCacheFolderFollowsTheSaveFolderThenTheUsersCache) {
  struct Case {
    std::string saveDir;
    std::map<std::string, std::string> env;
    fs::path expected;
  };
  // The save folder wins over the environment and gets a "cache" subfolder. After it comes
  // XDG_CACHE_HOME, then HOME with ".cache", but each counts only as an absolute path:
  // "relative/cache" is passed over for HOME, and "not/absolute" leaves an empty path, as having
  // no variables does.
  const Case cases[] = {
      {"/tmp/run", {{"XDG_CACHE_HOME", "/xdg"}, {"HOME", "/home/u"}}, "/tmp/run/cache"},
      {"", {{"XDG_CACHE_HOME", "/xdg"}, {"HOME", "/home/u"}}, "/xdg/sprigel"},
      {"", {{"XDG_CACHE_HOME", "relative/cache"}, {"HOME", "/home/u"}}, "/home/u/.cache/sprigel"},
      {"", {{"HOME", "/home/u"}}, "/home/u/.cache/sprigel"},
      {"", {{"HOME", "not/absolute"}}, ""},
      {"", {}, ""},
  };
  for (const Case& c : cases) {
    // Answers as getenv would, with null for a variable that is not set. The pointer leads into
    // the row's own map, which outlives the call.
    const auto lookup = [&c](const char* name) -> const char* {
      auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(ArtCacheFolder(c.saveDir, lookup), c.expected) << c.saveDir << " " << c.env.size();
  }
}

TEST(GameArt, InstallsTheSpritesAndControlPicturesAndCachesTheirAtlases) {
  testing::TempFolder cache;
  GameArtOptions options;
  options.assetsDir = fs::path(SPRIGEL_SOURCE_DIR) / "assets";
  options.cacheDir = cache.path();
  options.scale = 0.25;
  // The order of the passes matters: the first finds an empty cache and fills it, the second must
  // load what the first wrote.
  for (const bool fromCache : {false, true}) {
    // A new engine for each pass leaves no library from the pass before, so the second can get
    // ready atlases only from the cache folder.
    engine::EngineContext engine;
    const GameArtResult result = InstallGameArt(engine, options);
    EXPECT_TRUE(result.sprites);
    EXPECT_TRUE(result.controls);
    auto* library = engine.service<engine::SpriteLibrary>();
    ASSERT_NE(library, nullptr);
    EXPECT_TRUE(library->Has("suelo_verano"));
    EXPECT_TRUE(library->Has("nabo_cuerpo"));
    EXPECT_FALSE(library->Has("control_keyboard_walk")) << "the controls keep an atlas of their own";
    EXPECT_EQ(library->loadedFromCache(), fromCache);
    auto* pictures = engine.service<ControlPictures>();
    ASSERT_NE(pictures, nullptr);
    EXPECT_FALSE(pictures->images().empty());
  }
  EXPECT_FALSE(fs::is_empty(cache.path()));
}

TEST(GameArt, MissingOrEmptyArtLeavesThePlainShapes) {
  testing::TempFolder assets;
  fs::create_directories(assets.path() / "empty" / "art" / "controls");
  // Two ways to have no art: the folder does not exist, or its art folders exist but hold no
  // drawings. In both cases neither service is registered, so code that looks one up gets null.
  for (const fs::path& dir : {assets.path() / "none", assets.path() / "empty"}) {
    engine::EngineContext engine;
    GameArtOptions options;
    options.assetsDir = dir;
    const GameArtResult result = InstallGameArt(engine, options);
    EXPECT_FALSE(result.sprites) << dir;
    EXPECT_FALSE(result.controls) << dir;
    EXPECT_EQ(engine.service<engine::SpriteLibrary>(), nullptr);
    EXPECT_EQ(engine.service<ControlPictures>(), nullptr);
  }
}

TEST(GameArt, TheSpritesAndControlPicturesFollowTheWindowsPixelScale) {
  testing::TempFolder assets;
  testing::TempFolder cache;
  fs::create_directories(assets.path() / "art" / "controls");
  // The widths of these two drawings, 40 and 16 pixels at scale 1.0, are the base of the sizes
  // checked after each resize.
  std::ofstream(assets.path() / "art" / "box.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><rect width="40" height="20"/></svg>)";
  std::ofstream(assets.path() / "art" / "controls" / "control_keyboard_walk.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16"><rect width="16" height="16"/></svg>)";
  engine::EngineContext engine;
  engine::EngineLoop loop(engine);
  engine::HeadlessPlatform platform;
  engine.SetRenderer(&platform.renderer());
  GameArtOptions options;
  options.assetsDir = assets.path();
  options.cacheDir = cache.path();
  options.scale = 1.0;
  const GameArtResult result = InstallGameArt(engine, options);
  ASSERT_TRUE(result.sprites && result.controls);
  loop.AddFrameHook(FollowWindowScale);
  auto& library = *engine.service<engine::SpriteLibrary>();
  auto& pictures = *engine.service<ControlPictures>();
  auto& rescaler = *engine.service<engine::ArtRescaler>();
  // The sprite is fetched once and kept through all the resizes, so the checks below show that a
  // rescale updates existing sprites and does not leave their holders with old ones.
  const std::shared_ptr<engine::Sprite> box = library.GetSprite("box");
  ASSERT_EQ(pictures.images().size(), 1u);
  const engine::Sprite* walk = pictures.images()[0].image;
  // The first run lets the loop notice the new window size and start the rescale. Wait then blocks
  // until the work in the background is over, and one more frame lets the result be swapped in;
  // without that frame the old sizes could still be seen.
  const auto runPast = [&](std::int64_t frames) {
    loop.Run(platform, frames);
    rescaler.Wait();
    loop.Run(platform, 1);
  };

  // The resize is set relative to the platform's running frame count, which carries on between
  // runs. Two frames ahead falls well inside the 30 that follow.
  platform.ResizeAt(platform.frame() + 2, {3840, 2160});  // full screen on a dense display
  runPast(30);
  // The scale is measured against 1920x1080: 3840 / 1920 = 2.0, which makes the box 40 * 2 = 80
  // pixels wide. Pixels per unit must grow with it, or the box would look larger on stage: 80 /
  // 200 = 0.4 units.
  EXPECT_EQ(library.scale(), 2.0);
  EXPECT_EQ(box->rect.width, 80.0f);
  EXPECT_EQ(box->pixelsPerUnit, 200.0f);
  ASSERT_EQ(pictures.images().size(), 1u);
  EXPECT_EQ(pictures.images()[0].image, walk) << "the control table keeps its sprites, updated";
  EXPECT_EQ(walk->rect.width, 32.0f);
  EXPECT_EQ(walk->pixelsPerUnit, 200.0f);

  platform.ResizeAt(platform.frame() + 2, {960, 540});  // back to a small window: smaller pages
  runPast(30);
  // Here 960 / 1920 = 0.5, so the box is 40 * 0.5 = 20 pixels wide and the control picture 16 *
  // 0.5 = 8.
  EXPECT_EQ(library.scale(), 0.5);
  EXPECT_EQ(box->rect.width, 20.0f);
  EXPECT_EQ(walk->rect.width, 8.0f);
  platform.ResizeAt(platform.frame() + 2, {1920, 1080});
  runPast(30);
  EXPECT_EQ(library.scale(), 1.0);
  EXPECT_TRUE(library.loadedFromCache()) << "a scale seen before comes from the cache";
  // One swap for each of the three resizes; the first install is not counted, and frames at an
  // unchanged scale add none.
  EXPECT_EQ(rescaler.swaps(), 3);
  // The platform is declared after the engine and so is destroyed before it; clearing the pointer
  // keeps the engine from holding a renderer that is gone.
  engine.SetRenderer(nullptr);
}

}  // namespace
}  // namespace sprigel
