#pragma once

// Frames of a headless engine whose port layer's worker is given time to finish each task, and
// running them until a condition holds.

#include "engine/core/engine_context.hpp"
#include "engine/core/engine_loop.hpp"
#include "engine/input/input.hpp"
#include "port/port_test_support.hpp"
#include "port/porting.hpp"

namespace sprigel::testing {

inline void EngineFrame(engine::EngineContext& engine, engine::EngineLoop& loop, double seconds) {
  engine.input().BeginFrame();
  loop.Step(seconds, false);
  if (Porting* porting = Porting::Instance()) Frame(porting->currentPorting());
}

// False when `done` never holds within `maxFrames`.
template <typename Done>
bool RunFramesUntil(engine::EngineContext& engine, engine::EngineLoop& loop, double seconds, Done done,
                    int maxFrames) {
  for (int frame = 0; frame < maxFrames; ++frame) {
    if (done()) return true;
    EngineFrame(engine, loop, seconds);
  }
  return done();
}

}  // namespace sprigel::testing
