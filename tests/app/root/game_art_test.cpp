// The game's drawings installed at start-up: where their atlases are cached, and what happens when
// the art is there or missing.

#include "app/root/game_art.hpp"

#include "engine/assets/sprite_library.hpp"
#include "engine/core/engine_context.hpp"
#include "port/port_test_support.hpp"
#include "screens/control_pictures.hpp"

#include <gtest/gtest.h>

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
  const Case cases[] = {
      {"/tmp/run", {{"XDG_CACHE_HOME", "/xdg"}, {"HOME", "/home/u"}}, "/tmp/run/cache"},
      {"", {{"XDG_CACHE_HOME", "/xdg"}, {"HOME", "/home/u"}}, "/xdg/sprigel"},
      {"", {{"XDG_CACHE_HOME", "relative/cache"}, {"HOME", "/home/u"}}, "/home/u/.cache/sprigel"},
      {"", {{"HOME", "/home/u"}}, "/home/u/.cache/sprigel"},
      {"", {{"HOME", "not/absolute"}}, ""},
      {"", {}, ""},
  };
  for (const Case& c : cases) {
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
  for (const bool fromCache : {false, true}) {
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

}  // namespace
}  // namespace sprigel
