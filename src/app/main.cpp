// sprigel: wires the command line, the engine, a backend and the first scene.

#include "app/demo/demo_scene.hpp"
#include "app/global.hpp"
#include "app/root/display_modes.hpp"
#include "app/root/game_art.hpp"
#include "app/root/game_scene.hpp"
#include "app/root/life_popups.hpp"
#include "app/root/porting_achievements.hpp"
#include "engine/anim/renderer_bindings.hpp"
#include "engine/assets/sprite_library.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/engine_loop.hpp"
#include "engine/platform/headless/headless_platform.hpp"
#include "engine/platform/sdl/sdl_platform.hpp"
#include "engine/tween/tween_install.hpp"
#include "lib/random.hpp"
#include "lib/random_source.hpp"
#include "presentation/life_scene.hpp"
#include "presentation/sound/sound_bank.hpp"

#include <CLI/CLI.hpp>
#include <SDL.h>
#include <spdlog/spdlog.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

namespace fs = std::filesystem;

struct Options {
  bool headless = false;
  std::int64_t frames = 0;
  std::string screenshot;
  std::string saveDir;
  std::optional<std::int64_t> seed;
  bool fullscreen = false;
  bool windowed = false;
  std::string size = "1280x720";
  std::string scene = "game";
  std::string mode = "free";
  int mission = 1;
  bool autopilot = false;
  std::vector<std::string> presses;
};

// Keys pressed at given frames: down at the frame, up at the next.
using Presses = std::multimap<std::int64_t, SDL_Scancode>;

std::optional<std::pair<std::int64_t, SDL_Scancode>> ParsePress(const std::string& text) {
  const std::size_t at = text.rfind('@');
  if (at == std::string::npos || at == 0) return std::nullopt;
  const SDL_Scancode key = SDL_GetScancodeFromName(text.substr(0, at).c_str());
  long long frame = 0;
  char rest = 0;
  if (key == SDL_SCANCODE_UNKNOWN || std::sscanf(text.c_str() + at + 1, "%lld%c", &frame, &rest) != 1 ||
      frame < 1) {
    return std::nullopt;
  }
  return std::make_pair(static_cast<std::int64_t>(frame), key);
}

std::optional<sprigel::engine::IntSize> ParseSize(const std::string& text) {
  int w = 0;
  int h = 0;
  char x = 0;
  if (std::sscanf(text.c_str(), "%d%c%d", &w, &x, &h) != 3 || (x != 'x' && x != 'X') || w < 320 || h < 180 ||
      w > 16384 || h > 16384) {
    return std::nullopt;
  }
  return sprigel::engine::IntSize{w, h};
}

std::string DefaultSaveDir() {
  char* pref = SDL_GetPrefPath("", "sprigel");
  std::string dir = pref != nullptr ? pref : "";
  SDL_free(pref);
  return dir;
}

// The installed data folder beside the program, else the source tree's (runs from the build folder).
fs::path FindAssetsDir() {
  std::vector<fs::path> candidates;
  if (char* base = SDL_GetBasePath()) {
    candidates.push_back(fs::path(base) / ".." / SPRIGEL_INSTALL_DATADIR / "sprigel" / "assets");
    SDL_free(base);
  }
  candidates.emplace_back(SPRIGEL_BUILD_ASSETS_DIR);
  for (const fs::path& dir : candidates) {
    std::error_code ec;
    if (fs::is_regular_file(dir / "texts" / "texts-en.xml", ec)) return dir.lexically_normal();
  }
  spdlog::error("[Main] No assets folder found; texts will show their keys");
  return candidates.back();
}

sprigel::MainStartupOptions GameOptions(sprigel::engine::EngineContext& engine, const Options& o,
                                        const fs::path& assetsDir) {
  sprigel::MainStartupOptions options;
  options.startup.assetsDir = assetsDir;
  options.startup.saveDirOverride = o.saveDir;
  options.waitForPortTasks = o.headless;
  options.reportedResolutions = sprigel::ReportedDisplayModes;
  options.currentResolution = sprigel::CurrentDisplayMode;
  options.menuActions.startFreeLife = [&engine] {
    engine.scenes().LoadScene(sprigel::presentation::kLifeScene);
  };
  options.menuActions.quit = [&engine] { engine.Quit(); };
  // Synthesised on first use; the life scene has its own.
  options.sounds = std::make_shared<const sprigel::presentation::SoundBank>();
  return options;
}

