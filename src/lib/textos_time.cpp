// Textos::GetFormattedTime: the time-span display of a number of seconds.

#include "lib/textos.hpp"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>

namespace sprigel {

namespace {

std::string TwoDigits(std::int64_t value) {
  return value < 0 ? fmt::format("-{:02}", -value) : fmt::format("{:02}", value);
}

}  // namespace

std::string Textos::GetFormattedTime(double currentSeconds) {
  // The span is counted in whole milliseconds, rounded half away from zero.
  // Spans beyond what a millisecond count can hold, or not a number, read as 0.
  constexpr double kMaxMillis = 9.0e15;
  const double millisD = currentSeconds * 1000.0;
  if (!std::isfinite(millisD) || std::fabs(millisD) > kMaxMillis) return "00:00:00";
  const auto millis = static_cast<std::int64_t>(millisD + (millisD >= 0 ? 0.5 : -0.5));
  const std::int64_t hours = (millis / 3'600'000) % 24;
  const std::int64_t minutes = (millis / 60'000) % 60;
  const std::int64_t seconds = (millis / 1'000) % 60;
  return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

}  // namespace sprigel
