#pragma once

// What the frame loop needs of a backend: events, the time of the next frame
// (paced to the display, or fixed for headless runs), a renderer, and the end
// of a frame (present, screenshots).

namespace sprigel::engine {

class EngineContext;
class Renderer;

class Platform {
 public:
  virtual ~Platform() = default;

  // Feeds this frame's events to the engine; false when the user closed the game.
  virtual bool PumpEvents(EngineContext& engine) = 0;
  // Waits as the backend paces frames and returns the real seconds since the last frame.
  virtual double NextFrameTime(EngineContext& engine) = 0;
  // False while the application is paused in the background (no frames run).
  virtual bool ShouldStep(const EngineContext& /*engine*/) const { return true; }
  // Whether the stepped frame is drawn; a backend nobody watches draws only what it captures.
  virtual bool ShouldDraw(const EngineContext& /*engine*/) const { return true; }
  // Presents the frame drawn by the loop.
  virtual void EndFrame(EngineContext& engine) = 0;
  virtual Renderer& renderer() = 0;
};

}  // namespace sprigel::engine
