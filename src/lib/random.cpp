#include "lib/random.hpp"

#include <chrono>

namespace sprigel {

namespace {

Random::Clock& ClockSlot() {
  static Random::Clock clock;
  return clock;
}

std::int64_t SystemSeconds() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::seconds>(now).count();
}

// 2^-31, exactly representable.
constexpr float kStateScale = 1.0f / 2147483648.0f;

}  // namespace

void Random::SetClock(Clock clock) {
  ClockSlot() = std::move(clock);
}

std::int64_t Random::ClockSeconds() {
  const Clock& clock = ClockSlot();
  return clock ? clock() : SystemSeconds();
}

std::int64_t& Random::State() {
  // sRandomSeed: taken from the clock on first use.
  static std::int64_t sRandomSeed = ClockSeconds();
  return sRandomSeed;
}

float Random::rand() {
  std::int64_t& state = State();
  const auto low = static_cast<std::uint32_t>(static_cast<std::uint64_t>(state));
  const std::uint32_t product = low * 16807u;
  state = static_cast<std::int64_t>(product & 0x7FFFFFFFu);
  // int -> float rounds to nearest, so states of 2^31 - 64 and above give exactly 1.
  return static_cast<float>(static_cast<std::int32_t>(state)) * kStateScale;
}

int Random::randRange(int min, int max) {
  const int lo = std::min(min, max);
  const int hi = std::max(min, max);
  const float u = rand();
  const auto span = static_cast<float>(static_cast<std::int64_t>(hi) - lo + 2);
  const auto offset = static_cast<float>(static_cast<std::int64_t>(lo) - 1);
  const float scaled = u * span;
  const float r = scaled + offset;
  // Truncation toward zero; values beyond int range only occur at the extremes and clamp there.
  if (!(r < 2147483648.0f)) return hi;
  if (!(r >= -2147483648.0f)) return lo;
  const auto k = static_cast<std::int32_t>(r);
  return std::clamp(k, lo, hi);
}

void Random::setSeed(std::int64_t newseed) {
  if (newseed <= 0) {
    resetSeed();
    return;
  }
  State() = newseed;
}

void Random::resetSeed() {
  State() = ClockSeconds();
}

std::int64_t Random::getSeed() {
  return State();
}

}  // namespace sprigel