// The drawings at the pixel scale of the screen the game draws on; before the first frame builds a scene.
// They follow that scale when the window is resized, goes full screen or moves to another display.
void InstallArt(sprigel::engine::EngineContext& engine, sprigel::engine::EngineLoop& loop, const Options& o,
                const fs::path& assetsDir) {
  const sprigel::engine::IntSize pixels = engine.renderer()->outputSize();
  sprigel::GameArtOptions art;
  art.assetsDir = assetsDir;
  art.cacheDir = sprigel::ArtCacheFolder(o.saveDir);
  art.scale = sprigel::engine::SpriteLibrary::PixelScaleFor(pixels.width, pixels.height);
  sprigel::InstallGameArt(engine, art);
  loop.AddFrameHook(sprigel::FollowWindowScale);
}

void PushKey(SDL_Scancode key, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.scancode = key;
  event.key.keysym.sym = SDL_GetKeyFromScancode(key);
  SDL_PushEvent(&event);
}

// Frames on the real window: the scripted keys go through SDL's own queue; the screenshot is
// taken of the last frame.
void RunWindow(sprigel::engine::EngineLoop& loop, sprigel::engine::SdlPlatform& platform, const Options& o,
               const Presses& presses) {
  for (std::int64_t frame = 1; o.frames <= 0 || frame <= o.frames; ++frame) {
    for (auto [it, end] = presses.equal_range(frame); it != end; ++it) PushKey(it->second, true);
    for (auto [it, end] = presses.equal_range(frame - 1); it != end; ++it) PushKey(it->second, false);
    if (frame == o.frames && !o.screenshot.empty()) platform.RequestScreenshot(o.screenshot);
    if (!loop.Frame(platform)) break;
  }
}

