// sprigel: wires the command line, the engine, a backend and the first scene.

#include "app/demo/demo_scene.hpp"
#include "app/global.hpp"
#include "app/root/autoplay_player.hpp"
#include "app/root/boot_scenes.hpp"
#include "app/root/display_modes.hpp"
#include "app/root/display_wiring.hpp"
#include "app/root/game_art.hpp"
#include "app/root/game_scene.hpp"
#include "app/root/life_hats.hpp"
#include "app/root/life_stage.hpp"
#include "app/root/main_startup.hpp"
#include "app/root/porting_achievements.hpp"
#include "engine/anim/renderer_bindings.hpp"
#include "engine/assets/sprite_library.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/engine_loop.hpp"
#include "engine/input/input_event.hpp"
#include "engine/platform/display_settings.hpp"
#include "engine/platform/headless/headless_platform.hpp"
#include "engine/platform/sdl/sdl_platform.hpp"
#include "engine/tween/tween_install.hpp"
#include "engine/ui/toast.hpp"
#include "lib/random.hpp"
#include "lib/random_source.hpp"
#include "lib/textos.hpp"
#include "port/porting.hpp"
#include "presentation/sound/sound_bank.hpp"
#include "presentation/sound/synth_wave.hpp"
#include "screens/overlay_settings.hpp"

#include <CLI/CLI.hpp>
#include <SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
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

constexpr const char* kVersion = "0.1.0";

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
  bool autoplay = false;
  bool saveVideo = false;
  std::vector<std::string> presses;
  std::vector<std::string> typed;
  std::string overlay;
  std::string pad;  // headless: the kind of pad plugged in from the first frame
};

// Keys pressed at given frames: down at the frame, up at the next.
using Presses = std::multimap<std::int64_t, SDL_Scancode>;
// Text typed at given frames.
using Typed = std::multimap<std::int64_t, std::string>;

sprigel::engine::PadType PadTypeOf(const std::string& name) {
  if (name == "playstation") return sprigel::engine::PadType::PlayStation;
  if (name == "switch") return sprigel::engine::PadType::Switch;
  return sprigel::engine::PadType::Xbox;
}

// Reads KEY@FRAME: Escape@90 gives frame 90 and the scancode of Escape. An unknown key, an empty
// name or a frame below 1 gives nothing.
std::optional<std::pair<std::int64_t, SDL_Scancode>> ParsePress(const std::string& text) {
  const std::size_t at = text.rfind('@');
  if (at == std::string::npos || at == 0) return std::nullopt;
  const SDL_Scancode key = SDL_GetScancodeFromName(text.substr(0, at).c_str());
  long long frame = 0;
  char rest = 0;
  // The %c catches leftovers: "90" converts one item and passes, "90x" converts two and is
  // refused.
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
  // %c does not skip blanks, so "1280 x 720" fails. Accepted sizes run from 320 by 180 up to 16384
  // each way.
  if (std::sscanf(text.c_str(), "%d%c%d", &w, &x, &h) != 3 || (x != 'x' && x != 'X') || w < 320 || h < 180 ||
      w > 16384 || h > 16384) {
    return std::nullopt;
  }
  return sprigel::engine::IntSize{w, h};
}

std::string DefaultSaveDir() {
  // SDL allocates the path and may return null, from which no std::string may be built; the result
  // is then empty.
  char* pref = SDL_GetPrefPath("", "sprigel");
  std::string dir = pref != nullptr ? pref : "";
  SDL_free(pref);
  return dir;
}

// The folder the program runs from: /proc/self/exe's, else what SDL finds.
fs::path ProgramDir() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) return exe.parent_path();
  fs::path dir;
  if (char* base = SDL_GetBasePath()) {
    dir = base;
    SDL_free(base);
  }
  return dir;
}

// The installed data folder beside the program (../share/sprigel/assets from its bin folder); a program
// still in its build folder reads the source tree's instead. An installed game never looks there.
fs::path FindAssetsDir() {
  const fs::path programDir = ProgramDir();
  std::vector<fs::path> candidates{programDir / SPRIGEL_ASSETS_FROM_BINDIR};
  std::error_code ec;
  if (fs::equivalent(programDir, SPRIGEL_BUILD_BINDIR, ec)) candidates.emplace_back(SPRIGEL_BUILD_ASSETS_DIR);
  for (const fs::path& dir : candidates) {
    if (fs::is_regular_file(dir / "texts" / "texts-en.xml", ec)) {
      spdlog::info("[Main] Assets from {}", dir.lexically_normal().string());
      return dir.lexically_normal();
    }
  }
  spdlog::error("[Main] No assets folder found beside {}; texts will show their keys", programDir.string());
  return candidates.front().lexically_normal();
}

