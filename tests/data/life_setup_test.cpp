/*
 * Checks how a new life is cast, both through the complete set-up and through direct calls to its
 * single steps. Whole lives are built over several seeds, with fixed values checked exactly and
 * drawn values by range; where both ends of a draw matter, outcomes are gathered in sets and
 * compared after the loop. Tests of single steps reset the creator state against a game, then add
 * characters and last the hats, because hats go to turnips already in the list. The game passed in
 * matters: its language chooses the names, and its unlocked hats are left out.
 */
#include "data/life_cast.hpp"
#include "data/life_data.hpp"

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

using namespace sprigel::test;
using R = RelationshipType;
using C = CollectableItemType;

TEST(LifeSetUp, MissionOneCast) {
  const GameData game;
  for (std::int64_t seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE(seed);
    const auto life = NewLife(game, 1, seed);
    EXPECT_EQ(life->gameMode, GameMode::Mission);
    // Compares pointers, not contents: the life must hold the game's own mission object.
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
    // Two parents and 16 turnips from the waves; mission 1 has no early visitor and no brother.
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
    // Order matters here: the first parent in the list stands at 7.1 and the second at 8.6.
    EXPECT_EQ(parentPlaces, (std::vector<float>{7.1F, 8.6F}));
    ExpectWaves(WaveTurnips(*life), {{2, 4, 1, 1},
                                     {4, 6, 1, 1},
                                     {6, 12, 2, 2},
                                     {12, 21, 3, 3},
                                     {21, 40, 3, 3},
                                     {40, 60, 3, 3},
                                     {60, 80, 3, 3}});
    // The sum of the windows above: 1 + 1 + 2 + 3 + 3 + 3 + 3 = 16.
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

TEST(LifeSetUp, EveryRecipeKeepsTheRulesOfACast) {
  GameData game;
  // Funnel is one of the preferred hats, so with it unlocked the check that no won hat is worn has
  // a likely offender to catch.
  game.UnlockHat(Hats::HAT_12_Funnel);
  // Number 0 stands for a free life, passed on as an empty mission, so one loop covers both modes.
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
        // Those present from the start share time 0, so counting them would make a life with two
        // parents look like a clash.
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
        // Both limits are strict: a turnip arriving at exactly 2, or aged exactly 2, gets no hat.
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
        // A name held twice in the pool may be used twice and no more, so each name is limited by
        // its own number of entries.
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
      // Taking the backup's key out leaves the set-up alone. If anything changed the life after
      // the backup was taken, the two forms would differ.
      setUp.erase("backUpLifeData");
      EXPECT_EQ(life->backUpLifeData->ToJson(), setUp);
    }
  }
}

