/*
 * Checks the lives set up for a sample of missions against a table of expected recipes. Each
 * recipe is tried with twelve seeds, since counts, arrival times and items are drawn at random and
 * the table fixes just their ranges. One pass over the turnips counts parents, brothers at home
 * and early visitors; shared test helpers then compare the arriving turnips, the pets, the items
 * and the hats with the table. Covering another mission takes one more row, as the checks read
 * their limits from it, apart from a few that hold for the whole sample.
 */
#include "data/life_cast.hpp"
#include "data/life_data.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sprigel {
namespace {

using namespace sprigel::test;
using R = RelationshipType;
using C = CollectableItemType;

TEST(LifeSetUp, SampleOfMissionRecipes) {
  struct Recipe {
    int id;
    int parentsMin;
    // When false, a brother at home is still allowed but not required; the check below caps the
    // number at one either way.
    bool brotherAlways;
    bool earlyVisitor;
    // A window reads as first time, last time, fewest and most arrivals: {6, 12, 1, 2} accepts one
    // or two arrivals between times 6 and 12.
    std::vector<Window> turnips;
    // A row of zeros is an expectation too: {2, 21, 0, 0} states that no pet arrives in that span.
    std::vector<Window> pets;
    std::vector<ItemRule> items;
    std::size_t hats;
  };
  // An empty optional, used in item rules whose window fixes no item type.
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
  // No hat is unlocked in this game, so the hats expected below are simply the first ones of the
  // preference list.
  const GameData game;
  for (const Recipe& recipe : recipes) {
    for (std::int64_t seed = 1; seed <= 12; ++seed) {
      SCOPED_TRACE("mission " + std::to_string(recipe.id) + ", seed " + std::to_string(seed));
      const auto life = NewLife(game, recipe.id, seed);
      // The landscape goes round in threes by mission number: mission 3 gives 2 % 3 = 2, mission 4
      // gives 3 % 3 = 0, mission 24 gives 23 % 3 = 2.
      EXPECT_EQ(life->scenarioType, (recipe.id - 1) % 3);
      int parents = 0;
      int brothersAtHome = 0;
      int visitors = 0;
      for (const ZevovaData* turnip : Turnips(*life)) {
        if (turnip->relationshipType == R::Parent) ++parents;
        // Time 0 marks a turnip present from the start. A brother who comes as the early visitor
        // has a later time and is counted as a visitor instead, so the two counts do not overlap.
        if (turnip->relationshipType == R::Brother && turnip->timeActivation == 0) {
          ++brothersAtHome;
          EXPECT_EQ(turnip->posX, 5.5F);
        }
        // The earliest wave in the table opens at 2, so the limit of 1.8 keeps wave arrivals out
        // of this count.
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
      // Exact in both directions: one visitor where the recipe has the flag, and none where it
      // does not, as for mission 24.
      EXPECT_EQ(visitors, recipe.earlyVisitor ? 1 : 0);
      ExpectWaves(WaveTurnips(*life), recipe.turnips);
      ExpectWaves(Pets(*life), recipe.pets);
      ExpectItems(*life, recipe.items);
      EXPECT_EQ(HatsWorn(*life), FirstPreferred(recipe.hats));
    }
  }
}

// What every life of every recipe shares, over a few seeds each.
}  // namespace
}  // namespace sprigel