sprigel::MainStartupOptions GameOptions(sprigel::engine::EngineContext& engine, const Options& o,
                                        const fs::path& assetsDir, int& exitStatus,
                                        sprigel::AchievementEvents* storefront) {
  sprigel::MainStartupOptions options;
  options.setExitStatus = [&exitStatus](int status) { exitStatus = status; };
  options.hasWindow = !o.headless;
  options.startup.assetsDir = assetsDir;
  options.startup.saveDirOverride = o.saveDir;
  options.waitForPortTasks = o.headless;
  options.reportedResolutions = sprigel::ReportedDisplayModes;
  options.currentResolution = sprigel::CurrentDisplayMode;
  const std::optional<std::uint64_t> seed =
      o.seed ? std::optional<std::uint64_t>(static_cast<std::uint64_t>(*o.seed)) : std::nullopt;
  // The life named in the sprout menu, or the stored one continued, under the HUD.
  options.menuActions.startLife = [] {
    if (sprigel::Main* main =
            sprigel::MainStartup::Instance() ? sprigel::MainStartup::Instance()->main() : nullptr)
      sprigel::PlayLife(*main);
  };
  options.menuActions.newLife = [seed](sprigel::GameMode mode,
                                       std::shared_ptr<sprigel::MissionData> mission) {
    sprigel::CreateNewLife(mode, mission != nullptr ? mission->id : 1, seed);
  };
  options.menuActions.version = kVersion;
  options.menuActions.qualityLevel = [&engine] {
    return sprigel::engine::DisplaySettings::Of(engine).quality();
  };
  options.menuActions.setQualityLevel = [&engine](int level) {
    sprigel::engine::DisplaySettings::Of(engine).SetQuality(level);
  };
  if (o.overlay == "settings") {
    options.onMenuShown = [](sprigel::Main& main) { sprigel::OverlaySettings::Open(main, {}); };
  }
  sprigel::LifeStageOptions stage;
  stage.storefront = storefront;
  options.gameActions = sprigel::GameMenuActions(stage);
  options.gameActions.openHats = [&engine] { sprigel::OpenLifeHats(engine); };
  // --scene life: the same HUD over a life made at once.
  if (o.scene == "life") {
    const sprigel::GameMode mode =
        o.mode == "mission" ? sprigel::GameMode::Mission : sprigel::GameMode::FreeLife;
    options.firstScreen = [mode, mission = o.mission, seed](sprigel::Main& main) {
      sprigel::OpenNewLife(main, mode, mission, seed);
    };
  }
  options.menuActions.quit = [&engine] { engine.Quit(); };
  // Synthesised on first use.
  options.sounds = std::make_shared<const sprigel::presentation::SoundBank>();
  return options;
}

// The drawings at the pixel scale of the screen the game draws on; before the first frame builds a scene.
// They follow that scale when the window is resized, goes full screen or moves to another display.
void InstallArt(sprigel::engine::EngineContext& engine, sprigel::engine::EngineLoop& loop, const Options& o,
                const fs::path& assetsDir) {
  // Needs a renderer, so both branches of Run call SetRenderer before InstallArt.
  const sprigel::engine::IntSize pixels = engine.renderer()->outputSize();
  sprigel::GameArtOptions art;
  art.assetsDir = assetsDir;
  art.cacheDir = sprigel::ArtCacheFolder(o.saveDir);
  art.scale = sprigel::engine::SpriteLibrary::PixelScaleFor(pixels.width, pixels.height);
  sprigel::InstallGameArt(engine, art);
  loop.AddFrameHook(sprigel::FollowWindowScale);
}

// The player's F12: a toast names the file saved, or says that none could be.
void ShowScreenshotToast(sprigel::engine::EngineContext& engine, const fs::path& saved) {
  sprigel::engine::ui::Toast::Show(
      engine, saved.empty()
                  ? sprigel::Textos::getText("txtScreenshotFailed")
                  : sprigel::Textos::getText("txtScreenshotSaved", {{"file", saved.filename().string()}}));
}

// Imitates the event of a real key. Both the scancode and the layout's key symbol are filled in,
// so code reading either one sees the key.
void PushKey(SDL_Scancode key, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.scancode = key;
  event.key.keysym.sym = SDL_GetKeyFromScancode(key);
  SDL_PushEvent(&event);
}

// Typed text as the keyboard gives it, in pieces that fit SDL's event.
void PushText(const std::string& utf8) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  const std::size_t n = std::min(utf8.size(), sizeof(event.text.text) - 1);
  utf8.copy(event.text.text, n);
  SDL_PushEvent(&event);
}

