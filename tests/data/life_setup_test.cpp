#include "data/constants.hpp"
#include "data/game_data.hpp"
#include "data/life_data.hpp"
#include "data/pet_data.hpp"
#include "lib/random.hpp"
#include "lib/random_source.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace sprigel {
namespace {

using R = RelationshipType;
using C = CollectableItemType;

void SeedBoth(std::int64_t seed) {
  Random::setSeed(seed);
  RandomSource::Engine().Seed(static_cast<std::uint64_t>(seed));
}

std::unique_ptr<LifeData> NewLife(const GameData& game, std::optional<int> mission, std::int64_t seed) {
  SeedBoth(seed);
  auto life = std::make_unique<LifeData>();
  if (mission) {
    life->CreateLife(GameMode::Mission, game.GetMissionData(*mission), game);
  } else {
    life->CreateLife(GameMode::FreeLife, nullptr, game);
  }
  return life;
}

std::vector<const ZevovaData*> Turnips(const LifeData& life) {
  std::vector<const ZevovaData*> turnips;
  for (const auto& character : life.zevovaList) {
    if (const auto* turnip = dynamic_cast<const ZevovaData*>(character.get())) turnips.push_back(turnip);
  }
  return turnips;
}

std::vector<const PetData*> Pets(const LifeData& life) {
  std::vector<const PetData*> pets;
  for (const auto& character : life.zevovaList) {
    if (const auto* pet = dynamic_cast<const PetData*>(character.get())) pets.push_back(pet);
  }
  return pets;
}

struct Window {
  float from;
  float to;
  int lo;
  int hi;
};

// Counts arrivals per window (the first window holding the time) and checks each count's range.
template <typename Record>
void ExpectWaves(const std::vector<const Record*>& arrivals, const std::vector<Window>& windows) {
  std::vector<int> counts(windows.size(), 0);
  for (const Record* record : arrivals) {
    const auto it = std::find_if(windows.begin(), windows.end(), [&](const Window& w) {
      return record->timeActivation >= w.from && record->timeActivation <= w.to;
    });
    ASSERT_NE(it, windows.end()) << record->name << " arrives at " << record->timeActivation;
    ++counts[static_cast<std::size_t>(it - windows.begin())];
  }
  for (std::size_t i = 0; i < windows.size(); ++i) {
    EXPECT_GE(counts[i], windows[i].lo) << "window from " << windows[i].from;
    EXPECT_LE(counts[i], windows[i].hi) << "window from " << windows[i].from;
  }
}

struct ItemRule {
  std::optional<C> kind;  // nothing: any kind but Surprise
  float from;
  float to;
};

void ExpectItems(const LifeData& life, const std::vector<ItemRule>& rules) {
  ASSERT_EQ(life.collectableItemList.size(), rules.size());
  for (std::size_t i = 0; i < rules.size(); ++i) {
    const CollectableItemData& item = life.collectableItemList[i];
    SCOPED_TRACE(i);
    if (rules[i].kind) {
      EXPECT_EQ(item.itemType, *rules[i].kind);
    } else {
      EXPECT_NE(item.itemType, C::Surprise);
    }
    EXPECT_GE(item.timeActivation, rules[i].from);
    EXPECT_LE(item.timeActivation, rules[i].to);
    EXPECT_FALSE(item.active);
    EXPECT_FALSE(item.consumed);
    EXPECT_EQ(item.posX, 23.0F);
  }
}

std::vector<Hats> HatsWorn(const LifeData& life) {
  std::vector<Hats> hats;
  for (const ZevovaData* turnip : Turnips(life)) {
    if (turnip->hat != Hats::NO_HAT) hats.push_back(turnip->hat);
  }
  std::sort(hats.begin(), hats.end());
  return hats;
}

const std::vector<Hats> kPreferred = {
    Hats::HAT_03_BowlerHat, Hats::HAT_12_Funnel, Hats::HAT_23_Casserole, Hats::HAT_18_GhosturnipGlasses,
    Hats::HAT_50_Crown,     Hats::HAT_42_Bow,    Hats::HAT_40_Mushroom,  Hats::HAT_21_Waterlily,
    Hats::HAT_41_Flowers,   Hats::HAT_20_Doctor,
};

std::vector<Hats> FirstPreferred(std::size_t count) {
  std::vector<Hats> hats(kPreferred.begin(), kPreferred.begin() + static_cast<std::ptrdiff_t>(count));
  std::sort(hats.begin(), hats.end());
  return hats;
}

// Strangers of the waves: every non-family turnip arriving after the early visitor's window.
std::vector<const ZevovaData*> WaveTurnips(const LifeData& life) {
  std::vector<const ZevovaData*> wave;
  for (const ZevovaData* turnip : Turnips(life)) {
    if (turnip->timeActivation > 1.8F) wave.push_back(turnip);
  }
  return wave;
}

TEST(LifeSetUp, MissionOneCast) {
  const GameData game;
  for (std::int64_t seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE(seed);
    const auto life = NewLife(game, 1, seed);
    EXPECT_EQ(life->gameMode, GameMode::Mission);
    EXPECT_EQ(life->missionData, game.GetMissionData(1));
    EXPECT_EQ(life->scenarioType, 0);
    EXPECT_FALSE(life->topota || life->moths || life->lightning);

    const ZevovaData& player = *life->zevovaData;
    EXPECT_EQ(player.characterType, CharacterType::Player);
    EXPECT_TRUE(player.active && player.canMove);
    EXPECT_FALSE(player.born);
    EXPECT_EQ(player.name, "");
    EXPECT_EQ(player.posX, 9.6F);
    EXPECT_EQ(player.intimacy, 60);
    EXPECT_EQ(player.physicalContact, 60);
    EXPECT_EQ(player.belonging, 60);

    const auto turnips = Turnips(*life);
    ASSERT_EQ(turnips.size(), 18u);
    std::vector<float> parentPlaces;
    for (const ZevovaData* turnip : turnips) {
      EXPECT_TRUE(turnip->born);
      EXPECT_NE(turnip->name, "");
      const bool parent = turnip->relationshipType == R::Parent;
      const float barMin = parent ? 50 : 20;
      const float barMax = parent ? 75 : 60;
      for (const float bar : {turnip->intimacy, turnip->physicalContact, turnip->belonging}) {
        EXPECT_GE(bar, barMin);
        EXPECT_LE(bar, barMax);
      }
      if (parent) {
        parentPlaces.push_back(turnip->posX);
        EXPECT_TRUE(turnip->active && turnip->canMove);
        EXPECT_EQ(turnip->timeActivation, 0);
        EXPECT_GE(turnip->ageYears, 25);
        EXPECT_LE(turnip->ageYears, 35);
      } else {
        EXPECT_EQ(turnip->relationshipType, R::Strangers);
        EXPECT_FALSE(turnip->active || turnip->canMove);
        EXPECT_EQ(turnip->posX, 23.0F);
      }
    }
    EXPECT_EQ(parentPlaces, (std::vector<float>{7.1F, 8.6F}));
    ExpectWaves(WaveTurnips(*life), {{2, 4, 1, 1},
                                     {4, 6, 1, 1},
                                     {6, 12, 2, 2},
                                     {12, 21, 3, 3},
                                     {21, 40, 3, 3},
                                     {40, 60, 3, 3},
                                     {60, 80, 3, 3}});
    EXPECT_EQ(WaveTurnips(*life).size(), 16u);
    // The wave ages follow their windows.
    for (const ZevovaData* turnip : WaveTurnips(*life)) {
      if (turnip->timeActivation <= 4) {
        EXPECT_GE(turnip->ageYears, 0.5F);
        EXPECT_LE(turnip->ageYears, 11);
      } else if (turnip->timeActivation >= 60) {
        EXPECT_GE(turnip->ageYears, 5);
        EXPECT_LE(turnip->ageYears, 85);
      }
    }
    EXPECT_TRUE(Pets(*life).empty());
    ExpectItems(*life, {{C::Apple, 30, 40}, {C::Mushroom, 40, 60}});
    EXPECT_TRUE(HatsWorn(*life).empty());
  }
}

TEST(LifeSetUp, SampleOfMissionRecipes) {
  struct Recipe {
    int id;
    int parentsMin;
    bool brotherAlways;
    bool earlyVisitor;
    std::vector<Window> turnips;
    std::vector<Window> pets;
    std::vector<ItemRule> items;
    std::size_t hats;
  };
  const std::optional<C> any;
  const std::vector<Recipe> recipes = {
      {3,
       1,
       false,
       true,
       {{2, 4, 1, 1},
        {4, 6, 1, 1},
        {6, 12, 1, 1},
        {12, 21, 1, 1},
        {21, 40, 1, 1},
        {40, 60, 1, 1},
        {60, 80, 1, 1}},
       {{2, 4, 1, 1},
        {4, 6, 0, 0},
        {6, 12, 1, 1},
        {12, 21, 2, 2},
        {21, 40, 2, 2},
        {40, 60, 2, 2},
        {60, 80, 2, 2}},
       {{C::Surprise, 10, 20}, {C::Potion, 20, 30}, {C::Mushroom, 30, 40}, {C::Bottle, 60, 65}},
       2},
      {4,
       1,
       false,
       true,
       {{2, 4, 1, 1},
        {4, 6, 1, 1},
        {6, 12, 2, 2},
        {12, 21, 2, 2},
        {21, 40, 2, 3},
        {40, 60, 2, 2},
        {60, 80, 2, 2}},
       {{2, 21, 0, 0}, {21, 40, 6, 6}, {40, 80, 0, 0}},
       {{any, 12, 20}, {any, 21, 40}, {C::Bottle, 50, 70}},
       3},
      {7,
       1,
       true,
       true,
       {{2, 4, 1, 1},
        {4, 6, 1, 1},
        {6, 12, 1, 2},
        {12, 21, 1, 2},
        {21, 40, 1, 2},
        {40, 60, 2, 3},
        {60, 90, 4, 5}},
       {{2, 4, 1, 1},
        {4, 6, 1, 1},
        {6, 12, 1, 1},
        {12, 21, 1, 1},
        {21, 40, 1, 1},
        {40, 60, 1, 1},
        {60, 80, 1, 1}},
       {{any, 12, 20}, {any, 21, 40}, {any, 41, 80}},
       2},
      {10,
       1,
       false,
       true,
       {{2, 4, 1, 1}, {4, 6, 1, 1}, {6, 12, 1, 2}, {12, 21, 3, 3}, {21, 40, 3, 3}, {40, 80, 0, 0}},
       {{2, 4, 1, 1}, {4, 6, 1, 1}, {6, 12, 1, 1}, {12, 21, 1, 1}, {21, 40, 1, 1}, {40, 80, 0, 0}},
       {{C::Mushroom, 5, 10},
        {C::Surprise, 11, 15},
        {C::Apple, 16, 18},
        {C::Apple, 19, 25},
        {C::Mushroom, 26, 26}},
       2},
      {21,
       1,
       false,
       true,
       {{2, 4, 1, 1},
        {4, 6, 2, 2},
        {6, 12, 2, 2},
        {12, 21, 3, 3},
        {21, 40, 3, 3},
        {40, 60, 3, 3},
        {60, 80, 3, 3}},
       {{2, 4, 2, 3}, {4, 6, 2, 3}, {6, 40, 0, 0}, {40, 60, 1, 1}, {60, 80, 1, 1}},
       {{C::Bottle, 4, 9},
        {C::Bottle, 10, 15},
        {C::Potion, 16, 20},
        {C::Bottle, 21, 35},
        {C::Potion, 36, 39},
        {C::Bottle, 40, 45},
        {C::Bottle, 50, 55},
        {C::Potion, 56, 59},
        {C::Bottle, 60, 65},
        {C::Apple, 66, 69},
        {C::Bottle, 70, 75},
        {C::Bottle, 76, 80},
        {C::Bottle, 81, 87}},
       2},
      {23,
       1,
       false,
       true,
       {{2, 4, 1, 1},
        {4, 6, 1, 1},
        {6, 12, 1, 2},
        {12, 21, 2, 3},
        {21, 40, 3, 3},
        {40, 60, 3, 3},
        {60, 110, 6, 7}},
       {{2, 4, 1, 3}, {4, 6, 1, 2}, {6, 12, 1, 3}, {12, 60, 0, 0}, {60, 80, 1, 1}},
       {{any, 2, 4},
        {any, 6, 10},
        {any, 11, 14},
        {C::Surprise, 16, 24},
        {C::Surprise, 25, 32},
        {C::Surprise, 33, 37},
        {C::Potion, 38, 40},
        {C::Surprise, 41, 42},
        {C::Surprise, 43, 47},
        {C::Apple, 48, 49},
        {C::Surprise, 50, 55},
        {C::Surprise, 60, 65},
        {C::Bottle, 74, 80},
        {any, 66, 70}},
       2},
      {24,
       1,
       true,
       false,
       {{2, 4, 1, 1},
        {4, 6, 1, 1},
        {6, 12, 1, 2},
        {12, 21, 1, 2},
        {21, 40, 1, 2},
        {40, 60, 1, 2},
        {60, 80, 1, 2}},
       {{2, 4, 1, 1},
        {4, 6, 1, 1},
        {6, 12, 1, 1},
        {12, 21, 1, 1},
        {21, 40, 1, 1},
        {40, 60, 1, 1},
        {60, 80, 1, 1}},
       {{any, 3, 6},
        {C::Apple, 7, 12},
        {C::Apple, 25, 32},
        {C::Potion, 33, 37},
        {C::Apple, 38, 42},
        {C::Potion, 43, 47},
        {C::Apple, 50, 55},
        {C::Potion, 56, 60},
        {C::Apple, 61, 65},
        {C::Apple, 66, 69},
        {C::Mushroom, 70, 75},
        {any, 70, 80},
        {any, 80, 90}},
       2},
  };
  const GameData game;
  for (const Recipe& recipe : recipes) {
    for (std::int64_t seed = 1; seed <= 12; ++seed) {
      SCOPED_TRACE("mission " + std::to_string(recipe.id) + ", seed " + std::to_string(seed));
      const auto life = NewLife(game, recipe.id, seed);
      EXPECT_EQ(life->scenarioType, (recipe.id - 1) % 3);
      int parents = 0;
      int brothersAtHome = 0;
      int visitors = 0;
      for (const ZevovaData* turnip : Turnips(*life)) {
        if (turnip->relationshipType == R::Parent) ++parents;
        if (turnip->relationshipType == R::Brother && turnip->timeActivation == 0) {
          ++brothersAtHome;
          EXPECT_EQ(turnip->posX, 5.5F);
        }
        if (turnip->timeActivation > 0 && turnip->timeActivation <= 1.8F) {
          ++visitors;
          EXPECT_GE(turnip->timeActivation, 0.2F);
          EXPECT_TRUE(turnip->relationshipType == R::Strangers || turnip->relationshipType == R::Brother);
        }
      }
      EXPECT_GE(parents, recipe.parentsMin);
      EXPECT_LE(parents, 2);
      if (recipe.brotherAlways) {
        EXPECT_EQ(brothersAtHome, 1);
      }
      EXPECT_LE(brothersAtHome, 1);
      EXPECT_EQ(visitors, recipe.earlyVisitor ? 1 : 0);
      ExpectWaves(WaveTurnips(*life), recipe.turnips);
      ExpectWaves(Pets(*life), recipe.pets);
      ExpectItems(*life, recipe.items);
      EXPECT_EQ(HatsWorn(*life), FirstPreferred(recipe.hats));
    }
  }
}

// What every life of every recipe shares, over a few seeds each.
TEST(LifeSetUp, EveryRecipeKeepsTheRulesOfACast) {
  GameData game;
  game.UnlockHat(Hats::HAT_12_Funnel);
  for (int id = 0; id <= kMissionCount; ++id) {
    for (std::int64_t seed = 1; seed <= 4; ++seed) {
      SCOPED_TRACE("mission " + std::to_string(id) + ", seed " + std::to_string(seed));
      const auto life = NewLife(game, id == 0 ? std::nullopt : std::optional<int>(id), seed);
      if (id > 0) {
        const auto mission = game.GetMissionData(id);
        EXPECT_EQ(life->missionData, mission);
        EXPECT_EQ(life->scenarioType, (id - 1) % 3);
        EXPECT_EQ(life->topota, mission->topota);
        EXPECT_EQ(life->moths, mission->moths);
        EXPECT_EQ(life->lightning, mission->lightning);
      }

      // Arrival times drawn by the waves and the early visitor are unique within the life.
      std::set<float> times;
      std::size_t drawn = 0;
      for (const auto& character : life->zevovaList) {
        if (character->timeActivation == 0) continue;
        ++drawn;
        times.insert(character->timeActivation);
      }
      EXPECT_EQ(times.size(), drawn);

      // Hats only on eligible turnips, never one the player has won, never twice.
      std::vector<Hats> hats;
      for (const ZevovaData* turnip : Turnips(*life)) {
        if (turnip->hat == Hats::NO_HAT) continue;
        hats.push_back(turnip->hat);
        EXPECT_EQ(turnip->characterType, CharacterType::NpcTurnip);
        EXPECT_GT(turnip->timeActivation, 2);
        EXPECT_GT(turnip->ageYears, 2);
        EXPECT_FALSE(game.IsHatUnlocked(turnip->hat));
      }
      EXPECT_EQ(std::set<Hats>(hats.begin(), hats.end()).size(), hats.size());

      // Names repeat only where the pool holds them twice.
      std::map<std::string, int> names;
      for (const ZevovaData* turnip : Turnips(*life)) ++names[turnip->name];
      for (const auto& [name, count] : names) {
        EXPECT_NE(name, "");
        EXPECT_LE(count, std::count(Constants::Names.begin(), Constants::Names.end(), name)) << name;
      }

      for (const PetData* pet : Pets(*life)) {
        EXPECT_TRUE(pet->petType == PetType::Cat || pet->petType == PetType::Dog);
        EXPECT_TRUE(pet->born);
        EXPECT_FALSE(pet->active);
        EXPECT_EQ(pet->relationshipType, RelationshipTypePet::Strangers);
        EXPECT_EQ(pet->posX, 23.0F);
        EXPECT_EQ(pet->lifeExpectancy, 25);
        EXPECT_GE(pet->ageYears, 0);
        EXPECT_LE(pet->ageYears, 4);
      }

      // The backup is the set-up's own saved form, without a backup of its own.
      ASSERT_TRUE(life->backUpLifeData);
      EXPECT_EQ(life->backUpLifeData->backUpLifeData, nullptr);
      Json setUp = life->ToJson();
      setUp.erase("backUpLifeData");
      EXPECT_EQ(life->backUpLifeData->ToJson(), setUp);
    }
  }
}

TEST(LifeSetUp, FreeLife) {
  const GameData game;
  std::set<int> landscapes;
  std::set<bool> lightning;
  std::set<PetType> kinds;
  std::set<long> thirdWaveSizes;
  for (std::int64_t seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE(seed);
    const auto life = NewLife(game, std::nullopt, seed);
    EXPECT_EQ(life->gameMode, GameMode::FreeLife);
    EXPECT_EQ(life->missionData, nullptr);
    landscapes.insert(life->scenarioType);
    lightning.insert(life->lightning);
    EXPECT_FALSE(life->topota || life->moths);
    for (const CollectableItemData& item : life->collectableItemList) EXPECT_NE(item.itemType, C::Surprise);
    ExpectItems(*life, {{std::nullopt, 12, 20}, {std::nullopt, 21, 40}, {std::nullopt, 41, 80}});
    ExpectWaves(WaveTurnips(*life), {{2, 4, 1, 1},
                                     {4, 6, 1, 1},
                                     {6, 12, 1, 2},
                                     {12, 21, 1, 2},
                                     {21, 40, 1, 2},
                                     {40, 60, 1, 2},
                                     {60, 80, 1, 2}});
    const auto turnips = WaveTurnips(*life);
    thirdWaveSizes.insert(std::count_if(turnips.begin(), turnips.end(), [](const ZevovaData* turnip) {
      return turnip->timeActivation >= 6 && turnip->timeActivation <= 12;
    }));
    ExpectWaves(Pets(*life), {{2, 4, 1, 1},
                              {4, 6, 1, 1},
                              {6, 12, 1, 1},
                              {12, 21, 1, 1},
                              {21, 40, 1, 1},
                              {40, 60, 1, 1},
                              {60, 80, 1, 1}});
    for (const PetData* pet : Pets(*life)) kinds.insert(pet->petType);
    EXPECT_EQ(HatsWorn(*life), FirstPreferred(5));
  }
  EXPECT_EQ(landscapes, (std::set<int>{0, 1}));
  EXPECT_EQ(lightning, (std::set<bool>{false, true}));
  EXPECT_EQ(kinds, (std::set<PetType>{PetType::Cat, PetType::Dog}));
  // A wave of one to two turnips reaches both ends.
  EXPECT_EQ(thirdWaveSizes, (std::set<long>{1, 2}));
}

TEST(LifeSetUp, NamesComeFromThePoolsOfTheLanguage) {
  struct Case {
    const char* lang;
    bool japanese;
  };
  for (const Case c : {Case{"jp", true}, Case{"es", false}, Case{"", false}, Case{"en", false}}) {
    SCOPED_TRACE(c.lang);
    GameData game;
    game.lang = c.lang;
    const auto life = NewLife(game, 23, 5);
    for (const ZevovaData* turnip : Turnips(*life)) {
      const auto& pool =
          c.japanese ? std::vector<std::string_view>(Constants::NamesJp.begin(), Constants::NamesJp.end())
                     : std::vector<std::string_view>(Constants::Names.begin(), Constants::Names.end());
      EXPECT_NE(std::find(pool.begin(), pool.end(), turnip->name), pool.end()) << turnip->name;
    }
    for (const PetData* pet : Pets(*life)) {
      const auto& pool =
          c.japanese
              ? std::vector<std::string_view>(Constants::NamesPetsJp.begin(), Constants::NamesPetsJp.end())
              : std::vector<std::string_view>(Constants::NamesPets.begin(), Constants::NamesPets.end());
      EXPECT_NE(std::find(pool.begin(), pool.end(), pet->name), pool.end()) << pet->name;
    }
  }
}

TEST(LifeSetUp, WaveCountsAndNarrowWindows) {
  const GameData game;
  std::set<std::size_t> sizes;
  for (std::int64_t seed = 1; seed <= 40; ++seed) {
    SeedBoth(seed);
    LifeData life;
    life.ResetNewLifeCreator(game);
    life.AddRandomZevovas(5, 10, 3, 4, 1, 1);
    EXPECT_EQ(life.zevovaList.size(), 1u);
    life.AddRandomZevovas(5, 10, 3, 4, 0, 0);
    life.AddRandomPets(5, 10, -2, -2);
    EXPECT_EQ(life.zevovaList.size(), 1u);
    life.zevovaList.clear();
    life.AddRandomZevovas(5, 10, 3, 4, 1, 3);
    sizes.insert(life.zevovaList.size());
  }
  EXPECT_EQ(sizes, (std::set<std::size_t>{1, 2}));

  // A window with a single time still gives every arrival its own time.
  LifeData life;
  life.ResetNewLifeCreator(game);
  life.AddRandomPets(10, 10, 3, 3);
  life.AddRandomZevovas(10, 10, 3, 4, 2, 2);
  std::set<float> times;
  for (const auto& character : life.zevovaList) {
    times.insert(character->timeActivation);
    EXPECT_NEAR(character->timeActivation, 10, 1e-4);
  }
  EXPECT_EQ(times.size(), 5u);

  // An exhausted name list gives empty names.
  life._namesPetsNewLife = {"Michi"};
  EXPECT_EQ(life.GetPetName(), "Michi");
  EXPECT_EQ(life.GetPetName(), "");
}

TEST(LifeSetUp, HatsFollowThePreferenceList) {
  const auto lifeWithCandidates = [](const GameData& game, int candidates) {
    auto life = std::make_unique<LifeData>();
    life->ResetNewLifeCreator(game);
    // Arriving too early or too young: never candidates.
    life->AddRandomZevovas(0.5F, 2, 5, 10, 3, 3);
    life->AddRandomZevovas(5, 10, 0.5F, 2, 3, 3);
    life->AddRandomPets(5, 10, 3, 3);
    life->AddRandomZevovas(5, 10, 5, 10, candidates, candidates);
    return life;
  };
  const auto sorted = [](std::vector<Hats> hats) {
    std::sort(hats.begin(), hats.end());
    return hats;
  };
  const auto unlocked = [](std::vector<Hats> hats) {
    GameData game;
    for (const Hats hat : hats) game.UnlockHat(hat);
    return game;
  };
  SeedBoth(8);

  const GameData fresh;
  auto life = lifeWithCandidates(fresh, 12);
  life->AddRandomHatsToData(4, fresh);
  EXPECT_EQ(HatsWorn(*life), FirstPreferred(4));

  const GameData someWon = unlocked({Hats::HAT_03_BowlerHat, Hats::HAT_23_Casserole, Hats::HAT_01_Birdies});
  life = lifeWithCandidates(someWon, 12);
  life->AddRandomHatsToData(3, someWon);
  EXPECT_EQ(HatsWorn(*life),
            sorted({Hats::HAT_12_Funnel, Hats::HAT_18_GhosturnipGlasses, Hats::HAT_50_Crown}));

  // Past the preference list, the rest are random hats not yet won.
  const GameData preferredWon = unlocked(kPreferred);
  for (std::int64_t seed = 1; seed <= 10; ++seed) {
    SeedBoth(seed);
    life = lifeWithCandidates(preferredWon, 12);
    life->AddRandomHatsToData(2, preferredWon);
    const std::vector<Hats> hats = HatsWorn(*life);
    ASSERT_EQ(hats.size(), 2u);
    EXPECT_NE(hats[0], hats[1]);
    for (const Hats hat : hats) EXPECT_FALSE(preferredWon.IsHatUnlocked(hat));
  }
  life = lifeWithCandidates(fresh, 12);
  life->AddRandomHatsToData(12, fresh);
  const std::vector<Hats> twelve = HatsWorn(*life);
  ASSERT_EQ(twelve.size(), 12u);
  for (const Hats hat : kPreferred) EXPECT_TRUE(std::binary_search(twelve.begin(), twelve.end(), hat));

  std::vector<Hats> all(EnumTraits<Hats>::values.begin() + 1, EnumTraits<Hats>::values.end());
  const GameData allWon = unlocked(all);
  life = lifeWithCandidates(allWon, 12);
  life->AddRandomHatsToData(2, allWon);
  EXPECT_TRUE(HatsWorn(*life).empty());

  // Hats beyond the candidates are not handed out.
  life = lifeWithCandidates(fresh, 0);
  life->AddRandomHatsToData(5, fresh);
  EXPECT_TRUE(HatsWorn(*life).empty());
  life = lifeWithCandidates(fresh, 2);
  life->AddRandomHatsToData(5, fresh);
  EXPECT_EQ(HatsWorn(*life), FirstPreferred(2));
}

TEST(LifeSetUp, SameSeedsSetUpTheSameLife) {
  const GameData game;
  for (const std::optional<int> mission :
       {std::optional<int>(), std::optional<int>(23), std::optional<int>(7)}) {
    const std::string first = NewLife(game, mission, 99)->ToJsonString();
    EXPECT_EQ(NewLife(game, mission, 99)->ToJsonString(), first);
    EXPECT_NE(NewLife(game, mission, 100)->ToJsonString(), first);
  }
  // A mission life without a known mission gets the free-life recipe on landscape 0 or 1.
  SeedBoth(3);
  LifeData life;
  auto unknown = std::make_shared<MissionData>();
  unknown->id = 40;
  unknown->moths = true;
  life.CreateLife(GameMode::Mission, unknown, game);
  EXPECT_EQ(life.collectableItemList.size(), 3u);
  EXPECT_LE(life.scenarioType, 1);
  EXPECT_TRUE(life.moths);
  LifeData orphan;
  orphan.CreateLife(GameMode::Mission, nullptr, game);
  EXPECT_EQ(orphan.gameMode, GameMode::Mission);
  EXPECT_FALSE(orphan.moths || orphan.topota || orphan.lightning);
}

}  // namespace
}  // namespace sprigel
