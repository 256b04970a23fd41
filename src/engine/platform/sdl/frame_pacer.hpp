#pragma once

// Frame pacing for the window: frames follow vsync where it blocks, and a
// limiter at the display's refresh rate where it does not (no vsync, or a
// driver that returns at once), so nobody pays for frames nobody sees.

#include <cstdint>

namespace sprigel::engine {

class FramePacer {
 public:
  explicit FramePacer(double refreshHz = 60.0);

  void SetRefreshRate(double hz);
  double period() const { return period_; }
  // Seconds since the previous call; sleeps first if the frame came too early.
  double Wait();

 private:
  double Now() const;

  double period_;
  double last_ = 0.0;
  std::uint64_t frequency_;
};

}  // namespace sprigel::engine
