#pragma once

// The game's drawings at start-up: the sprite library of assets/art (the looks on stage) and the
// control pictures of assets/art/controls, rasterised at the window's pixel scale with their
// atlases cached on disk. Missing or unreadable art is logged and the game keeps its plain shapes.

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace sprigel::engine {
class EngineContext;
}  // namespace sprigel::engine

namespace sprigel {

struct GameArtOptions {
  std::filesystem::path assetsDir;  // the folder holding art/, texts/ and settings/
  std::filesystem::path cacheDir;   // empty: rasterise every run
  double scale = 1.0;               // window pixels per reference pixel
  int threads = 0;                  // 0: one per hardware thread
  double settleSeconds = 0.3;       // real seconds a new window size must hold before the art follows it
  bool background = true;           // rasterise a new scale on a worker thread
};

struct GameArtResult {
  bool sprites = false;   // the SpriteLibrary service is installed
  bool controls = false;  // the ControlPictures service is installed
};

using EnvironmentLookup = std::function<const char*(const char*)>;

// Where the atlases are cached: "<saveDir>/cache" for a run with its own save folder, else
// $XDG_CACHE_HOME/sprigel when that is an absolute path, else $HOME/.cache/sprigel; empty when
// there is no home either (the art is then rasterised each run).
std::filesystem::path ArtCacheFolder(
    const std::string& saveDirOverride,
    const EnvironmentLookup& getenv = [](const char* name) { return std::getenv(name); });

// The art folder in the assets folder.
inline std::filesystem::path ArtFolderIn(const std::filesystem::path& assetsDir) {
  return assetsDir / "art";
}

// Installs the sprite library and the control pictures as the engine's services, and an
// engine::ArtRescaler service that follows both. A folder that is missing, unreadable or holds no
// drawings is logged and left out; nothing here throws.
GameArtResult InstallGameArt(engine::EngineContext& engine, const GameArtOptions& options);

// Once a frame (a frame hook): the art follows the pixel scale of the renderer's output size, so it
// stays sharp when the window grows, goes full screen or moves to a denser display, and small when it
// shrinks. Does nothing without a renderer or installed art.
void FollowWindowScale(engine::EngineContext& engine);

}  // namespace sprigel
