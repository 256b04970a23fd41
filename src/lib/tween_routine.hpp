#pragma once

// The routine of one tween: a resumable state machine that the runner steps once per frame. The first
// step runs inside the call that starts it.

#include "lib/tween.hpp"

#include <vector>

namespace sprigel {

class TweenRoutine {
 public:
  explicit TweenRoutine(TweenPtr tween);

  // Runs until the routine waits for the next frame (true) or ends (false). `frameTime` is this frame's
  // scaled or unscaled time, as the tween asks.
  bool Step(float frameTime);
  // Stops at once: no further callback runs and every property stays where it stands.
  void Stop() { stopped_ = true; }
  bool Stopped() const { return stopped_; }
  const TweenPtr& tween() const { return tween_; }

 private:
  enum class Phase { Begin, Delay, CycleCheck, RepeatDelay, Frames };

  // Start value and range of one animated property.
  struct Slot {
    TweenProperty property = TweenProperty::alpha;
    TweenPropertyKind kind = TweenPropertyKind::Plain;
    float startFloat = 0.f;
    TweenVector2 start2;
    TweenVector3 start3;
    TweenQuaternion startRotation;
    TweenColor startColour;
    float range = 0.f;
  };

  bool Alive() const;
  void ReadStarts();
  void ComputeRange(Slot& slot);
  void PrepareCycle();
  void Write(float e);
  void WriteTargets();
  // Runs a callback; false when it stopped this routine.
  bool Call(const std::function<void()>& callback);
  bool End();

  TweenPtr tween_;
  std::vector<Slot> slots_;
  Phase phase_ = Phase::Begin;
  bool stopped_ = false;
  float elapsed_ = 0.f;
  float cycleLength_ = 0.f;
  int counter_ = 0;
  int cycleCount_ = 1;
  bool endless_ = false;
  bool backAndForth_ = false;
  float remainingDelay_ = 0.f;
  float remainingRepeatDelay_ = 0.f;
};

}  // namespace sprigel
