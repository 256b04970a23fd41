/*
 * Runs the engine in an SDL window with a hardware renderer, or a software one where that fails.
 * Each loop turn, PumpEvents sorts SDL's queue: window and application events change focus and
 * pause, hotkeys are acted on here, and the rest is offered for translation into engine input.
 * NextFrameTime leaves the timing to the frame pacer. The screenshot key only sets a flag;
 * EndFrame takes the picture, since the pixels have to be read after drawing and before Present.
 */
#include "engine/platform/sdl/sdl_platform.hpp"

#include "engine/audio/audio_system.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/input/input.hpp"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <ctime>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace sprigel::engine {

namespace {
// SDL counts initialisations per subsystem, so each SDL_QuitSubSystem has to pass the same mask as
// the init.
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS;
}

SdlPlatform::SdlPlatform(SdlOptions options) : options_(std::move(options)) {
  if (SDL_InitSubSystem(kSubsystems) != 0) throw std::runtime_error(std::string("SDL: ") + SDL_GetError());
  // The hint is read when a texture is created, so it has to be set before any exist.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Default priority: the environment's SDL_RENDER_DRIVER still wins.
  if (!options_.renderDriver.empty())
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, options_.renderDriver.c_str(), SDL_HINT_DEFAULT);
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options_.windowSize.width, options_.windowSize.height, flags);
  if (window_ == nullptr) {
    // The message is copied before the clean-up calls, which may replace SDL's error text. The
    // destructor does not run after a throw here, so everything made so far is undone by hand.
    const std::string error = SDL_GetError();
    SDL_QuitSubSystem(kSubsystems);
    throw std::runtime_error("window: " + error);
  }
  SDL_SetWindowMinimumSize(window_, 320, 180);
  const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
  // The dummy video driver goes straight to the software renderer below, which also serves when no
  // accelerated one can be made.
  if (driver != "dummy") {
    Uint32 rflags = SDL_RENDERER_ACCELERATED;
    if (options_.vsync) rflags |= SDL_RENDERER_PRESENTVSYNC;
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, rflags);
  }
  if (sdlRenderer_ == nullptr) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (sdlRenderer_ == nullptr) {
    const std::string error = SDL_GetError();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(kSubsystems);
    throw std::runtime_error("renderer: " + error);
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(sdlRenderer_, &info);
  // What the renderer reports, which may differ from the vsync that was asked for.
  vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_, options_.logicalSize);
  SDL_DisplayMode mode{};
  if (SDL_GetCurrentDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(window_)), &mode) == 0) {
    pacer_.SetRefreshRate(mode.refresh_rate);
  }
  const IntSize out = renderer_->outputSize();
  spdlog::info("[Platform] {} renderer, {}x{} pixels, vsync {}, {}", info.name != nullptr ? info.name : "?",
               out.width, out.height, vsync_ ? "on" : "off",
               renderer_->alphaStyle() == AlphaStyle::Premultiplied ? "premultiplied" : "straight alpha");
  SDL_StartTextInput();
}

SdlPlatform::~SdlPlatform() {
  renderer_.reset();
  SDL_DestroyRenderer(sdlRenderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(kSubsystems);
}

IntSize SdlPlatform::WindowSize() const {
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {w, h};
}

// SDL_WINDOW_FULLSCREEN_DESKTOP includes the SDL_WINDOW_FULLSCREEN bit, so one test covers both.
bool SdlPlatform::fullscreen() const {
  // Either kind: the desktop's size or a display mode of its own.
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlPlatform::SetFullscreen(bool on) {
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    spdlog::warn("[Platform] Full screen: {}", SDL_GetError());
  }
}

void SdlPlatform::SetDisplayMode(IntSize size, bool fullscreen) {
  if (!fullscreen) {
    if (SDL_SetWindowFullscreen(window_, 0) != 0) spdlog::warn("[Platform] Window: {}", SDL_GetError());
    SDL_SetWindowSize(window_, size.width, size.height);
    return;
  }
  // Only the size is asked for; format and refresh rate stay zero, which lets SDL choose them.
  SDL_DisplayMode wanted{};
  wanted.w = size.width;
  wanted.h = size.height;
  SDL_DisplayMode mode{};
  const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
  // The order counts: the mode has to be set on the window before it enters full screen. The first
  // step that fails skips the others and is the one logged.
  if (SDL_GetClosestDisplayMode(display, &wanted, &mode) == nullptr ||
      SDL_SetWindowDisplayMode(window_, &mode) != 0 ||
      SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN) != 0) {
    spdlog::warn("[Platform] Full screen at {}x{}: {}", size.width, size.height, SDL_GetError());
  }
}

std::vector<IntSize> SdlPlatform::DisplaySizes() const {
  std::vector<IntSize> sizes;
  const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
  const int count = SDL_GetNumDisplayModes(display);
  for (int i = 0; i < count; ++i) {
    SDL_DisplayMode mode{};
    if (SDL_GetDisplayMode(display, i, &mode) != 0) continue;
    const IntSize size{mode.w, mode.h};
    // Modes that differ only in refresh rate or format share a size: 1920x1080 at 60 and 144 Hz is
    // listed once.
    if (std::find(sizes.begin(), sizes.end(), size) == sizes.end()) sizes.push_back(size);
  }
  return sizes;
}