// Frames on the real window: the scripted keys and text go through SDL's own queue; the screenshot
// is taken of the last frame.
void RunWindow(sprigel::engine::EngineLoop& loop, sprigel::engine::SdlPlatform& platform, const Options& o,
               const Presses& presses, const Typed& typed, sprigel::AutoplayPlayer* player) {
  for (std::int64_t frame = 1; o.frames <= 0 || frame <= o.frames; ++frame) {
    for (auto [it, end] = presses.equal_range(frame); it != end; ++it) PushKey(it->second, true);
    for (auto [it, end] = presses.equal_range(frame - 1); it != end; ++it) PushKey(it->second, false);
    for (auto [it, end] = typed.equal_range(frame); it != end; ++it) PushText(it->second);
    if (frame == o.frames && !o.screenshot.empty()) platform.RequestScreenshot(o.screenshot);
    if (!loop.Frame(platform)) break;
    if (player != nullptr && o.autoplay && player->Finished()) break;
  }
}

// The input-driven player of --autopilot and --autoplay, looking once a frame after the screens'
// update; what it presses reaches the next frame through `sink`.
std::unique_ptr<sprigel::AutoplayPlayer> MakePlayer(sprigel::engine::EngineLoop& loop, const Options& o,
                                                    sprigel::AutoplayHands::Sink sink) {
  if (!o.autopilot && !o.autoplay) return nullptr;
  sprigel::AutoplayPlayer::Options options;
  options.saveVideo = o.saveVideo;
  options.playOn = !o.autoplay;
  auto player = std::make_unique<sprigel::AutoplayPlayer>(std::move(sink), options);
  loop.AddFrameHook([p = player.get()](sprigel::engine::EngineContext& engine) { p->Frame(engine); });
  return player;
}

// --autoplay ends at the game-over card (or once its video is saved): 0 when it got there.
int AutoplayStatus(const sprigel::AutoplayPlayer* player, const Options& o) {
  if (player == nullptr || !o.autoplay) return 0;
  if (const sprigel::AutoplayLife* life = player->Life())
    spdlog::info("[Autoplay] {} meetings chosen, {} answers, {} items given", life->Meetings(),
                 life->Answers(), life->ItemsGiven());
  if (player->Succeeded()) return 0;
  spdlog::error(
      "[Main] The life played by --autoplay did not reach its end{}",
      player->outcome() == sprigel::AutoplayPlayer::Outcome::VideoFailed ? ": no video was saved" : "");
  return 1;
}

// Quitting waits for the saves still queued (a few frames each), so none asked for is lost.
void FinishPendingSaves() {
  constexpr int kMaxSteps = 3000;  // a millisecond each
  if (sprigel::Porting* porting = sprigel::Porting::Instance();
      porting != nullptr && !porting->currentPorting().FinishQueued(kMaxSteps))
    spdlog::warn("[Main] Quitting with file tasks still queued");
}

