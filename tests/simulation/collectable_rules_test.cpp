/*
 * Checks which items the player reaches and what picking one up does to a running interaction, to
 * the menu and to the sound chosen.
 */
#include "simulation/collectable_rules.hpp"

#include "life_fixture.hpp"

#include <gtest/gtest.h>

namespace sprigel {
namespace {

using testing::LifeFixture;

TEST(CollectableRulesTest, ThePlayerReachesItemsAUnitAheadThatAreNotUsedYet) {
  // With the player at 0, the reach runs from just above 0 up to and including 1. So 0.5 and 1.0
  // count, while 1.01 is too far, 0.2 is already used, and -0.1 and 0 are not ahead.
  const ItemSpot items[] = {{0.5f, false}, {1.0f, false},  {1.01f, false},
                            {0.2f, true},  {-0.1f, false}, {0, false}};
  EXPECT_EQ(ItemsReached(items, 0), (std::vector<std::size_t>{0, 1}));
  EXPECT_TRUE(ItemsReached({}, 0).empty());
}

TEST(CollectableRulesTest, PickingUpStopsTheInteractionAndShowsTheMessage) {
  LifeFixture f;
  auto npcData = f.Npc(RelationshipType::Known);
  TurnipLife npc(npcData, false);
  InteractionFlow flow;
  // An interaction has to be under way first, or the check that the pick-up stops it would prove
  // nothing.
  flow.PrepareInteraction({&npc, nullptr}, InteractionType::Belonging, 0, 3, f.ctx);
  CollectableItemData item;
  item.itemType = CollectableItemType::Mushroom;
  EXPECT_EQ(CheckCollectable(item, flow, f.ctx), PickUpSound::Bad);
  EXPECT_FALSE(flow.IsActiveInteractionOrCounterReaction());
  EXPECT_EQ(f.hud.itemMessages, std::vector<CollectableItemType>{CollectableItemType::Mushroom});
  EXPECT_FALSE(f.hud.counterReactionPanelHidden.empty());

  const struct {
    CollectableItemType type;
    PickUpSound sound;
  } sounds[] = {{CollectableItemType::Apple, PickUpSound::Good},
                {CollectableItemType::Potion, PickUpSound::Good},
                {CollectableItemType::Surprise, PickUpSound::Neutral},
                {CollectableItemType::Bottle, PickUpSound::Bad}};
  for (const auto& c : sounds) EXPECT_EQ(PickUpSoundOf(c.type), c.sound) << ToString(c.type);
}

}  // namespace
}  // namespace sprigel
