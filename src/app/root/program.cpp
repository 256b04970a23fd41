#include "app/root/program.hpp"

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

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace sprigel {

namespace {

namespace fs = std::filesystem;

std::string DefaultSaveDir() {
  char* pref = SDL_GetPrefPath("", "sprigel");
  std::string dir = pref != nullptr ? pref : "";
  SDL_free(pref);
  return dir;
}

MainStartupOptions GameOptions(engine::EngineContext& engine, const ProgramOptions& o, int& exitStatus,
                               AchievementEvents* storefront, const ProgramHooks& hooks) {
  MainStartupOptions options;
  options.setExitStatus = [&exitStatus](int status) { exitStatus = status; };
  options.hasWindow = !o.headless;
  options.startup.assetsDir = o.assetsDir;
  options.startup.saveDirOverride = o.saveDir;
  options.waitForPortTasks = o.headless;
  options.reportedResolutions = ReportedDisplayModes;
  options.currentResolution = CurrentDisplayMode;
  const std::optional<std::uint64_t> seed =
      o.seed ? std::optional<std::uint64_t>(static_cast<std::uint64_t>(*o.seed)) : std::nullopt;
  // The life named in the sprout menu, or the stored one continued, under the HUD.
  options.menuActions.startLife = [] {
    if (Main* main = MainStartup::Instance() ? MainStartup::Instance()->main() : nullptr) PlayLife(*main);
  };
  options.menuActions.newLife = [seed](GameMode mode, std::shared_ptr<MissionData> mission) {
    CreateNewLife(mode, mission != nullptr ? mission->id : 1, seed);
  };
  options.menuActions.version = o.version;
  options.menuActions.qualityLevel = [&engine] { return engine::DisplaySettings::Of(engine).quality(); };
  options.menuActions.setQualityLevel = [&engine](int level) {
    engine::DisplaySettings::Of(engine).SetQuality(level);
  };
  if (o.settingsOverlay) {
    options.onMenuShown = [](Main& main) { OverlaySettings::Open(main, {}); };
  }
  LifeStageOptions stage;
  stage.storefront = storefront;
  stage.onStageBuilt = hooks.onStageBuilt;
  options.gameActions = GameMenuActions(stage);
  options.gameActions.openHats = [&engine] { OpenLifeHats(engine); };
  // --scene life: the same HUD over a life made at once.
  if (o.scene == "life") {
    options.firstScreen = [mode = o.mode, mission = o.mission, seed](Main& main) {
      OpenNewLife(main, mode, mission, seed);
    };
  }
  options.menuActions.quit = [&engine] { engine.Quit(); };
  // Synthesised on first use.
  options.sounds = std::make_shared<const presentation::SoundBank>();
  return options;
}

// Where the art's atlases are kept between runs.
fs::path ArtCacheOf(const ProgramOptions& o) {
  return o.artCacheDir.empty() ? ArtCacheFolder(o.saveDir) : fs::path(o.artCacheDir);
}

// The drawings at the pixel scale of the screen the game draws on; before the first frame builds a scene.
// They follow that scale when the window is resized, goes full screen or moves to another display.
void InstallArt(engine::EngineContext& engine, engine::EngineLoop& loop, const ProgramOptions& o) {
  const engine::IntSize pixels = engine.renderer()->outputSize();
  GameArtOptions art;
  art.assetsDir = o.assetsDir;
  art.cacheDir = ArtCacheOf(o);
  art.scale = engine::SpriteLibrary::PixelScaleFor(pixels.width, pixels.height);
  InstallGameArt(engine, art);
  loop.AddFrameHook(FollowWindowScale);
}

// The player's F12: a toast names the file saved, or says that none could be.
void ShowScreenshotToast(engine::EngineContext& engine, const fs::path& saved) {
  engine::ui::Toast::Show(
      engine, saved.empty() ? Textos::getText("txtScreenshotFailed")
                            : Textos::getText("txtScreenshotSaved", {{"file", saved.filename().string()}}));
}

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
void PlayWindowFrames(engine::EngineLoop& loop, engine::SdlPlatform& platform, const ProgramOptions& o,
                      AutoplayPlayer* player) {
  const auto& presses = o.presses;
  const auto& typed = o.typed;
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
std::unique_ptr<AutoplayPlayer> MakePlayer(engine::EngineLoop& loop, const ProgramOptions& o,
                                           AutoplayHands::Sink sink) {
  if (!o.autopilot && !o.autoplay) return nullptr;
  AutoplayPlayer::Options options;
  options.saveVideo = o.saveVideo;
  options.playOn = !o.autoplay;
  auto player = std::make_unique<AutoplayPlayer>(std::move(sink), options);
  loop.AddFrameHook([p = player.get()](engine::EngineContext& engine) { p->Frame(engine); });
  return player;
}

// --autoplay ends at the game-over card (or once its video is saved): 0 when it got there.
int AutoplayStatus(const AutoplayPlayer* player, const ProgramOptions& o) {
  if (player == nullptr || !o.autoplay) return 0;
  if (const AutoplayLife* life = player->Life())
    spdlog::info("[Autoplay] {} meetings chosen, {} answers, {} items given", life->Meetings(),
                 life->Answers(), life->ItemsGiven());
  if (player->Succeeded()) return 0;
  spdlog::error("[Main] The life played by --autoplay did not reach its end{}",
                player->outcome() == AutoplayPlayer::Outcome::VideoFailed ? ": no video was saved" : "");
  return 1;
}

// Quitting waits for the saves still queued (a few frames each), so none asked for is lost.
void FinishPendingSaves() {
  constexpr int kMaxSteps = 3000;  // a millisecond each
  if (Porting* porting = Porting::Instance();
      porting != nullptr && !porting->currentPorting().FinishQueued(kMaxSteps))
    spdlog::warn("[Main] Quitting with file tasks still queued");
}

// Headless: a virtual clock and scripted input; nobody watches, so only the frames of a screenshot
// or of a snapshot are drawn.
int RunHeadless(engine::EngineContext& engine, engine::EngineLoop& loop, const ProgramOptions& o,
                const ProgramHooks& hooks, const int& exitStatus) {
  using namespace engine;
  HeadlessOptions headless;
  headless.drawEveryFrame = false;
  HeadlessPlatform platform(headless);
  engine.SetRenderer(&platform.renderer());
  InstallArt(engine, loop, o);
  WireDisplaySettings(engine, loop, nullptr);
  for (const auto& [frame, key] : o.presses) platform.script().KeyPress(frame, key);
  for (const auto& [frame, text] : o.typed) platform.script().Text(frame, text);
  if (o.pad) platform.script().PadAdded(1, 1, *o.pad, "pad");
  // The in-house generator's clock seeds come from the virtual clock.
  const std::int64_t base = o.seed.value_or(0);
  Random::SetClock([&platform, base] { return base + static_cast<std::int64_t>(platform.virtualTime()); });
  // A life played by --autoplay runs to its end, unless --frames says otherwise; one stuck on the
  // way still ends, long after any life would have (a whole life is some 200,000 frames).
  constexpr std::int64_t kAutoplayFrames = 3'000'000;
  const std::int64_t frames = o.frames > 0 ? o.frames : o.autoplay ? kAutoplayFrames : 120;
  // The screenshot is of the last frame asked for; a life played to its end has none asked for.
  const bool shot = !o.screenshot.empty() && (o.frames > 0 || !o.autoplay);
  if (shot) platform.ScreenshotAt(frames, o.screenshot);
  if (!o.screenshot.empty() && !shot) spdlog::warn("[Main] --screenshot with --autoplay wants --frames");
  platform.QuitAfter(frames);
  const auto player = MakePlayer(loop, o, [&platform](const engine::InputEvent& event) {
    platform.script().At(platform.frame() + 1, event);
  });
  if (player != nullptr && o.autoplay) {
    loop.AddFrameHook([p = player.get()](engine::EngineContext& e) {
      if (p->Finished()) e.Quit();
    });
  }
  if (hooks.onFrame) loop.AddFrameHook(hooks.onFrame);
  loop.Run(platform);
  if (hooks.beforeQuit) hooks.beforeQuit(player.get());
  spdlog::info("[Main] Quitting");
  FinishPendingSaves();
  Random::SetClock({});
  engine.SetRenderer(nullptr);
  if (exitStatus != 0) return exitStatus;
  if (const int status = AutoplayStatus(player.get(), o); status != 0) return status;
  if (shot && platform.savedScreenshots().empty()) {
    spdlog::error("[Main] The screenshot {} could not be saved", o.screenshot);
    return 1;
  }
  return 0;
}

// On the real window, until it closes (or the frames asked for are done).
int RunOnWindow(engine::EngineContext& engine, engine::EngineLoop& loop, const ProgramOptions& o,
                const ProgramHooks& hooks, const int& exitStatus, engine::SdlPlatform*& window) {
  using namespace engine;
  SdlOptions windowOptions;
  windowOptions.windowSize = o.windowSize;
  windowOptions.fullscreen = o.fullscreen;
  windowOptions.screenshotDir = o.saveDir.empty() ? DefaultSaveDir() : o.saveDir;
  windowOptions.onScreenshot = ShowScreenshotToast;
  SdlPlatform platform(windowOptions);
  window = &platform;
  engine.SetRenderer(&platform.renderer());
  InstallArt(engine, loop, o);
  WireDisplaySettings(engine, loop, &platform);
  const auto player =
      MakePlayer(loop, o, [&platform](const engine::InputEvent& event) { platform.Inject(event); });
  if (hooks.onFrame) loop.AddFrameHook(hooks.onFrame);
  PlayWindowFrames(loop, platform, o, player.get());
  if (hooks.beforeQuit) hooks.beforeQuit(player.get());
  spdlog::info("[Main] Quitting");
  window = nullptr;
  FinishPendingSaves();
  engine.SetRenderer(nullptr);
  return exitStatus != 0 ? exitStatus : AutoplayStatus(player.get(), o);
}

}  // namespace

int RunProgram(const ProgramOptions& o, const ProgramHooks& hooks) {
  using namespace engine;
  PortingAchievements porting;  // outlives the engine and its scenes
  AchievementEvents* storefront = hooks.storefront != nullptr ? hooks.storefront : &porting;
  SdlPlatform* window = nullptr;  // the real window, while there is one
  int exitStatus = 0;             // set by a start-up that ends the game
  EngineContext engine;
  EngineLoop loop(engine);
  InstallTweens(engine, loop);
  AudioSystem::Options audio;
  audio.openDevice = !o.headless;  // headless runs stay silent; no device is no error either
  // Every sound is synthesised in mono at one rate: the device mixes at it, so no clip is converted.
  audio.frequency = presentation::synth::kRate;
  audio.outputChannels = 1;
  AudioSystem::Install(engine, audio);
  InstallAnimationBindings(engine);
  if (o.seed) {
    Random::setSeed(*o.seed);
    RandomSource::Engine().Seed(static_cast<std::uint64_t>(*o.seed));
  }
  if (hooks.registerScenes) hooks.registerScenes(engine);
  MainStartupOptions game = GameOptions(engine, o, exitStatus, storefront, hooks);
  // The settings' resolutions switch the window to full screen at that size, once there is a window.
  game.menuActions.setResolution = [&window](int index) {
    Global::currentResolutionIndex = index;
    const auto& modes = Global::availableResolutions;
    if (window == nullptr || index < 0 || index >= static_cast<int>(modes.size())) return;
    const auto& mode = modes[static_cast<std::size_t>(index)];
    window->SetDisplayMode({mode.width, mode.height}, true);
  };
  RegisterGameScene(engine, std::move(game));
  BootOptions boot;
  boot.assetsDir = o.assetsDir;
  boot.artCacheDir = ArtCacheOf(o);
  if (!o.headless) boot.showCursor = [](bool on) { SDL_ShowCursor(on ? SDL_ENABLE : SDL_DISABLE); };
  RegisterBootScenes(engine, std::move(boot));
  // The logo and the loading bar come first; a life opened directly (--scene life) skips them.
  if (o.scene == "life") {
    engine.scenes().LoadScene(kGameScene);
  } else if (o.scene == "game") {
    engine.scenes().LoadScene(kIntroScene);
  } else {
    engine.scenes().LoadScene(o.scene);
  }

  if (o.headless) return RunHeadless(engine, loop, o, hooks, exitStatus);
  return RunOnWindow(engine, loop, o, hooks, exitStatus, window);
}

namespace {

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

}  // namespace

fs::path FindAssetsDir(const AssetsSearch& search) {
  const fs::path programDir = ProgramDir();
  std::vector<fs::path> candidates{programDir / search.fromBinDir};
  std::error_code ec;
  if (fs::equivalent(programDir, search.buildBinDir, ec)) candidates.emplace_back(search.buildAssetsDir);
  for (const fs::path& dir : candidates) {
    if (fs::is_regular_file(dir / "texts" / "texts-en.xml", ec)) {
      spdlog::info("[Main] Assets from {}", dir.lexically_normal().string());
      return dir.lexically_normal();
    }
  }
  spdlog::error("[Main] No assets folder found beside {}; texts will show their keys", programDir.string());
  return candidates.front().lexically_normal();
}

}  // namespace sprigel
