#pragma once

// The game as one run of the program: the engine with its systems, the scenes, the start-up and a
// backend (the window, or headless on a fixed frame time), run until it quits. `sprigel` runs it as its
// command line asks; `sprigel-cli simulate` runs it headless with the player at the keys.

#include "data/enums.hpp"
#include "engine/core/math.hpp"
#include "engine/input/input_event.hpp"

#include <SDL_scancode.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace sprigel::engine {
class EngineContext;
}  // namespace sprigel::engine

namespace sprigel {

class AchievementEvents;
class AutoplayPlayer;
class GameController;

struct ProgramOptions {
  bool headless = false;
  std::int64_t frames = 0;  // quit after this many (0: the window runs on; headless 120)
  std::string screenshot;   // a PNG of the last frame
  std::string saveDir;      // saves and screenshots (empty: the user's data folder)
  std::string artCacheDir;  // the art's cache (empty: beside the saves, or the user's cache)
  std::optional<std::int64_t> seed;
  bool fullscreen = false;
  engine::IntSize windowSize{1280, 720};
  std::string scene = "game";  // "game", "demo" or "life"
  GameMode mode = GameMode::FreeLife;
  int mission = 1;
  bool autopilot = false;  // the player at the keys plays each life
  bool autoplay = false;   // it plays one life to its card, then the program quits
  bool saveVideo = false;
  std::multimap<std::int64_t, SDL_Scancode> presses;  // down at the frame, up at the next
  std::multimap<std::int64_t, std::string> typed;
  bool settingsOverlay = false;        // the pause menu over the main menu once it is up
  std::optional<engine::PadType> pad;  // headless: plugged in from the first frame
  std::string version;
  std::filesystem::path assetsDir;
};

// What a caller adds to the run.
struct ProgramHooks {
  // Scenes of the caller's own (the built-in demo).
  std::function<void(engine::EngineContext&)> registerScenes;
  // Each life's stage, once built.
  std::function<void(GameController&)> onStageBuilt;
  // Where the lives' achievements and statistics go; the port layer when unset.
  AchievementEvents* storefront = nullptr;
  // Once a frame, after the screens and the player at the keys.
  std::function<void(engine::EngineContext&)> onFrame;
  // Before the program quits, with the scenes still standing.
  std::function<void(const AutoplayPlayer*)> beforeQuit;
};

// The exit status: 0, or what the start-up, the screenshot or the life played by --autoplay ended on.
int RunProgram(const ProgramOptions& options, const ProgramHooks& hooks = {});

// Where the program finds its assets.
struct AssetsSearch {
  std::filesystem::path fromBinDir;      // the installed data folder, relative to the program's
  std::filesystem::path buildBinDir;     // the program's build folder, which reads…
  std::filesystem::path buildAssetsDir;  // …the source tree's assets
};
// The installed data folder beside the program; a program still in its build folder reads the source
// tree's instead. An installed game never looks there.
std::filesystem::path FindAssetsDir(const AssetsSearch& search);

}  // namespace sprigel
