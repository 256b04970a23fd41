/*
 * Measures frame times on SDL's performance counter and sleeps off the rest of a frame that came
 * early.
 */
#include "engine/platform/sdl/frame_pacer.hpp"

#include <SDL.h>

#include <algorithm>

namespace sprigel::engine {

FramePacer::FramePacer(double refreshHz) : frequency_(SDL_GetPerformanceFrequency()) {
  SetRefreshRate(refreshHz);
  last_ = Now();
}

void FramePacer::SetRefreshRate(double hz) {
  // A rate of 0 or less counts as 60 Hz.
  period_ = 1.0 / std::clamp(hz > 0.0 ? hz : 60.0, 24.0, 360.0);
}

double FramePacer::Now() const {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(frequency_);
}

double FramePacer::Wait() {
  double now = Now();
  // A frame well under the period means vsync did not wait for us.
  const double early = period_ - (now - last_);
  // At 60 Hz the period is 16.7 ms: a frame done after 2 ms sleeps 14 ms, one done after 14 ms
  // does not sleep.
  if (early > 0.25 * period_) {
    SDL_Delay(static_cast<Uint32>(early * 1000.0));
    now = Now();
  }
  const double dt = now - last_;
  last_ = now;
  return dt;
}

}  // namespace sprigel::engine
