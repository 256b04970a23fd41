#pragma once

// The in-house seeded generator. Its distributions are part of the game's balance: the state advances
// by a multiplier of 16807 modulo 2^31, and randRange weights its lower end double.

#include "lib/enum_traits.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

namespace sprigel {

class Random {
 public:
  // Unix time in whole seconds.
  using Clock = std::function<std::int64_t()>;

  // The clock that seeds the generator; the default reads the system clock. An empty function restores
  // the default. Headless runs install a virtual clock.
  static void SetClock(Clock clock);

  // Advances the state and returns it scaled into [0, 1].
  static float rand();
  // An integer from the smaller to the larger argument, both included, the smaller one twice as likely.
  static int randRange(int min, int max);
  // A value of 0 or less reseeds from the clock.
  static void setSeed(std::int64_t newseed);
  static void resetSeed();
  static std::int64_t getSeed();

  // A pick of the in-house generator: the empty value for an empty collection, the only element of a
  // one-element collection without a draw, otherwise the element at randRange(0, count - 1).
  template <std::ranges::random_access_range R>
  static auto getRandomItem(const R& items) -> std::remove_cvref_t<std::ranges::range_value_t<R>> {
    using T = std::remove_cvref_t<std::ranges::range_value_t<R>>;
    const auto count = static_cast<std::size_t>(std::ranges::size(items));
    if (count == 0) return T{};
    if (count == 1) return *std::ranges::begin(items);
    const int index = randRange(0, static_cast<int>(count) - 1);
    return *(std::ranges::begin(items) + index);
  }

  // A member of the enumeration, over its values in ascending order.
  template <typename E>
  requires std::is_enum_v<E>
  static E getRandomItem() {
    auto values = EnumTraits<E>::values;
    std::ranges::sort(values);
    return getRandomItem(values);
  }

  // A random key of the map, with its value.
  template <typename K, typename V, typename Compare, typename Alloc>
  static std::pair<K, V> getRandomItem(const std::map<K, V, Compare, Alloc>& items) {
    std::vector<K> keys;
    keys.reserve(items.size());
    for (const auto& entry : items) keys.push_back(entry.first);
    if (keys.empty()) return {};
    const K key = getRandomItem(keys);
    return {key, items.find(key)->second};
  }

 private:
  static std::int64_t& State();
  static std::int64_t ClockSeconds();
};

}  // namespace sprigel
