/*
 * Turns real elapsed time into clamped, scaled frame times and a count of fixed steps.
 */
#include "engine/core/time.hpp"

#include <algorithm>
#include <cmath>

namespace sprigel::engine {

int Time::BeginFrame(double realSeconds) {
  realSeconds = std::max(0.0, realSeconds);
  realtime_ += realSeconds;
  // Only realtime_ receives the full duration; the other clocks advance by the capped one.
  const double clamped = std::min(realSeconds, static_cast<double>(maximumDeltaTime_));
  unscaledDeltaTime_ = static_cast<float>(clamped);
  deltaTime_ = static_cast<float>(clamped * timeScale_);
  unscaledTime_ += clamped;
  time_ += clamped * timeScale_;
  ++frameCount_;
  fixedAccumulator_ += clamped * timeScale_;
  // A tiny tolerance keeps 0.02 + 0.02 + ... from dropping a step to rounding.
  const double steps = std::floor((fixedAccumulator_ + 1e-9) / fixedDeltaTime_);
  // The remainder carries over: 0.05 s at a 0.02 step gives 2 steps and leaves 0.01.
  fixedAccumulator_ -= steps * fixedDeltaTime_;
  if (fixedAccumulator_ < 0.0) fixedAccumulator_ = 0.0;
  return static_cast<int>(steps);
}

}  // namespace sprigel::engine
