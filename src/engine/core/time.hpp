#pragma once

// Frame time of the engine. The engine loop advances it once per frame with
// the real time that passed (from the platform's clock); logic only reads it.

#include <cstdint>

namespace sprigel::engine {

class Time {
 public:
  // Scaled time of this frame (fixedDeltaTime inside FixedUpdate: each fixed
  // step covers that much scaled time, so a slower timeScale makes them rarer).
  float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float timeScale() const { return timeScale_; }
  // 0 pauses scaled time; negative values are taken as 0.
  void SetTimeScale(float scale) { timeScale_ = scale > 0.0f ? scale : 0.0f; }
  // Scaled and unscaled time since start (clamped frame times summed).
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  // Real time since start, never clamped.
  double realtimeSinceStartup() const { return realtime_; }
  std::int64_t frameCount() const { return frameCount_; }
  float fixedDeltaTime() const { return fixedDeltaTime_; }
  void SetFixedDeltaTime(float step) { fixedDeltaTime_ = step > 1e-4f ? step : 1e-4f; }
  // The longest frame step after a stall.
  float maximumDeltaTime() const { return maximumDeltaTime_; }
  void SetMaximumDeltaTime(float seconds) { maximumDeltaTime_ = seconds; }
  bool inFixedStep() const { return inFixedStep_; }

  // Starts a frame after `realSeconds` of real time; returns how many fixed
  // steps the frame owes.
  int BeginFrame(double realSeconds);
  void SetInFixedStep(bool value) { inFixedStep_ = value; }

 private:
  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  float timeScale_ = 1.0f;
  double time_ = 0.0;
  double unscaledTime_ = 0.0;
  double realtime_ = 0.0;
  std::int64_t frameCount_ = 0;
  float fixedDeltaTime_ = 0.02f;
  float maximumDeltaTime_ = 0.1f;
  double fixedAccumulator_ = 0.0;
  bool inFixedStep_ = false;
};

}  // namespace sprigel::engine
