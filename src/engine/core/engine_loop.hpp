#pragma once

// The frame loop. One frame:
//   1. the platform's events into Input (edges of the last frame cleared first)
//   2. Time advances by the real time that passed, clamped after a stall
//   3. Start of components that have not started
//   4. FixedUpdate, once per 0.02 s of scaled time owed by the accumulator
//   5. Update
//   6. delayed calls and routines, then frame hooks (tweens)
//   7. LateUpdate
//   8. end of frame: deferred destruction, then scene loads
//   9. rendering and present, when the platform wants the frame drawn
// Time is always passed in: the SDL backend measures it, headless runs use a
// fixed step, so headless runs are exact.

#include <cstdint>
#include <functional>
#include <vector>

namespace sprigel::engine {

class EngineContext;
class Platform;

class EngineLoop {
 public:
  explicit EngineLoop(EngineContext& engine) : engine_(&engine) {}

  // Runs after the delayed calls each frame, with the frame's context.
  void AddFrameHook(std::function<void(EngineContext&)> hook) { hooks_.push_back(std::move(hook)); }

  // Steps 2-8 for `realSeconds` of real time, then draws when `draw` and a renderer is attached.
  void Step(double realSeconds, bool draw = true);
  // One whole frame on a platform; false once the platform or the game asks to quit.
  bool Frame(Platform& platform);
  // Frames until quit, or `maxFrames` frames when it is > 0.
  void Run(Platform& platform, std::int64_t maxFrames = 0);

 private:
  EngineContext* engine_;
  std::vector<std::function<void(EngineContext&)>> hooks_;
};

}  // namespace sprigel::engine