// True means the key is used up and PumpEvents keeps it from the game. Enter without Alt is not a
// hotkey and passes through.
bool SdlPlatform::HandleHotkey(const SDL_KeyboardEvent& key) {
  if (key.type != SDL_KEYDOWN) return false;
  const SDL_Scancode sc = key.keysym.scancode;
  const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
  const bool toggle =
      sc == SDL_SCANCODE_F11 || (alt && (sc == SDL_SCANCODE_RETURN || sc == SDL_SCANCODE_KP_ENTER));
  if (!toggle && sc != SDL_SCANCODE_F12) return false;
  // A held key repeats: it acts once, and its repeats never reach the game as presses either.
  if (key.repeat != 0) return true;
  if (toggle) {
    SetFullscreen(!fullscreen());
  } else {
    screenshotRequested_ = true;
  }
  return true;
}

// Focus and background are tracked apart, so a window both minimised and unfocused stays paused
// until both are undone, in whichever order the events come.
void SdlPlatform::HandleWindowEvent(EngineContext& engine, const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      appState_.SetFocused(engine, true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      appState_.SetFocused(engine, false);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      appState_.SetBackground(engine, true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
      appState_.SetBackground(engine, false);
      break;
    default:
      break;
  }
}

bool SdlPlatform::PumpEvents(EngineContext& engine) {
  Input& input = engine.input();
  if (!padsAnnounced_) {
    // Pads plugged in before the loop are reported once, at the first call, as the constructor has
    // no engine to tell.
    padsAnnounced_ = true;
    std::vector<InputEvent> attached;
    input_.OpenAttachedPads(attached);
    for (const InputEvent& e : attached) input.Apply(e);
  }
  // While paused nothing is drawn: sleep until something happens.
  if (engine.paused()) SDL_WaitEventTimeout(nullptr, 100);
  const IntSize windowSize = WindowSize();
  const IntSize outputSize = renderer_->outputSize();
  const IntRect viewport = renderer_->viewport();
  SDL_Event ev;
  while (SDL_PollEvent(&ev) != 0) {
    // A case that ends in continue keeps the event from the game; one that breaks passes it on to
    // the translation below.
    switch (ev.type) {
      case SDL_QUIT:
        return false;
      case SDL_WINDOWEVENT:
        HandleWindowEvent(engine, ev.window);
        continue;
      case SDL_APP_WILLENTERBACKGROUND:
        appState_.SetBackground(engine, true);
        continue;
      case SDL_APP_DIDENTERFOREGROUND:
        appState_.SetBackground(engine, false);
        continue;
      case SDL_AUDIODEVICEADDED:
      case SDL_AUDIODEVICEREMOVED:
        if (AudioSystem* audio = engine.service<AudioSystem>();
            audio != nullptr && ev.adevice.iscapture == 0) {
          if (ev.type == SDL_AUDIODEVICEADDED) {
            audio->OnDeviceAdded();
          } else {
            audio->OnDeviceRemoved();
          }
        }
        continue;
      case SDL_KEYDOWN:
        if (HandleHotkey(ev.key)) continue;
        break;
      default:
        break;
    }
    if (auto translated = input_.Translate(ev, windowSize, outputSize, viewport)) input.Apply(*translated);
  }
  for (const InputEvent& event : injected_) input.Apply(event);
  injected_.clear();
  return true;
}

double SdlPlatform::NextFrameTime(EngineContext& /*engine*/) {
  return pacer_.Wait();
}

bool SdlPlatform::ShouldStep(const EngineContext& engine) const {
  return !engine.paused();
}

std::string SdlPlatform::SaveScreenshot() {
  // An empty path tells the caller that nothing was saved; without a directory, screenshots are
  // off.
  if (options_.screenshotDir.empty()) return {};
  std::error_code ec;
  std::filesystem::create_directories(options_.screenshotDir, ec);
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::filesystem::path path = options_.screenshotDir / fmt::format("screenshot-{}.png", stamp);
  // The stamp has a resolution of one second, so a second shot within it gets the suffix -2, the
  // next -3.
  for (int n = 2; std::filesystem::exists(path, ec); ++n) {
    path = options_.screenshotDir / fmt::format("screenshot-{}-{}.png", stamp, n);
  }
  renderer_->SetTarget(nullptr);
  if (!renderer_->ReadPixels().SavePng(path.string())) return {};
  spdlog::info("[Platform] Screenshot {}", path.string());
  return path.string();
}

void SdlPlatform::EndFrame(EngineContext& engine) {
  if (screenshotRequested_) {
    screenshotRequested_ = false;
    const std::string saved = SaveScreenshot();
    // Called after a failed save too, with an empty path.
    if (options_.onScreenshot) options_.onScreenshot(engine, saved);
  }
  if (!screenshotPath_.empty()) {
    renderer_->SetTarget(nullptr);
    if (renderer_->ReadPixels().SavePng(screenshotPath_.string())) {
      spdlog::info("[Platform] Screenshot {}", screenshotPath_.string());
    }
    // Cleared whether or not the save worked, so one request makes one attempt.
    screenshotPath_.clear();
  }
  renderer_->Present();
}

}  // namespace sprigel::engine
