#include "lib/random_source.hpp"

#include <algorithm>
#include <limits>

namespace sprigel {

namespace {
std::uint64_t EntropySeed() {
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) ^ static_cast<std::uint64_t>(device());
}
}  // namespace

RandomSource::RandomSource() : _engine(EntropySeed()) {}

RandomSource::RandomSource(std::uint64_t seed) : _engine(seed) {}

RandomSource& RandomSource::Engine() {
  static RandomSource source;
  return source;
}

void RandomSource::Seed(std::uint64_t seed) {
  _engine.seed(seed);
}

std::uint64_t RandomSource::NextBits() {
  return _engine();
}

std::uint64_t RandomSource::Below(std::uint64_t bound) {
  // Rejects the top partial block of the 64-bit range so every residue is equally likely.
  const std::uint64_t limit =
      std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % bound;
  std::uint64_t bits = NextBits();
  while (bits >= limit) bits = NextBits();
  return bits % bound;
}

int RandomSource::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(Below(span)));
}

float RandomSource::UnitFromBits(std::uint64_t bits) {
  // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 reaches both 0 and 1.
  constexpr std::uint64_t kSteps = (std::uint64_t{1} << 24) - 1;
  const auto top = static_cast<std::uint32_t>(bits >> 40);
  return static_cast<float>(top) / static_cast<float>(kSteps);
}

float RandomSource::Value() {
  return UnitFromBits(NextBits());
}

float RandomSource::Range(float min, float max) {
  if (!(max > min)) return min;
  const float unit = Value();
  // min + (max - min) can round below max: the top end is returned as it stands.
  if (unit >= 1.0F) return max;
  const float value = min + (max - min) * unit;
  return std::clamp(value, min, max);
}

}  // namespace sprigel
