/*
 * Runs the engine without a window: SDL's software renderer draws into a memory surface, and time
 * advances by a fixed step with no waiting. PumpEvents counts the loop frames, and resizes,
 * scripted events and screenshots are all keyed to that count. Resizes and events are applied at
 * the start of a frame, screenshots in EndFrame before the picture is presented.
 */
#include "engine/platform/headless/headless_platform.hpp"

#include "engine/core/engine_context.hpp"
#include "engine/input/input.hpp"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <stdexcept>

namespace sprigel::engine {

HeadlessPlatform::HeadlessPlatform(HeadlessOptions options) : options_(options) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, options_.size.width, options_.size.height, 32,
                                            SDL_PIXELFORMAT_ARGB8888);
  if (surface_ == nullptr) throw std::runtime_error(std::string("headless surface: ") + SDL_GetError());
  sdlRenderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (sdlRenderer_ == nullptr) {
    // The destructor does not run when the constructor throws, so the surface is freed here.
    SDL_FreeSurface(surface_);
    throw std::runtime_error(std::string("headless renderer: ") + SDL_GetError());
  }
  renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_, options_.logicalSize);
}

HeadlessPlatform::~HeadlessPlatform() {
  // The order matters: the wrapper uses the SDL renderer, which in turn draws into the surface.
  renderer_.reset();
  SDL_DestroyRenderer(sdlRenderer_);
  SDL_FreeSurface(surface_);
}

bool HeadlessPlatform::PumpEvents(EngineContext& engine) {
  // With quitAfter_ at 3, calls one to three run frames 1 to 3 and the fourth returns false
  // without counting.
  if (quitAfter_ > 0 && frame_ >= quitAfter_) return false;
  ++frame_;
  // Resizes go before the script, so input of the same frame meets the new screen.
  std::erase_if(resizes_, [&](const PendingResize& resize) {
    if (resize.frame > frame_) return false;
    Resize(engine, resize.size);
    return true;
  });
  script_.ForFrame(frame_, [&](const InputScript::Entry& entry) {
    if (const auto* input = std::get_if<InputEvent>(&entry)) {
      engine.input().Apply(*input);
      return;
    }
    const auto& app = std::get<AppEvent>(entry);
    if (app.kind == AppEventKind::Focus) {
      appState_.SetFocused(engine, app.value);
    } else {
      appState_.SetBackground(engine, app.value);
    }
  });
  return true;
}

double HeadlessPlatform::NextFrameTime(EngineContext& /*engine*/) {
  clock_ += options_.frameTime;
  return options_.frameTime;
}

bool HeadlessPlatform::ShouldStep(const EngineContext& engine) const {
  return !engine.paused();
}

bool HeadlessPlatform::ShouldDraw(const EngineContext& /*engine*/) const {
  return options_.drawEveryFrame || ShotDue();
}

// A shot whose frame went by without EndFrame, as while paused, stays due until the next drawn
// frame.
bool HeadlessPlatform::ShotDue() const {
  return std::any_of(shots_.begin(), shots_.end(),
                     [this](const PendingShot& shot) { return shot.frame <= frame_; });
}

void HeadlessPlatform::EndFrame(EngineContext& /*engine*/) {
  if (!options_.drawEveryFrame && !ShotDue()) return;  // nothing was drawn
  // A shot is dropped after one attempt, even if the file could not be saved.
  std::erase_if(shots_, [this](const PendingShot& shot) {
    if (shot.frame > frame_) return false;
    SaveScreenshot(shot.path);
    return true;
  });
  renderer_->Present();
}

void HeadlessPlatform::ResizeAt(std::int64_t frame, IntSize size) {
  resizes_.push_back(PendingResize{frame, size});
}

void HeadlessPlatform::Resize(EngineContext& engine, IntSize size) {
  if (size == options_.size) return;
  // The new pair is built first, so a failure leaves the old screen working.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdlRenderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (sdlRenderer == nullptr) {
    spdlog::error("[Headless] Cannot resize to {}x{}: {}", size.width, size.height, SDL_GetError());
    if (surface != nullptr) SDL_FreeSurface(surface);
    return;
  }
  // Has to be asked before the reset, after which renderer_ holds null and the comparison would
  // tell nothing.
  const bool attached = engine.renderer() == renderer_.get();
  renderer_.reset();
  SDL_DestroyRenderer(sdlRenderer_);
  SDL_FreeSurface(surface_);
  surface_ = surface;
  sdlRenderer_ = sdlRenderer;
  renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_, options_.logicalSize);
  options_.size = size;
  if (attached) engine.SetRenderer(renderer_.get());
}

Image HeadlessPlatform::Capture() {
  renderer_->SetTarget(nullptr);
  return renderer_->ReadPixels();
}

bool HeadlessPlatform::SaveScreenshot(const std::string& path) {
  const bool ok = Capture().SavePng(path);
  if (ok) {
    saved_.push_back(path);
    spdlog::info("[Headless] Screenshot {}", path);
  }
  return ok;
}

void HeadlessPlatform::ScreenshotAt(std::int64_t frame, std::string path) {
  shots_.push_back(PendingShot{frame, std::move(path)});
}

}  // namespace sprigel::engine