int Run(const Options& o, const Presses& presses, const Typed& typed) {
  using namespace sprigel::engine;
  sprigel::PortingAchievements storefront;  // outlives the engine and its scenes
  SdlPlatform* window = nullptr;            // the real window, while there is one
  int exitStatus = 0;                       // set by a start-up that ends the game
  EngineContext engine;
  EngineLoop loop(engine);
  InstallTweens(engine, loop);
  AudioSystem::Options audio;
  audio.openDevice = !o.headless;  // headless runs stay silent; no device is no error either
  // Every sound is synthesised in mono at one rate: the device mixes at it, so no clip is converted.
  audio.frequency = sprigel::presentation::synth::kRate;
  audio.outputChannels = 1;
  AudioSystem::Install(engine, audio);
  InstallAnimationBindings(engine);
  if (o.seed) {
    sprigel::Random::setSeed(*o.seed);
    sprigel::RandomSource::Engine().Seed(static_cast<std::uint64_t>(*o.seed));
  }
  sprigel::demo::RegisterDemoScene(engine);
  const fs::path assetsDir = FindAssetsDir();
  sprigel::MainStartupOptions game = GameOptions(engine, o, assetsDir, exitStatus, &storefront);
  // The settings' resolutions switch the window to full screen at that size, once there is a window.
  game.menuActions.setResolution = [&window](int index) {
    sprigel::Global::currentResolutionIndex = index;
    const auto& modes = sprigel::Global::availableResolutions;
    if (window == nullptr || index < 0 || index >= static_cast<int>(modes.size())) return;
    const auto& mode = modes[static_cast<std::size_t>(index)];
    window->SetDisplayMode({mode.width, mode.height}, true);
  };
  sprigel::RegisterGameScene(engine, std::move(game));
  sprigel::BootOptions boot;
  boot.assetsDir = assetsDir;
  boot.artCacheDir = sprigel::ArtCacheFolder(o.saveDir);
  if (!o.headless) boot.showCursor = [](bool on) { SDL_ShowCursor(on ? SDL_ENABLE : SDL_DISABLE); };
  sprigel::RegisterBootScenes(engine, std::move(boot));
  // The logo and the loading bar come first; a life opened directly (--scene life) skips them.
  if (o.scene == "demo") {
    engine.scenes().LoadScene(sprigel::demo::kDemoScene);
  } else if (o.scene == "life") {
    engine.scenes().LoadScene(sprigel::kGameScene);
  } else {
    engine.scenes().LoadScene(sprigel::kIntroScene);
  }

  if (o.headless) {
    // Nobody watches a headless run: only the frame of the screenshot is drawn.
    HeadlessOptions headless;
    headless.drawEveryFrame = false;
    HeadlessPlatform platform(headless);
    engine.SetRenderer(&platform.renderer());
    InstallArt(engine, loop, o, assetsDir);
    sprigel::WireDisplaySettings(engine, loop, nullptr);
    for (const auto& [frame, key] : presses) platform.script().KeyPress(frame, key);
    for (const auto& [frame, text] : typed) platform.script().Text(frame, text);
    if (!o.pad.empty()) platform.script().PadAdded(1, 1, PadTypeOf(o.pad), "pad");
    // The in-house generator's clock seeds come from the virtual clock.
    const std::int64_t base = o.seed.value_or(0);
    sprigel::Random::SetClock(
        [&platform, base] { return base + static_cast<std::int64_t>(platform.virtualTime()); });
    // A life played by --autoplay runs to its end, unless --frames says otherwise; one stuck on the
    // way still ends, long after any life would have (a whole life is some 200,000 frames).
    constexpr std::int64_t kAutoplayFrames = 3'000'000;
    const std::int64_t frames = o.frames > 0 ? o.frames : o.autoplay ? kAutoplayFrames : 120;
    // The screenshot is of the last frame asked for; a life played to its end has none asked for.
    const bool shot = !o.screenshot.empty() && (o.frames > 0 || !o.autoplay);
    if (shot) platform.ScreenshotAt(frames, o.screenshot);
    if (!o.screenshot.empty() && !shot) spdlog::warn("[Main] --screenshot with --autoplay wants --frames");
    platform.QuitAfter(frames);
    const auto player = MakePlayer(loop, o, [&platform](const sprigel::engine::InputEvent& event) {
      platform.script().At(platform.frame() + 1, event);
    });
    if (player != nullptr && o.autoplay) {
      loop.AddFrameHook([p = player.get()](sprigel::engine::EngineContext& e) {
        if (p->Finished()) e.Quit();
      });
    }
    loop.Run(platform);
    spdlog::info("[Main] Quitting");
    FinishPendingSaves();
    sprigel::Random::SetClock({});
    engine.SetRenderer(nullptr);
    if (exitStatus != 0) return exitStatus;
    if (const int status = AutoplayStatus(player.get(), o); status != 0) return status;
    if (shot && platform.savedScreenshots().empty()) {
      spdlog::error("[Main] The screenshot {} could not be saved", o.screenshot);
      return 1;
    }
    return 0;
  }

  SdlOptions windowOptions;
  windowOptions.windowSize = *ParseSize(o.size);
  windowOptions.fullscreen = o.fullscreen && !o.windowed;
  windowOptions.screenshotDir = o.saveDir.empty() ? DefaultSaveDir() : o.saveDir;
  windowOptions.onScreenshot = ShowScreenshotToast;
  SdlPlatform platform(windowOptions);
  window = &platform;
  engine.SetRenderer(&platform.renderer());
  InstallArt(engine, loop, o, assetsDir);
  sprigel::WireDisplaySettings(engine, loop, &platform);
  const auto player =
      MakePlayer(loop, o, [&platform](const sprigel::engine::InputEvent& event) { platform.Inject(event); });
  RunWindow(loop, platform, o, presses, typed, player.get());
  spdlog::info("[Main] Quitting");
  window = nullptr;
  FinishPendingSaves();
  engine.SetRenderer(nullptr);
  return exitStatus != 0 ? exitStatus : AutoplayStatus(player.get(), o);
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
  Presses presses;
  for (const std::string& text : o.presses) presses.insert(*ParsePress(text));
  Typed typed;
  for (const std::string& text : o.typed) {
    const std::size_t at = text.rfind('@');
    typed.emplace(std::stoll(text.substr(at + 1)), text.substr(0, at));
  }
  int status = 1;
  try {
    status = Run(o, presses, typed);
  } catch (const std::exception& e) {
    spdlog::critical("[Main] {}", e.what());
  }
  SDL_Quit();  // every subsystem, the desktop bus connection included
  return status;
}
