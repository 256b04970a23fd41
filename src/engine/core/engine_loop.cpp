/*
 * Repeats frames until one returns false or the frame limit is reached. Frame collects events and
 * the elapsed time from the platform and passes that time to Step. Step moves the engine context
 * through one frame and needs no platform.
 */
#include "engine/core/engine_loop.hpp"

#include "engine/core/engine_context.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/platform.hpp"
#include "engine/render/render_world.hpp"
#include "engine/render/renderer.hpp"

namespace sprigel::engine {

void EngineLoop::Step(double realSeconds, bool draw) {
  EngineContext& e = *engine_;
  Time& time = e.time();
  SceneManager& scenes = e.scenes();
  const int fixedSteps = time.BeginFrame(realSeconds);
  e.scheduler().SyncClock(time);
  scenes.StartPending();
  for (int i = 0; i < fixedSteps; ++i) {
    time.SetInFixedStep(true);
    scenes.FixedUpdateAll();
    time.SetInFixedStep(false);
  }
  scenes.UpdateAll();
  e.scheduler().Tick(time);
  for (auto& hook : hooks_) hook(e);
  scenes.LateUpdateAll();
  scenes.EndOfFrame();
  // Taken before the test, so a request is used up even when draw is already true or no renderer
  // is attached, and cannot spill into a later frame.
  const bool asked = e.TakeDrawRequest();
  if ((draw || asked) && e.renderer() != nullptr) e.renderWorld().Render(*e.renderer());
}

bool EngineLoop::Frame(Platform& platform) {
  EngineContext& e = *engine_;
  e.input().BeginFrame();
  if (!platform.PumpEvents(e)) return false;
  const double dt = platform.NextFrameTime(e);
  if (platform.ShouldStep(e)) {
    Step(dt, platform.ShouldDraw(e));
    platform.EndFrame(e);
  }
  return !e.quitRequested();
}

void EngineLoop::Run(Platform& platform, std::int64_t maxFrames) {
  for (std::int64_t n = 0; maxFrames <= 0 || n < maxFrames; ++n) {
    if (!Frame(platform)) break;
  }
}

}  // namespace sprigel::engine
