#include "lib/random.hpp"

#include "lib/random_source.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace sprigel {

#define SPRIGEL_TEST_UNSORTED(X) X(Middle, 5) X(Lowest, -2) X(Highest, 9)
SPRIGEL_ENUM(TestUnsorted, SPRIGEL_TEST_UNSORTED)

namespace {

constexpr std::uint32_t kMultiplier = 16807;

// The seed whose next state is `state` (the multiplier is odd, so it has an inverse modulo 2^31).
std::int64_t SeedForNextState(std::uint32_t state) {
  std::uint32_t inverse = kMultiplier;
  for (int i = 0; i < 5; ++i) inverse *= 2u - kMultiplier * inverse;
  const std::uint32_t seed = (state * inverse) & 0x7FFFFFFFu;
  // 0 and below reseed from the clock; 2^31 has the same low 31 bits as 0.
  return seed == 0 ? std::int64_t{1} << 31 : std::int64_t{seed};
}

// Restores the system clock after a test that installs its own.
struct ClockGuard {
  ~ClockGuard() { Random::SetClock({}); }
};

TEST(Random, StatesFromSeedOneAndTheFloatConversion) {
  Random::setSeed(1);
  const std::int64_t states[] = {16807, 282475249, 1622647863, 947787489, 1578110407};
  for (const std::int64_t state : states) {
    const float value = Random::rand();
    EXPECT_EQ(Random::getSeed(), state);
    EXPECT_EQ(value, static_cast<float>(state) * 4.656613e-10F);
  }

  // Only the low 32 bits of the state take part.
  Random::setSeed((std::int64_t{1} << 32) + 1);
  Random::rand();
  EXPECT_EQ(Random::getSeed(), 16807);

  // The state rounds to the nearest float before scaling: from 2^31 - 64 up the result is exactly 1.
  struct Case {
    std::uint32_t state;
    bool isOne;
  };
  const Case cases[] = {{0x7FFFFFFFu, true}, {0x7FFFFFC0u, true}, {0x7FFFFFBFu, false}, {0, false}};
  for (const Case& c : cases) {
    Random::setSeed(SeedForNextState(c.state));
    const float value = Random::rand();
    EXPECT_EQ(Random::getSeed(), c.state);
    EXPECT_EQ(value == 1.0F, c.isOne) << c.state;
    EXPECT_LE(value, 1.0F);
    EXPECT_GE(value, 0.0F);
  }
}

TEST(Random, RandRangeWeightsItsLowerEndDouble) {
  // For lo >= 0 the lower end has probability 2 / (hi - lo + 2), every other value 1 / (hi - lo + 2).
  Random::setSeed(1);
  constexpr int kPerShare = 2000;
  std::array<int, 101> counts{};
  for (int i = 0; i < 102 * kPerShare; ++i) ++counts.at(static_cast<std::size_t>(Random::randRange(0, 100)));
  EXPECT_NEAR(counts[0], 2 * kPerShare, 2 * kPerShare * 0.12);
  for (std::size_t v = 1; v < counts.size(); ++v) EXPECT_NEAR(counts[v], kPerShare, kPerShare * 0.15) << v;

  // Truncation toward zero: below zero the doubled share moves to the upper end.
  Random::setSeed(99);
  std::map<int, int> negative;
  for (int i = 0; i < 40000; ++i) ++negative[Random::randRange(-3, -1)];
  ASSERT_EQ(negative.size(), 3u);
  EXPECT_NEAR(negative[-1], 20000, 1500);
  EXPECT_NEAR(negative[-2], 10000, 1000);
  EXPECT_NEAR(negative[-3], 10000, 1000);

  // The ends come out at the extremes of rand().
  Random::setSeed(SeedForNextState(0));
  EXPECT_EQ(Random::randRange(0, 100), 0);
  Random::setSeed(SeedForNextState(0x7FFFFFFFu));
  EXPECT_EQ(Random::randRange(0, 100), 100);
}

TEST(Random, RandRangeArgumentOrderAndSingleValue) {
  std::vector<int> forward;
  std::vector<int> backward;
  Random::setSeed(12345);
  for (int i = 0; i < 200; ++i) forward.push_back(Random::randRange(3, 5));
  Random::setSeed(12345);
  for (int i = 0; i < 200; ++i) backward.push_back(Random::randRange(5, 3));
  EXPECT_EQ(forward, backward);

  Random::setSeed(1);
  EXPECT_EQ(Random::randRange(7, 7), 7);
  EXPECT_EQ(Random::getSeed(), 16807);

  // The widest range neither overflows nor leaves its bounds.
  constexpr int kMin = std::numeric_limits<int>::min();
  constexpr int kMax = std::numeric_limits<int>::max();
  Random::setSeed(SeedForNextState(0x7FFFFFFFu));
  EXPECT_EQ(Random::randRange(kMin, kMax), kMax);
  Random::setSeed(SeedForNextState(0));
  EXPECT_EQ(Random::randRange(kMin, kMax), kMin);
}

TEST(Random, SeedsFromTheInjectedClock) {
  ClockGuard guard;
  std::int64_t now = 1766500000;
  Random::SetClock([&now] { return now; });

  for (const std::int64_t seed : {std::int64_t{0}, std::int64_t{-5}}) {
    ++now;
    Random::setSeed(seed);
    EXPECT_EQ(Random::getSeed(), now) << seed;
  }
  ++now;
  Random::resetSeed();
  EXPECT_EQ(Random::getSeed(), now);
  Random::setSeed(1);
  EXPECT_EQ(Random::getSeed(), 1);
}

TEST(Random, ItemPicksOfTheInHouseGenerator) {
  // Empty and one-element collections return without drawing.
  Random::setSeed(1);
  EXPECT_EQ(Random::getRandomItem(std::vector<std::string>{}), "");
  EXPECT_EQ(Random::getRandomItem(std::vector<std::string>{"only"}), "only");
  EXPECT_EQ(Random::getRandomItem(std::map<std::string, int>{}), (std::pair<std::string, int>{}));
  EXPECT_EQ(Random::getSeed(), 1);

  // The first element comes up half of the time among three.
  const std::array<char, 3> choices = {'r', 'p', 's'};
  std::map<char, int> counts;
  for (int i = 0; i < 40000; ++i) ++counts[Random::getRandomItem(choices)];
  EXPECT_NEAR(counts['r'], 20000, 1000);
  EXPECT_NEAR(counts['p'], 10000, 800);
  EXPECT_NEAR(counts['s'], 10000, 800);

  // An enumeration's values are taken in ascending order, so the lowest is the doubled one.
  Random::setSeed(4242);
  std::vector<TestUnsorted> picked;
  for (int i = 0; i < 30; ++i) picked.push_back(Random::getRandomItem<TestUnsorted>());
  Random::setSeed(4242);
  const std::array sorted = {TestUnsorted::Lowest, TestUnsorted::Middle, TestUnsorted::Highest};
  for (const TestUnsorted value : picked) {
    EXPECT_EQ(value, sorted.at(static_cast<std::size_t>(Random::randRange(0, 2))));
  }

  // A map pick is a key with its own value.
  const std::map<std::string, int> ages = {{"Ana", 3}, {"Leo", 7}, {"Mía", 9}};
  for (int i = 0; i < 20; ++i) {
    const auto [key, value] = Random::getRandomItem(ages);
    EXPECT_EQ(ages.at(key), value);
  }
}

TEST(RandomSource, IntegersAreHalfOpenAndUniform) {
  RandomSource source(7);
  std::array<int, 6> counts{};
  for (int i = 0; i < 60000; ++i) {
    const int value = source.Range(0, 6);
    ASSERT_GE(value, 0);
    ASSERT_LT(value, 6);
    ++counts.at(static_cast<std::size_t>(value));
  }
  for (const int count : counts) EXPECT_NEAR(count, 10000, 600);

  EXPECT_EQ(source.Range(5, 5), 5);
  EXPECT_EQ(source.Range(5, 3), 5);
  constexpr int kMin = std::numeric_limits<int>::min();
  constexpr int kMax = std::numeric_limits<int>::max();
  for (int i = 0; i < 1000; ++i) {
    const int value = source.Range(kMin, kMax);
    EXPECT_LT(value, kMax);
    EXPECT_EQ(source.Range(kMax - 1, kMax), kMax - 1);
    EXPECT_EQ(source.Range(-3, -2), -3);
  }
}

TEST(RandomSource, FloatsIncludeBothEnds) {
  EXPECT_EQ(RandomSource::UnitFromBits(0), 0.0F);
  EXPECT_EQ(RandomSource::UnitFromBits(~std::uint64_t{0}), 1.0F);
  // Only the top 24 bits count.
  EXPECT_EQ(RandomSource::UnitFromBits(0xFFFFFF0000000000u), 1.0F);
  EXPECT_LT(RandomSource::UnitFromBits(0xFFFFFEFFFFFFFFFFu), 1.0F);

  RandomSource source(11);
  float lowest = 3;
  float highest = 2;
  for (int i = 0; i < 100000; ++i) {
    const float value = source.Range(2.0F, 3.0F);
    ASSERT_GE(value, 2.0F);
    ASSERT_LE(value, 3.0F);
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);
    const float unit = source.Value();
    ASSERT_GE(unit, 0.0F);
    ASSERT_LE(unit, 1.0F);
  }
  EXPECT_LT(lowest, 2.001F);
  EXPECT_GT(highest, 2.999F);
  EXPECT_EQ(source.Range(0.25F, 0.25F), 0.25F);
}