TEST(LifeSetUp, FreeLife) {
  const GameData game;
  // These sets outlive the loop because one life shows just one outcome of each draw. Sixty seeds
  // make it very likely that each outcome turns up, and the checks at the end then show that none
  // is missing and that no other value occurred.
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
    // The item rules below accept any type, so this separate check is what rules out Surprise.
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
  // The codes es and en and the empty code share one pool; of these four, just jp switches to the
  // other.
  for (const Case c : {Case{"jp", true}, Case{"es", false}, Case{"", false}, Case{"en", false}}) {
    SCOPED_TRACE(c.lang);
    GameData game;
    game.lang = c.lang;
    const auto life = NewLife(game, 23, 5);
    for (const ZevovaData* turnip : Turnips(*life)) {
      // Both branches build a vector of string views, which gives the conditional one common type.
      // The result is a temporary, and binding it to a const reference keeps it alive to the end
      // of the loop body.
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
    // Arguments run as time range, age range, count range. Equal counts give exactly that number,
    // here one.
    life.AddRandomZevovas(5, 10, 3, 4, 1, 1);
    EXPECT_EQ(life.zevovaList.size(), 1u);
    // Zero and negative counts add nobody, so the list stays at the one turnip from before.
    life.AddRandomZevovas(5, 10, 3, 4, 0, 0);
    life.AddRandomPets(5, 10, -2, -2);
    EXPECT_EQ(life.zevovaList.size(), 1u);
    life.zevovaList.clear();
    // With different ends the upper count is exclusive: 1 and 3 give one or two turnips, not
    // three. A wave of one to two therefore has to be asked for as 1, 3.
    life.AddRandomZevovas(5, 10, 3, 4, 1, 3);
    sizes.insert(life.zevovaList.size());
  }
  EXPECT_EQ(sizes, (std::set<std::size_t>{1, 2}));

  // A window with a single time still gives every arrival its own time.
  LifeData life;
  life.ResetNewLifeCreator(game);
  // Pets and turnips must not share a time either, so the turnips added next have to avoid the
  // three times the pets already took.
  life.AddRandomPets(10, 10, 3, 3);
  life.AddRandomZevovas(10, 10, 3, 4, 2, 2);
  std::set<float> times;
  for (const auto& character : life.zevovaList) {
    times.insert(character->timeActivation);
    // Clashes are settled by tiny shifts: five different times all stay within 0.0001 of 10.
    EXPECT_NEAR(character->timeActivation, 10, 1e-4);
  }
  EXPECT_EQ(times.size(), 5u);

  // An exhausted name list gives empty names.
  life._namesPetsNewLife = {"Michi"};
  // Each call takes its name out of the list: the first empties it, and the second gets an empty
  // string rather than failing.
  EXPECT_EQ(life.GetPetName(), "Michi");
  EXPECT_EQ(life.GetPetName(), "");
}

TEST(LifeSetUp, HatsFollowThePreferenceList) {
  // Builds nine characters that get no hat, plus the wanted number of turnips that can. The latter
  // arrive between 5 and 10 and are aged 5 to 10, so both values clear the limit of 2.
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

  // Won hats are passed over without using up the request: three of the preferred are gone, and
  // three hats are still handed out, from further down the list.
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
  // Binary search needs sorted input, which HatsWorn supplies. With twelve hats asked for, all the
  // preferred ones must be among them, ahead of any random hat.
  for (const Hats hat : kPreferred) EXPECT_TRUE(std::binary_search(twelve.begin(), twelve.end(), hat));

  // Leaves out the first enumeration value and unlocks the rest. With no hat left to win, even
  // twelve candidates get none.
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
  // Five hats are asked for but there are two takers, so the first two of the preference list are
  // used.
  life->AddRandomHatsToData(5, fresh);
  EXPECT_EQ(HatsWorn(*life), FirstPreferred(2));
}

TEST(LifeSetUp, SameSeedsSetUpTheSameLife) {
  const GameData game;
  for (const std::optional<int> mission :
       {std::optional<int>(), std::optional<int>(23), std::optional<int>(7)}) {
    // Comparing the saved text covers the whole saved life at once. A draw from an unseeded
    // source, or a value left over from the first life, would make the second text differ.
    const std::string first = NewLife(game, mission, 99)->ToJsonString();
    EXPECT_EQ(NewLife(game, mission, 99)->ToJsonString(), first);
    EXPECT_NE(NewLife(game, mission, 100)->ToJsonString(), first);
  }
  // A mission life without a known mission gets the free-life recipe on landscape 0 or 1.
  SeedBoth(3);
  LifeData life;
  auto unknown = std::make_shared<MissionData>();
  // Number 40 matches no recipe. The life then gets three items, as a free life does, yet keeps
  // the hazards of the mission it was given.
  unknown->id = 40;
  unknown->moths = true;
  life.CreateLife(GameMode::Mission, unknown, game);
  EXPECT_EQ(life.collectableItemList.size(), 3u);
  EXPECT_LE(life.scenarioType, 1);
  EXPECT_TRUE(life.moths);
  LifeData orphan;
  // With no mission at all the mode stays Mission, and the hazards stay off because there is no
  // record to read them from.
  orphan.CreateLife(GameMode::Mission, nullptr, game);
  EXPECT_EQ(orphan.gameMode, GameMode::Mission);
  EXPECT_FALSE(orphan.moths || orphan.topota || orphan.lightning);
}

}  // namespace
}  // namespace sprigel
