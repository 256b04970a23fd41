/*
 * Creates a repeatable life from a seed with NewLife and gives tests filtered views of its cast to
 * check against expected arrival windows, item rules and hats. Turnips and Pets return pointers
 * borrowed from zevovaList, so the life must outlive them and its list must keep those characters.
 * HatsWorn and WaveTurnips build on Turnips, and HatsWorn sorts its result so that it can be
 * compared with FirstPreferred.
 */
#pragma once

// Set-up helpers shared by the life set-up tests: seeding, the cast of a life by kind, and checks of
// waves, items and hats.

#include "data/constants.hpp"
#include "data/game_data.hpp"
#include "data/life_data.hpp"
#include "data/pet_data.hpp"
#include "lib/random.hpp"
#include "lib/random_source.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sprigel::test {

// Two separate generators are seeded; leaving one out would let results vary between runs. A
// negative seed wraps in the unsigned cast, so -1 becomes 2^64 - 1.
inline void SeedBoth(std::int64_t seed) {
  Random::setSeed(seed);
  RandomSource::Engine().Seed(static_cast<std::uint64_t>(seed));
}

inline std::unique_ptr<LifeData> NewLife(const GameData& game, std::optional<int> mission,
                                         std::int64_t seed) {
  // Seeding has to come before CreateLife, so that the same seed and mission give the same draws.
  SeedBoth(seed);
  auto life = std::make_unique<LifeData>();
  if (mission) {
    life->CreateLife(GameMode::Mission, game.GetMissionData(*mission), game);
  } else {
    life->CreateLife(GameMode::FreeLife, nullptr, game);
  }
  return life;
}

// The cast to ZevovaData filters by runtime type and yields null for other kinds, which are
// skipped. List order is kept.
inline std::vector<const ZevovaData*> Turnips(const LifeData& life) {
  std::vector<const ZevovaData*> turnips;
  for (const auto& character : life.zevovaList) {
    if (const auto* turnip = dynamic_cast<const ZevovaData*>(character.get())) turnips.push_back(turnip);
  }
  return turnips;
}

inline std::vector<const PetData*> Pets(const LifeData& life) {
  std::vector<const PetData*> pets;
  for (const auto& character : life.zevovaList) {
    if (const auto* pet = dynamic_cast<const PetData*>(character.get())) pets.push_back(pet);
  }
  return pets;
}

// Both ends of the time span and of the count range are inclusive.
struct Window {
  float from;
  float to;
  int lo;
  int hi;
};

// Counts arrivals per window (the first window holding the time) and checks each count's range.
template <typename Record>
inline void ExpectWaves(const std::vector<const Record*>& arrivals, const std::vector<Window>& windows) {
  std::vector<int> counts(windows.size(), 0);
  for (const Record* record : arrivals) {
    // Where windows touch, the earlier one wins: with 0 to 2 and 2 to 4, an arrival at 2 counts in
    // the first.
    const auto it = std::find_if(windows.begin(), windows.end(), [&](const Window& w) {
      return record->timeActivation >= w.from && record->timeActivation <= w.to;
    });
    // Guards the index below, which would be out of range for end(). A failure leaves this helper
    // but not the calling test.
    ASSERT_NE(it, windows.end()) << record->name << " arrives at " << record->timeActivation;
    ++counts[static_cast<std::size_t>(it - windows.begin())];
  }
  for (std::size_t i = 0; i < windows.size(); ++i) {
    EXPECT_GE(counts[i], windows[i].lo) << "window from " << windows[i].from;
    EXPECT_LE(counts[i], windows[i].hi) << "window from " << windows[i].from;
  }
}

struct ItemRule {
  std::optional<CollectableItemType> kind;  // nothing: any kind but Surprise
  float from;
  float to;
};

inline void ExpectItems(const LifeData& life, const std::vector<ItemRule>& rules) {
  // Rules pair with items by position, so unequal sizes must stop here before indexing.
  ASSERT_EQ(life.collectableItemList.size(), rules.size());
  for (std::size_t i = 0; i < rules.size(); ++i) {
    const CollectableItemData& item = life.collectableItemList[i];
    SCOPED_TRACE(i);
    if (rules[i].kind) {
      EXPECT_EQ(item.itemType, *rules[i].kind);
    } else {
      EXPECT_NE(item.itemType, CollectableItemType::Surprise);
    }
    EXPECT_GE(item.timeActivation, rules[i].from);
    EXPECT_LE(item.timeActivation, rules[i].to);
    EXPECT_FALSE(item.active);
    EXPECT_FALSE(item.consumed);
    EXPECT_EQ(item.posX, 23.0F);
  }
}

inline std::vector<Hats> HatsWorn(const LifeData& life) {
  std::vector<Hats> hats;
  for (const ZevovaData* turnip : Turnips(life)) {
    if (turnip->hat != Hats::NO_HAT) hats.push_back(turnip->hat);
  }
  // Sorting removes the influence of cast order but keeps duplicates, so a hat worn twice shows up
  // twice.
  std::sort(hats.begin(), hats.end());
  return hats;
}

// Order matters here: FirstPreferred takes its hats from the front.
inline const std::vector<Hats> kPreferred = {
    Hats::HAT_03_BowlerHat, Hats::HAT_12_Funnel, Hats::HAT_23_Casserole, Hats::HAT_18_GhosturnipGlasses,
    Hats::HAT_50_Crown,     Hats::HAT_42_Bow,    Hats::HAT_40_Mushroom,  Hats::HAT_21_Waterlily,
    Hats::HAT_41_Flowers,   Hats::HAT_20_Doctor,
};

inline std::vector<Hats> FirstPreferred(std::size_t count) {
  // The count must not exceed the ten entries of kPreferred, or the end iterator would pass the
  // end of the list.
  std::vector<Hats> hats(kPreferred.begin(), kPreferred.begin() + static_cast<std::ptrdiff_t>(count));
  std::sort(hats.begin(), hats.end());
  return hats;
}

// Strangers of the waves: every non-family turnip arriving after the early visitor's window.
inline std::vector<const ZevovaData*> WaveTurnips(const LifeData& life) {
  std::vector<const ZevovaData*> wave;
  for (const ZevovaData* turnip : Turnips(life)) {
    // Arrival time alone decides, and a turnip arriving at exactly 1.8 is left out.
    if (turnip->timeActivation > 1.8F) wave.push_back(turnip);
  }
  return wave;
}

}  // namespace sprigel::test
