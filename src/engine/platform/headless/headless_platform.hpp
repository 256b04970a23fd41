#pragma once

// The headless backend: no window and no audio device, a fixed frame time on
// a virtual clock, scripted input, and an off-screen software target (SDL's
// software renderer over a surface) whose pixels can be read and saved.

#include "engine/platform/app_state.hpp"
#include "engine/platform/headless/input_script.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/sdl/sdl_renderer.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;
struct SDL_Renderer;

namespace sprigel::engine {

struct HeadlessOptions {
  IntSize size{1920, 1080};         // pixels of the off-screen screen
  IntSize logicalSize{1920, 1080};  // the game picture's aspect
  double frameTime = 1.0 / 60.0;    // seconds of virtual time per frame
  // Every frame is drawn, so Capture() shows the last one; without, only the frames a screenshot
  // is due at are drawn (the logic never depends on drawing).
  bool drawEveryFrame = true;
};

class HeadlessPlatform final : public Platform {
 public:
  explicit HeadlessPlatform(HeadlessOptions options = {});
  ~HeadlessPlatform() override;
  HeadlessPlatform(const HeadlessPlatform&) = delete;
  HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

  // Feeds the script's events for the coming loop frame.
  bool PumpEvents(EngineContext& engine) override;
  double NextFrameTime(EngineContext& engine) override;
  // Like the real game, no frame runs while the application is paused.
  bool ShouldStep(const EngineContext& engine) const override;
  bool ShouldDraw(const EngineContext& engine) const override;
  void EndFrame(EngineContext& engine) override;
  Renderer& renderer() override { return *renderer_; }
  SdlRenderer& sdlRenderer() { return *renderer_; }

  InputScript& script() { return script_; }
  // Loop frames so far (paused ones included); script frames count these.
  std::int64_t frame() const { return frame_; }
  double virtualTime() const { return clock_; }
  const HeadlessOptions& options() const { return options_; }
  // From loop frame `frame` on, the off-screen screen has `size` pixels, as a window resized by the
  // player would: the renderer is made anew and attached to the engine in its place.
  void ResizeAt(std::int64_t frame, IntSize size);
  // Every loop ends after `frame` (0: never).
  void QuitAfter(std::int64_t frame) { quitAfter_ = frame; }

  // The screen as drawn by the last drawn frame.
  Image Capture();
  bool SaveScreenshot(const std::string& path);
  // Saves a PNG once `frame` has been drawn.
  void ScreenshotAt(std::int64_t frame, std::string path);
  // Paths of the screenshots saved so far.
  const std::vector<std::string>& savedScreenshots() const { return saved_; }

 private:
  struct PendingShot {
    std::int64_t frame = 0;
    std::string path;
  };

  struct PendingResize {
    std::int64_t frame = 0;
    IntSize size;
  };
  void Resize(EngineContext& engine, IntSize size);
  bool ShotDue() const;

  HeadlessOptions options_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
  InputScript script_;
  AppStateTracker appState_;
  std::vector<PendingShot> shots_;
  std::vector<PendingResize> resizes_;
  std::vector<std::string> saved_;
  std::int64_t frame_ = 0;
  std::int64_t quitAfter_ = 0;
  double clock_ = 0.0;
};

}  // namespace sprigel::engine
