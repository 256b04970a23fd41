#pragma once

// The engine's random source: one seedable uniform generator for every draw that is not the in-house
// Random's. The mapping from raw bits to numbers is our own, so a seed gives the same numbers with any
// standard library.

#include "lib/enum_traits.hpp"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <random>
#include <ranges>
#include <type_traits>

namespace sprigel {

class RandomSource {
 public:
  // Seeded from the operating system's entropy; call Seed for a repeatable sequence.
  RandomSource();
  explicit RandomSource(std::uint64_t seed);

  // The process-wide source of the game.
  static RandomSource& Engine();

  void Seed(std::uint64_t seed);

  // A uniform integer from minInclusive up to maxExclusive - 1; minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // A uniform float from min to max, both ends included (min when max is smaller).
  float Range(float min, float max);
  // A uniform float from 0 to 1, both ends included.
  float Value();

  // 64 raw bits.
  std::uint64_t NextBits();

  // The float in [0, 1] that Value() makes of 64 raw bits: their top 24 bits over 2^24 - 1, so all zeros
  // give 0 and all ones give 1.
  static float UnitFromBits(std::uint64_t bits);

 private:
  // A uniform integer below bound (bound > 0), without the bias of a plain modulo.
  std::uint64_t Below(std::uint64_t bound);

  std::mt19937_64 _engine;
};

// A uniform pick from the engine's random source: the empty value for an empty collection, the only
// element of a one-element collection without a draw.
template <std::ranges::random_access_range R>
auto GetRandomItem(const R& items) -> std::remove_cvref_t<std::ranges::range_value_t<R>> {
  using T = std::remove_cvref_t<std::ranges::range_value_t<R>>;
  const auto count = static_cast<std::size_t>(std::ranges::size(items));
  if (count == 0) return T{};
  if (count == 1) return *std::ranges::begin(items);
  const int index = RandomSource::Engine().Range(0, static_cast<int>(count));
  return *(std::ranges::begin(items) + index);
}

// A uniform pick among the members of an enumeration.
template <typename E>
requires std::is_enum_v<E> E GetRandomItem() {
  return GetRandomItem(EnumTraits<E>::values);
}

}  // namespace sprigel
