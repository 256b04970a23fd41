/*
 * Checks the rules that decide which characters are on stage, which can be selected and how they
 * are layered. The functions work on plain lists and mostly answer with indices into them, so the
 * expected values refer to positions in the tables. ActivateDue also changes its records, and
 * SpriteOrderCounter keeps its own count, so repeated calls on those two give different results.
 */
#include "simulation/population.hpp"

#include "data/collectable_item_data.hpp"
#include "data/pet_data.hpp"
#include "data/zevova_data.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace sprigel {
namespace {

// Record 0 has already joined; 1, 2 and 4 wait for times 2, 5 and 9; 3 and 5 are dead. Records 2
// and 5 are pets, so both kinds take each path.
std::vector<std::unique_ptr<CharacterData>> Planned() {
  std::vector<std::unique_ptr<CharacterData>> list;
  const struct {
    float activation;
    bool active, died, pet;
  } rows[] = {{0, true, false, false}, {2, false, false, false}, {5, false, false, true},
              {1, true, true, false},  {9, false, false, false}, {0.5f, true, true, true}};
  for (const auto& r : rows) {
    // The first arm is converted to the base pointer explicitly, because unique pointers to two
    // sibling types have no common type for the conditional.
    std::unique_ptr<CharacterData> record =
        r.pet ? std::unique_ptr<CharacterData>(std::make_unique<PetData>()) : std::make_unique<ZevovaData>();
    record->timeActivation = r.activation;
    record->active = r.active;
    record->died = r.died;
    list.push_back(std::move(record));
  }
  return list;
}

TEST(PopulationTest, RecordsJoinWhenTheirTimeHasComeAndOnlyOnce) {
  auto list = Planned();
  std::vector<CharacterData*> joined;
  auto add = [&](CharacterData& record) { joined.push_back(&record); };
  EXPECT_EQ(ActivateDue(list, 1.9f, add), 0u);
  // A record due at exactly 5 joins at 5. Joining marks it active, which is why the repeated call
  // below finds none.
  EXPECT_EQ(ActivateDue(list, 5, add), 2u);  // the records due at 2 and 5, in list order
  ASSERT_EQ(joined.size(), 2u);
  EXPECT_EQ(joined[0], list[1].get());
  EXPECT_EQ(joined[1], list[2].get());
  EXPECT_EQ(ActivateDue(list, 5, add), 0u);
  EXPECT_TRUE(list[2]->active);
  EXPECT_FALSE(list[4]->active);
}

// The plan keeps list order and skips records 2 and 4, which are still waiting to join.
TEST(PopulationTest, AResumedLifeBringsBackActiveRecordsAndTheDeadAsGraves) {
  auto list = Planned();
  list[1]->active = true;  // joined before the save
  const auto plan = PlanResume(list);
  ASSERT_EQ(plan.size(), 4u);
  EXPECT_EQ(plan[0].index, 0u);
  EXPECT_FALSE(plan[0].asGrave);
  EXPECT_EQ(plan[1].index, 1u);
  EXPECT_EQ(plan[2].index, 3u);
  EXPECT_TRUE(plan[2].asGrave);
  EXPECT_EQ(plan[3].index, 5u);
  EXPECT_TRUE(plan[3].asGrave);

  std::vector<CollectableItemData> items(3);
  items[0].active = true;
  items[1].active = true;
  items[1].consumed = true;
  // Item 1 is active but consumed and item 2 was never activated, so only item 0 returns.
  EXPECT_EQ(PlanResumeItems(items), std::vector<std::size_t>{0});
}

// The reference position itself is excluded, so stepping right from 1 does not find the character
// at 1 again. When no eligible one is left on that side, the search goes on from the opposite end
// of the limits.
TEST(PopulationTest, SelectionFindsTheNearestNeighbourAndWrapsAround) {
  const SelectionLimits limits{-8.6f, 8.6f};
  //                                      0       1            2               3            4
  const SelectionCandidate c[] = {
      {-4, false, false}, {1, false, false}, {3, true, false}, {6, false, false}, {9, false, false}};
  const struct {
    bool right;
    float reference;
    std::optional<std::size_t> expected;
  } cases[] = {
      {true, 0, 1},    // nearest on the right
      {true, 1, 3},    // the reacting one is skipped
      {true, 6, 0},    // past the rightmost eligible: wraps to the leftmost
      {false, 0, 0},   // nearest on the left
      {false, -4, 3},  // past the leftmost: wraps to the rightmost (9 is off limits)
      {false, 6, 1},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(GetFirstZevovaInRange(c, k.right, k.reference, limits), k.expected)
        << (k.right ? "right of " : "left of ") << k.reference;
  }
  const SelectionCandidate dead[] = {{1, false, true}, {2, true, false}};
  // One candidate is dead and the other is reacting, so even wrapping around finds nothing.
  EXPECT_FALSE(GetFirstZevovaInRange(dead, true, 0, limits));
  EXPECT_FALSE(GetLastZevovaInRange({}, true, limits));
}

// From 1000 to 0 in steps of 5 there are 201 values, so index 200 is 0 and index 201 starts over.
TEST(PopulationTest, SpriteOrdersCountDownByFiveAndWrapAfterZero) {
  SpriteOrderCounter counter;
  std::vector<int> orders;
  for (int n = 0; n < 203; ++n) orders.push_back(counter.Take());
  EXPECT_EQ(orders[0], 1000);
  EXPECT_EQ(orders[1], 995);
  EXPECT_EQ(orders[200], 0);
  EXPECT_EQ(orders[201], 1000);
  EXPECT_EQ(orders[202], 995);
}

TEST(PopulationTest, TheSelectedCharacterSwapsItsOrderWithTheOneOnTop) {
  const int orders[] = {990, 1000, 985};
  // The second argument is the selected character's current order. The holder of 1000, at index 1,
  // receives 985 in exchange.
  const auto swap = SetZevovaOnTop(orders, 985);
  EXPECT_TRUE(swap.changed);
  EXPECT_EQ(swap.displaced, 1u);
  EXPECT_EQ(swap.displacedOrder, 985);
  EXPECT_FALSE(SetZevovaOnTop(orders, 1000).changed);
  const int none[] = {990, 985};
  const auto alone = SetZevovaOnTop(none, 985);
  // Nobody holds 1000 here, so the selected one still moves up but no one has to take its old
  // order.
  EXPECT_TRUE(alone.changed);
  EXPECT_FALSE(alone.displaced);
}

// Only indices 0 and 4 qualify: 1 is not born, 2 is dead and 3 stands exactly on the right edge,
// which counts as outside.
TEST(PopulationTest, TheRandomCharacterOnScreenIsBornAliveAndInside) {
  const ScreenCandidate c[] = {
      {0, true, false}, {1, false, false}, {2, true, true}, {9.6f, true, false}, {-3, true, false}};
  int first = 0;
  for (int n = 0; n < 600; ++n) {
    const auto pick = GetRandomCharacterInScreen(c, -9.6f, 9.6f);
    ASSERT_TRUE(pick);
    ASSERT_TRUE(*pick == 0 || *pick == 4) << *pick;
    if (*pick == 0) ++first;
  }
  // The in-house pick favours the first of the list two to one.
  EXPECT_NEAR(first, 400, 60);
  const ScreenCandidate one[] = {{0, true, false}};
  EXPECT_EQ(GetRandomCharacterInScreen(one, -9.6f, 9.6f), 0u);
  EXPECT_FALSE(GetRandomCharacterInScreen({}, -9.6f, 9.6f));
}

}  // namespace
}  // namespace sprigel
