#pragma once

// Runs tween routines: each started routine takes its first step at once and is resumed once per frame
// after that. Time is handed in by the owner: `BeginFrame` with this frame's scaled and unscaled time
// (before anything can start a tween in that frame), then `Update` where tweens are due in the frame.
// A routine started during a frame is first resumed in the next one.

#include "lib/tween.hpp"
#include "lib/tween_routine.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace sprigel {

class TweenRunner : public std::enable_shared_from_this<TweenRunner> {
 public:
  using RoutineId = std::uint64_t;

  static std::shared_ptr<TweenRunner> Create();
  TweenRunner(const TweenRunner&) = delete;
  TweenRunner& operator=(const TweenRunner&) = delete;
  ~TweenRunner();

  void BeginFrame(float scaledDeltaTime, float unscaledDeltaTime);
  void Update();
  // BeginFrame and Update in one call, for owners with nothing in between.
  void Advance(float scaledDeltaTime, float unscaledDeltaTime) {
    BeginFrame(scaledDeltaTime, unscaledDeltaTime);
    Update();
  }

  // Starts the tween's routine (its first step runs now) and returns its handle; 0 for no tween.
  RoutineId Start(const TweenPtr& tween);
  // Stops a routine: no callback runs, the properties stay as they are. Unknown handles are ignored.
  void Stop(RoutineId id);
  void StopAll();
  bool IsRunning(RoutineId id) const;
  std::size_t RunningCount() const;

 private:
  TweenRunner() = default;

  struct Entry {
    RoutineId id;
    std::uint64_t startFrame;
    TweenRoutine routine;
  };

  float FrameTimeFor(const Tween& tween) const { return tween.timeScaled ? scaledDelta_ : unscaledDelta_; }
  void Sweep();

  std::vector<std::unique_ptr<Entry>> entries_;
  RoutineId nextId_ = 1;
  std::uint64_t frame_ = 0;
  float scaledDelta_ = 0.f;
  float unscaledDelta_ = 0.f;
  int busy_ = 0;
};

}  // namespace sprigel