int Run(const Options& o, const Presses& presses) {
  using namespace sprigel::engine;
  sprigel::PortingAchievements storefront;  // outlives the engine and its scenes
  EngineContext engine;
  EngineLoop loop(engine);
  InstallTweens(engine, loop);
  AudioSystem::Options audio;
  audio.openDevice = !o.headless;  // headless runs stay silent; no device is no error either
  AudioSystem::Install(engine, audio);
  InstallAnimationBindings(engine);
  if (o.seed) {
    sprigel::Random::setSeed(*o.seed);
    sprigel::RandomSource::Engine().Seed(static_cast<std::uint64_t>(*o.seed));
  }
  sprigel::presentation::LifeSceneOptions life;
  life.mode = o.mode == "mission" ? sprigel::GameMode::Mission : sprigel::GameMode::FreeLife;
  life.mission = o.mission;
  life.seed = static_cast<std::uint64_t>(o.seed.value_or(1));
  life.autopilot = o.autopilot;
  life.storefront = &storefront;
  // A life started from the menu plays with the loaded record and shows its pop-ups; one opened
  // directly (--scene life) has a fresh record of its own and none.
  life.gameRecord = [] { return sprigel::Global::GameData.get(); };
  life.saveGame = [] {
    if (sprigel::Global::GameData) sprigel::Global::SaveData();
  };
  life.popups = [](EngineContext& e) -> sprigel::PopupHost* {
    return sprigel::Global::GameData ? &sprigel::BuildLifePopups(e) : nullptr;
  };
  // Only a life started from the menu has a menu to go back to.
  life.leave = [&engine] {
    if (sprigel::Global::GameData) engine.scenes().LoadScene(sprigel::kGameScene);
  };
  sprigel::presentation::RegisterLifeScene(engine, life);
  sprigel::demo::RegisterDemoScene(engine);
  const fs::path assetsDir = FindAssetsDir();
  sprigel::RegisterGameScene(engine, GameOptions(engine, o, assetsDir));
  if (o.scene == "life") {
    engine.scenes().LoadScene(sprigel::presentation::kLifeScene);
  } else if (o.scene == "demo") {
    engine.scenes().LoadScene(sprigel::demo::kDemoScene);
  } else {
    engine.scenes().LoadScene(sprigel::kGameScene);
  }

  if (o.headless) {
    // Nobody watches a headless run: only the frame of the screenshot is drawn.
    HeadlessOptions headless;
    headless.drawEveryFrame = false;
    HeadlessPlatform platform(headless);
    engine.SetRenderer(&platform.renderer());
    InstallArt(engine, loop, o, assetsDir);
    for (const auto& [frame, key] : presses) platform.script().KeyPress(frame, key);
    // The in-house generator's clock seeds come from the virtual clock.
    const std::int64_t base = o.seed.value_or(0);
    sprigel::Random::SetClock(
        [&platform, base] { return base + static_cast<std::int64_t>(platform.virtualTime()); });
    const std::int64_t frames = o.frames > 0 ? o.frames : 120;
    if (!o.screenshot.empty()) platform.ScreenshotAt(frames, o.screenshot);
    platform.QuitAfter(frames);
    loop.Run(platform);
    sprigel::Random::SetClock({});
    engine.SetRenderer(nullptr);
    if (!o.screenshot.empty() && platform.savedScreenshots().empty()) {
      spdlog::error("[Main] The screenshot {} could not be saved", o.screenshot);
      return 1;
    }
    return 0;
  }

  SdlOptions window;
  window.windowSize = *ParseSize(o.size);
  window.fullscreen = o.fullscreen && !o.windowed;
  window.screenshotDir = o.saveDir.empty() ? DefaultSaveDir() : o.saveDir;
  SdlPlatform platform(window);
  engine.SetRenderer(&platform.renderer());
  InstallArt(engine, loop, o, assetsDir);
  RunWindow(loop, platform, o, presses);
  engine.SetRenderer(nullptr);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef __GLIBC__
  // Pictures of a megabyte or more come straight from the system, so those let go (atlas pages once
  // they live as textures) return at once instead of staying in the heap.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
  CLI::App app{"Sprigel: a turnip lives a whole life on a side-scrolling landscape."};
  app.set_version_flag("--version", "sprigel 0.1.0");
  Options o;
  app.add_flag("--headless", o.headless, "Run without a window or sound, on a fixed frame time");
  app.add_option("--frames", o.frames, "Quit after N frames (headless default: 120)")
      ->check(CLI::PositiveNumber);
  app.add_option("--screenshot", o.screenshot, "Save a PNG of the last frame to this path");
  app.add_option("--save-dir", o.saveDir, "Folder for saves and screenshots (default: the user data folder)");
  app.add_option("--seed", o.seed, "Fix the random sources for a repeatable run");
  app.add_flag("--fullscreen", o.fullscreen, "Start in full screen");
  app.add_flag("--windowed", o.windowed, "Start in a window (the default)");
  app.add_option("--size", o.size, "Window size in points, WxH")->check([](const std::string& text) {
    return ParseSize(text) ? std::string() : std::string("expected WxH, at least 320x180");
  });
  app.add_option("--scene", o.scene,
                 "The scene to open: the game (default), the built-in demo, or a life on stage")
      ->check(CLI::IsMember({"game", "demo", "life"}));
  app.add_option("--mode", o.mode, "With --scene life: a free life or a mission")
      ->check(CLI::IsMember({"free", "mission"}));
  app.add_option("--mission", o.mission, "With --mode mission: the mission's number")
      ->check(CLI::Range(1, 25));
  app.add_flag("--autopilot", o.autopilot, "With --scene life: the turnip walks by itself");
  app.add_option("--press", o.presses,
                 "Press a key at a frame, KEY@FRAME (SDL key names: Escape@90, Down@30)")
      ->check([](const std::string& text) {
        return ParsePress(text) ? std::string() : std::string("expected KEY@FRAME, such as Return@60");
      });
  CLI11_PARSE(app, argc, argv);
  Presses presses;
  for (const std::string& text : o.presses) presses.insert(*ParsePress(text));
  int status = 1;
  try {
    status = Run(o, presses);
  } catch (const std::exception& e) {
    spdlog::critical("[Main] {}", e.what());
  }
  SDL_Quit();  // every subsystem, the desktop bus connection included
  return status;
}
