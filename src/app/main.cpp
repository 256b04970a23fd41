// sprigel: parses the command line and runs the program it asks for.

#include "app/demo/demo_scene.hpp"
#include "app/root/program.hpp"

#include <CLI/CLI.hpp>
#include <SDL.h>
#include <spdlog/spdlog.h>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

constexpr const char* kVersion = "0.1.0";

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
  bool autoplay = false;
  bool saveVideo = false;
  std::vector<std::string> presses;
  std::vector<std::string> typed;
  std::string overlay;
  std::string pad;  // headless: the kind of pad plugged in from the first frame
};

sprigel::engine::PadType PadTypeOf(const std::string& name) {
  if (name == "playstation") return sprigel::engine::PadType::PlayStation;
  if (name == "switch") return sprigel::engine::PadType::Switch;
  return sprigel::engine::PadType::Xbox;
}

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

// What the command line asked for, as the program runs it.
sprigel::ProgramOptions ProgramOptionsOf(const Options& o) {
  sprigel::ProgramOptions program;
  program.headless = o.headless;
  program.frames = o.frames;
  program.screenshot = o.screenshot;
  program.saveDir = o.saveDir;
  program.seed = o.seed;
  program.fullscreen = o.fullscreen && !o.windowed;
  program.windowSize = *ParseSize(o.size);
  program.scene = o.scene == "demo" ? std::string(sprigel::demo::kDemoScene) : o.scene;
  program.mode = o.mode == "mission" ? sprigel::GameMode::Mission : sprigel::GameMode::FreeLife;
  program.mission = o.mission;
  program.autopilot = o.autopilot;
  program.autoplay = o.autoplay;
  program.saveVideo = o.saveVideo;
  for (const std::string& text : o.presses) program.presses.insert(*ParsePress(text));
  for (const std::string& text : o.typed) {
    const std::size_t at = text.rfind('@');
    program.typed.emplace(std::stoll(text.substr(at + 1)), text.substr(0, at));
  }
  program.settingsOverlay = o.overlay == "settings";
  if (!o.pad.empty()) program.pad = PadTypeOf(o.pad);
  program.version = kVersion;
  program.assetsDir =
      sprigel::FindAssetsDir({SPRIGEL_ASSETS_FROM_BINDIR, SPRIGEL_BUILD_BINDIR, SPRIGEL_BUILD_ASSETS_DIR});
  return program;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef __GLIBC__
  // Pictures of a megabyte or more come straight from the system, so those let go (atlas pages once
  // they live as textures) return at once instead of staying in the heap.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
  CLI::App app{"Sprigel: a turnip lives a whole life on a side-scrolling landscape."};
  app.set_version_flag("--version", std::string("sprigel ") + kVersion);
  Options o;
  CLI::Option* headless =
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
  app.add_option("--mode", o.mode, "With --scene life or --autoplay: a free life or a mission")
      ->check(CLI::IsMember({"free", "mission"}));
  app.add_option("--mission", o.mission, "With --mode mission: the mission's number")
      ->check(CLI::Range(1, 25));
  app.add_flag("--autopilot", o.autopilot,
               "In a life: a player at the keys plays it for you (meetings, answers, items)");
  CLI::Option* autoplay =
      app.add_flag("--autoplay", o.autoplay,
                   "Play a whole life by the keys and the pointer, from its start (as --scene life) to the "
                   "game-over card, then quit (0 when it got there)");
  app.add_flag("--save-video", o.saveVideo,
               "With --autoplay: at the game-over card, save the life's video and wait for it")
      ->needs(autoplay);
  app.add_option("--press", o.presses,
                 "Press a key at a frame, KEY@FRAME (SDL key names: Escape@90, Down@30)")
      ->check([](const std::string& text) {
        return ParsePress(text) ? std::string() : std::string("expected KEY@FRAME, such as Return@60");
      });
  app.add_option("--pad", o.pad,
                 "Headless: a pad of this kind is plugged in from the start (its pictures show)")
      ->check(CLI::IsMember({"xbox", "playstation", "switch"}))
      ->needs(headless);
  app.add_option("--overlay", o.overlay, "Open an overlay over the main menu once it is up: the pause menu")
      ->check(CLI::IsMember({"settings"}));
  app.add_option("--type", o.typed, "Type UTF-8 text at a frame, TEXT@FRAME")
      ->check([](const std::string& text) {
        const std::size_t at = text.rfind('@');
        long long frame = 0;
        char rest = 0;
        return at != std::string::npos && std::sscanf(text.c_str() + at + 1, "%lld%c", &frame, &rest) == 1 &&
                       frame >= 1
                   ? std::string()
                   : std::string("expected TEXT@FRAME, such as Mimi@200");
      });
  CLI11_PARSE(app, argc, argv);
  // --autoplay plays a life from its start, as --scene life opens it.
  if (o.autoplay && o.scene == "game") o.scene = "life";
  int status = 1;
  try {
    sprigel::ProgramHooks hooks;
    hooks.registerScenes = sprigel::demo::RegisterDemoScene;
    status = sprigel::RunProgram(ProgramOptionsOf(o), hooks);
  } catch (const std::exception& e) {
    spdlog::critical("[Main] {}", e.what());
  }
  SDL_Quit();  // every subsystem, the desktop bus connection included
  return status;
}
