// The life recipe of each mission: its family, the turnip and pet waves, the items and the hats.

#include "data/life_data.hpp"

#include <array>
#include <optional>
#include <vector>

namespace sprigel {

namespace {

// Both pairs go straight to Range: `from` and `to` are the arrival time in years, `age0` and
// `age1` the age the newcomer is created with. A pet wave reads only the first pair, since
// CreatePet draws its own age from 0 to 4.
struct Window {
  float from;
  float to;
  float age0;
  float age1;
};

// The arrival windows of the waves W1 to W7 and the ages of their turnips; pets use the same windows.
constexpr std::array<Window, 7> kWaves = {{
    {2, 4, 0.5F, 11},
    {4, 6, 2, 11},
    {6, 12, 8, 22},
    {12, 21, 14, 35},
    {21, 40, 5, 55},
    {40, 60, 5, 65},
    {60, 80, 5, 85},
}};

// A number of characters from `lo` to `hi`, both included; 0 and 0 is none.
struct Count {
  int lo = 0;
  int hi = 0;
};

// Carries its window by value, not as an index, so that a recipe can use one outside kWaves, such
// as 60 to 110 years with the ages of W7.
struct TurnipWave {
  Window window;
  Count count;
};

// `wave` indexes kWaves without a check in CreateMission, so it must stay within 0 to 6. An index
// may be skipped or repeated; each entry is a wave of its own.
struct PetWave {
  int wave;  // 0 for W1
  Count count;
};

// The window gives the item's activation time. Windows may touch or overlap, because item times
// are not checked against each other or against arrivals.
struct Item {
  std::optional<CollectableItemType> type;  // nothing: a random kind
  float from;
  float to;
};

// BuildRecipes fills the members by position, so their order here is part of every entry below.
// `hats` is an upper limit: fewer are given when hats or suitable turnips run out.
struct Recipe {
  LifeData::FamilyKind family = LifeData::FamilyKind::Standard;
  std::vector<TurnipWave> turnips;
  std::vector<PetWave> pets;
  std::vector<Item> items;
  int hats = 2;
};

constexpr Count One{1, 1};
constexpr Count None{0, 0};

using C = CollectableItemType;
// Holds no value, which makes CreateMission call AddRandomObject; the kind is then drawn for each
// new life, not once when the table is built.
constexpr std::optional<CollectableItemType> kRandom;

// Turnip counts of W1 to W7 in the standard windows.
std::vector<TurnipWave> Turnips(const std::array<Count, 7>& counts) {
  std::vector<TurnipWave> waves;
  for (std::size_t i = 0; i < counts.size(); ++i) {
    // A count of None leaves no entry at all, so {One, One, oneTwo, {3, 3}, {3, 3}, None, None}
    // yields five waves and the last arrivals fall in 21 to 40 years.
    if (counts[i].hi > 0) waves.push_back({kWaves[i], counts[i]});
  }
  return waves;
}

// W1 and W2 one turnip each, then `rest` in each of W3 to W7.
std::vector<TurnipWave> OneOneThen(Count rest) {
  return Turnips({One, One, rest, rest, rest, rest, rest});
}

// The same pet count in the windows W1 to W(last).
std::vector<PetWave> PetsUpTo(int last, Count count = One) {
  std::vector<PetWave> pets;
  // `last` counts windows while the stored index starts at 0: PetsUpTo(5) stores 0 to 4 and ends
  // with the 21 to 40 window. More than 7 would run past kWaves.
  for (int wave = 0; wave < last; ++wave) pets.push_back({wave, count});
  return pets;
}

// Random items at 12-20, 21-40 and 41-80 years.
std::vector<Item> ThreeRandomItems() {
  return {{kRandom, 12, 20}, {kRandom, 21, 40}, {kRandom, 41, 80}};
}

// Element i is the recipe of mission i + 1. An element left unassigned would still be a usable
// life: the standard family, two hats and no waves or items. The order of rows within a recipe is
// also the order of its random draws, so moving one changes the life a given seed produces.
std::vector<Recipe> BuildRecipes() {
  using F = LifeData::FamilyKind;
  std::vector<Recipe> r(kMissionCount);
  const Count oneTwo{1, 2};

  // The one recipe with zero hats, for which the hat step is skipped, and the one with the fixed
  // family of two parents.
  r[0] = {F::BothParents,
          Turnips({One, One, {2, 2}, {3, 3}, {3, 3}, {3, 3}, {3, 3}}),
          {},
          {{C::Apple, 30, 40}, {C::Mushroom, 40, 60}},
          0};
  r[1] = {F::Standard,
          Turnips({One, One, {2, 2}, {3, 3}, {3, 3}, {3, 3}, {3, 3}}),
          {},
          {{C::Surprise, 10, 20}, {C::Apple, 50, 60}},
          2};
  // The pet rows skip index 1, so no pet arrives from 4 to 6 years; the rest add up to 1 + 1 + 2 +
  // 2 + 2 + 2 = 10 pets.
  r[2] = {F::Standard,
          Turnips({One, One, One, One, One, One, One}),
          {{0, One}, {2, One}, {3, {2, 2}}, {4, {2, 2}}, {5, {2, 2}}, {6, {2, 2}}},
          {{C::Surprise, 10, 20}, {C::Potion, 20, 30}, {C::Mushroom, 30, 40}, {C::Bottle, 60, 65}},
          2};
  // Six rows with the same index put six pets into the 21 to 40 window, each at a different time.
  r[3] = {F::Standard,
          Turnips({One, One, {2, 2}, {2, 2}, {2, 3}, {2, 2}, {2, 2}}),
          {{4, One}, {4, One}, {4, One}, {4, One}, {4, One}, {4, One}},
          {{kRandom, 12, 20}, {kRandom, 21, 40}, {C::Bottle, 50, 70}},
          3};
  r[4] = {F::Standard,
          OneOneThen(oneTwo),
          PetsUpTo(7),
          {{kRandom, 12, 20}, {kRandom, 21, 39}, {C::Bottle, 40, 70}},
          2};
  r[5] = {F::Standard, OneOneThen(oneTwo), PetsUpTo(7), ThreeRandomItems(), 3};
  {
    // None for W7 keeps the standard 60 to 80 wave out, because the row added next replaces it
    // with 4 or 5 turnips spread over 60 to 90 years at the same ages.
    std::vector<TurnipWave> turnips = Turnips({One, One, oneTwo, oneTwo, oneTwo, {2, 3}, None});
    turnips.push_back({{60, 90, kWaves[6].age0, kWaves[6].age1}, {4, 5}});
    r[6] = {F::WithBrother, std::move(turnips), PetsUpTo(7), ThreeRandomItems(), 2};
  }
  r[7] = {F::Standard,
          OneOneThen(oneTwo),
          PetsUpTo(7),
          {{kRandom, 12, 20}, {kRandom, 21, 40}, {C::Bottle, 50, 60}},
          2};
  r[8] = {F::Standard,
          OneOneThen(oneTwo),
          PetsUpTo(7),
          {{C::Mushroom, 2, 7},
           {C::Mushroom, 8, 20},
           {C::Surprise, 21, 40},
           {C::Apple, 41, 45},
           {C::Mushroom, 46, 55},
           {C::Surprise, 56, 65},
           {C::Apple, 66, 70},
           {C::Mushroom, 71, 80}},
          2};
  r[9] = {F::Standard,
          Turnips({One, One, oneTwo, {3, 3}, {3, 3}, None, None}),
          PetsUpTo(5),
          {{C::Mushroom, 5, 10},
           {C::Surprise, 11, 15},
           {C::Apple, 16, 18},
           {C::Apple, 19, 25},
           {C::Mushroom, 26, 26}},
          2};
  r[10] = {F::Standard, OneOneThen({2, 3}), PetsUpTo(7), ThreeRandomItems(), 2};
  r[11] = {F::Standard,
           Turnips({One, {2, 2}, {3, 3}, {3, 3}, One, One, None}),
           PetsUpTo(6),
           {{C::Bottle, 20, 30}, {C::Bottle, 31, 40}, {C::Bottle, 41, 50}},
           2};
  r[12] = {F::Standard, OneOneThen(oneTwo), PetsUpTo(7), ThreeRandomItems(), 3};
  r[13] = {F::Standard,
           Turnips({One, One, oneTwo, {3, 3}, {3, 3}, {3, 3}, {3, 3}}),
           PetsUpTo(7),
           {{kRandom, 12, 20}, {kRandom, 21, 40}},
           2};
  r[14] = {F::Standard,
           Turnips({One, One, oneTwo, oneTwo, {2, 2}, {2, 3}, {3, 3}}),
           PetsUpTo(7),
           {{C::Surprise, 3, 6},
            {C::Potion, 7, 12},
            {C::Mushroom, 13, 20},
            {C::Apple, 21, 30},
            {C::Apple, 31, 40},
            {C::Surprise, 60, 70}},
           3};
  r[15] = {F::Standard, OneOneThen(oneTwo), PetsUpTo(7), ThreeRandomItems(), 2};
  r[16] = {F::Standard,
           Turnips({One, One, {2, 2}, {2, 3}, {2, 3}, {2, 3}, {2, 3}}),
           PetsUpTo(7),
           {{kRandom, 5, 10}, {kRandom, 11, 20}, {kRandom, 31, 40}, {C::Potion, 21, 30}, {C::Apple, 41, 50}},
           2};
  r[17] = {F::WithBrother,
           Turnips({One, One, {2, 3}, {2, 4}, {2, 4}, {2, 4}, {2, 4}}),
           PetsUpTo(7),
           {{kRandom, 12, 20},
            {kRandom, 21, 30},
            {kRandom, 31, 40},
            {kRandom, 41, 50},
            {kRandom, 51, 60},
            {kRandom, 61, 70}},
           2};
  r[18] = {F::Standard, OneOneThen(oneTwo), PetsUpTo(7), ThreeRandomItems(), 2};
  r[19] = {F::Standard,
           OneOneThen(oneTwo),
           PetsUpTo(7),
           {{C::Surprise, 3, 6},
            {C::Surprise, 7, 12},
            {C::Surprise, 13, 20},
            {C::Surprise, 21, 30},
            {C::Surprise, 31, 40},
            {C::Potion, 41, 50},
            {kRandom, 51, 59},
            {C::Surprise, 60, 70}},
           2};
  r[20] = {F::Standard,
           Turnips({One, {2, 2}, {2, 2}, {3, 3}, {3, 3}, {3, 3}, {3, 3}}),
           {{0, {2, 3}}, {1, {2, 3}}, {5, One}, {6, One}},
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
           2};
  {
    // The first two windows bring 1 to 3 pets each and the loop adds one in each of the other
    // five, so this life gets 7 to 11 pets.
    std::vector<PetWave> pets = {{0, {1, 3}}, {1, {1, 3}}};
    for (int wave = 2; wave < 7; ++wave) pets.push_back({wave, One});
    r[21] = {F::Standard,
             OneOneThen(oneTwo),
             std::move(pets),
             {{kRandom, 5, 10},
              {kRandom, 11, 20},
              {kRandom, 21, 30},
              {kRandom, 31, 40},
              {kRandom, 45, 55},
              {kRandom, 61, 80}},
             2};
  }
  {
    std::vector<TurnipWave> turnips = Turnips({One, One, oneTwo, {2, 3}, {3, 3}, {3, 3}, None});
    // Stands in for the W7 wave left out above: 6 or 7 turnips over 60 to 110 years, still aged 5
    // to 85 on creation.
    turnips.push_back({{60, 110, kWaves[6].age0, kWaves[6].age1}, {6, 7}});
    r[22] = {F::Standard,
             std::move(turnips),
             {{0, {1, 3}}, {1, {1, 2}}, {2, {1, 3}}, {6, One}},
             {{kRandom, 2, 4},
              {kRandom, 6, 10},
              {kRandom, 11, 14},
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
              {kRandom, 66, 70}},
             2};
  }
  r[23] = {F::WithBrotherNoVisitor,
           OneOneThen(oneTwo),
           PetsUpTo(7),
           {{kRandom, 3, 6},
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
            {kRandom, 70, 80},
            {kRandom, 80, 90}},
           2};
  // Seven strangers arrive in the waves, so the four hats have at most seven possible wearers; the
  // family and the early visitor come too soon to qualify.
  r[24] = {F::Standard, OneOneThen(One), PetsUpTo(7), ThreeRandomItems(), 4};
  return r;
}

// The table is built on the first call and kept until the program ends, so references into it stay
// valid.
const std::vector<Recipe>& Recipes() {
  static const std::vector<Recipe> recipes = BuildRecipes();
  return recipes;
}

// The wave arguments of a count: equal ends for a fixed count, otherwise the upper end is exclusive.
int MaxArgument(Count count) {
  // Bridges the inclusive Count and the exclusive upper end of WaveCount: {2, 3} passes 2 and 4,
  // which draws 2 or 3, while {3, 3} passes 3 and 3, which means exactly 3 and uses no draw.
  return count.lo == count.hi ? count.hi : count.hi + 1;
}

}  // namespace

// Appends to the character and item lists without emptying them, so it expects a new record. The
// backup is left to CreateLife, which takes it once the landscape and hazards are set too.
void LifeData::CreateMission(int id, const GameData& gameData) {
  // Keeps id - 1 inside the table, whoever the caller is.
  if (id < 1 || id > kMissionCount) {
    CreateFreeLife(gameData);
    return;
  }
  const Recipe& recipe = Recipes()[static_cast<std::size_t>(id - 1)];
  // Has to come before the family, which already takes names and, for the early visitor, an
  // arrival time.
  ResetNewLifeCreator(gameData);
  AddFamily(recipe.family);
  for (const TurnipWave& wave : recipe.turnips) {
    AddRandomZevovas(wave.window.from, wave.window.to, wave.window.age0, wave.window.age1, wave.count.lo,
                     MaxArgument(wave.count));
  }
  // Pets draw from the same record of used times as the turnips above, so no pet arrives at the
  // exact moment a turnip does.
  for (const PetWave& wave : recipe.pets) {
    const Window& window = kWaves[static_cast<std::size_t>(wave.wave)];
    AddRandomPets(window.from, window.to, wave.count.lo, MaxArgument(wave.count));
  }
  for (const Item& item : recipe.items) {
    if (item.type) {
      AddObject(*item.type, item.from, item.to);
    } else {
      AddRandomObject(item.from, item.to);
    }
  }
  // Hats come last because they are put on turnips already in the list.
  if (recipe.hats > 0) AddRandomHatsToData(recipe.hats, gameData);
}

}  // namespace sprigel