TEST(RandomSource, SameSeedReplaysTheSameDraws) {
  const auto draws = [](RandomSource& source) {
    std::vector<double> values;
    for (int i = 0; i < 50; ++i) {
      values.push_back(source.Range(0, 1000));
      values.push_back(source.Range(-5.0F, 5.0F));
      values.push_back(source.Value());
    }
    return values;
  };
  RandomSource first(2024);
  RandomSource second(2024);
  const std::vector<double> played = draws(first);
  EXPECT_EQ(played, draws(second));
  RandomSource other(2025);
  EXPECT_NE(played, draws(other));
  first.Seed(2024);
  EXPECT_EQ(played, draws(first));
}

TEST(RandomSource, EngineItemPicksAreUniform) {
  RandomSource& engine = RandomSource::Engine();
  engine.Seed(3);
  const std::uint64_t untouched = engine.NextBits();

  // Empty and one-element collections do not draw.
  engine.Seed(3);
  EXPECT_EQ(GetRandomItem(std::vector<int>{}), 0);
  EXPECT_EQ(GetRandomItem(std::vector<int>{42}), 42);
  EXPECT_EQ(engine.NextBits(), untouched);

  // Every one of six entries comes up, the last included, and none twice as often.
  const std::array<int, 6> entries = {0, 1, 2, 3, 4, 5};
  std::array<int, 6> counts{};
  for (int i = 0; i < 60000; ++i) ++counts.at(static_cast<std::size_t>(GetRandomItem(entries)));
  for (const int count : counts) EXPECT_NEAR(count, 10000, 600);

  std::map<TestUnsorted, int> members;
  for (int i = 0; i < 3000; ++i) ++members[GetRandomItem<TestUnsorted>()];
  EXPECT_EQ(members.size(), 3u);
  for (const auto& [member, count] : members) EXPECT_NEAR(count, 1000, 150) << ToString(member);
}

}  // namespace
}  // namespace sprigel
