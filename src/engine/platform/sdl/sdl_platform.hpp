#pragma once

// The real backend: a resizable HiDPI-aware window drawn at the renderer's
// output size with the game picture letterboxed to a fixed logical size; F11
// and Alt+Enter toggle full screen (key repeat ignored); F12 saves a PNG into
// the screenshot folder; keyboard, mouse, touch, text and hot-plugged game
// controllers; focus loss pauses the game and its sound; frames paced by vsync
// or a limiter.

#include "engine/platform/app_state.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/sdl/frame_pacer.hpp"
#include "engine/platform/sdl/sdl_input.hpp"
#include "engine/platform/sdl/sdl_renderer.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sprigel::engine {

struct SdlOptions {
  std::string title = "Sprigel";
  IntSize windowSize{1280, 720};  // in window points
  IntSize logicalSize{1920, 1080};
  bool fullscreen = false;
  bool vsync = true;
  // SDL render driver tried first ("opengl", "opengles2", "software"); the
  // SDL_RENDER_DRIVER environment variable overrides it. Measured on a
  // CPU-only GL (llvmpipe), "opengl" draws a busy frame with the least work.
  std::string renderDriver = "opengl";
  std::filesystem::path screenshotDir;  // F12 writes here; empty: no screenshots
  // After each F12: the file saved, or an empty path when it could not be saved.
  std::function<void(EngineContext&, const std::filesystem::path&)> onScreenshot;
};

class SdlPlatform final : public Platform {
 public:
  // Throws std::runtime_error when no window can be made.
  explicit SdlPlatform(SdlOptions options);
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  bool PumpEvents(EngineContext& engine) override;
  double NextFrameTime(EngineContext& engine) override;
  bool ShouldStep(const EngineContext& engine) const override;
  void EndFrame(EngineContext& engine) override;
  Renderer& renderer() override { return *renderer_; }

  bool fullscreen() const;
  void SetFullscreen(bool on);
  // Full screen at the display mode of that size (the nearest the display has), or a window of it.
  void SetDisplayMode(IntSize size, bool fullscreen);
  // The sizes of the display's modes, each once, in the display's order.
  std::vector<IntSize> DisplaySizes() const;
  // The window's size in points.
  IntSize WindowSize() const;
  // Saves the current screen into the screenshot folder; the path, or empty on failure.
  std::string SaveScreenshot();
  // Saves the screen to `path` after the next frame is drawn.
  void RequestScreenshot(std::filesystem::path path) { screenshotPath_ = std::move(path); }
  bool vsync() const { return vsync_; }
  // Input handed in by the program itself (a player at work for the user), applied after the
  // window's own events of the next frame.
  void Inject(InputEvent event) { injected_.push_back(std::move(event)); }

 private:
  void HandleWindowEvent(EngineContext& engine, const SDL_WindowEvent& event);
  bool HandleHotkey(const SDL_KeyboardEvent& key);

  SdlOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
  SdlInput input_;
  FramePacer pacer_;
  AppStateTracker appState_;
  std::filesystem::path screenshotPath_;
  bool screenshotRequested_ = false;
  bool vsync_ = false;
  bool padsAnnounced_ = false;
  std::vector<InputEvent> injected_;
};

}  // namespace sprigel::engine
