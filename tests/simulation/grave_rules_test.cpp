/*
 * Pins down the rules around a grave, from drawing order and inscription to what its ghost and a
 * visit to it do. Most rules are plain functions called directly with small values. Two carry
 * state: GraveOrderCounter steps on with each Take, and the ghost check writes to both the dead
 * character and the life counters, so the order of those calls matters.
 */
#include "simulation/grave_rules.hpp"

#include "data/pet_data.hpp"
#include "data/zevova_data.hpp"

#include <gtest/gtest.h>

namespace sprigel {
namespace {

TEST(GraveRulesTest, StonesAreDrawnFrom2998DownTo1998ThenAgain) {
  GraveOrderCounter counter;
  std::vector<int> stones;
  // A round holds (2998 - 1998) / 2 + 1 = 501 stones, so index 500 is the last and 501 starts
  // over. Two further draws show that the step of 2 survives the restart.
  for (int n = 0; n < 503; ++n) stones.push_back(counter.Take().stone);
  EXPECT_EQ(stones[0], 2998);
  EXPECT_EQ(stones[1], 2996);
  EXPECT_EQ(stones[500], 1998);
  EXPECT_EQ(stones[501], 2998);
  EXPECT_EQ(stones[502], 2996);
  GraveOrderCounter fresh;
  const auto orders = fresh.Take();
  // The text lies one order above its stone at 2998, and the ghost shares the stone's order.
  EXPECT_EQ(orders.texts, 2999);
  EXPECT_EQ(orders.ghost, 2998);
}

TEST(GraveRulesTest, TheInscriptionNamesTheRelationOfTurnipsAndPets) {
  ZevovaData friendTurnip;
  friendTurnip.name = "Ana";
  friendTurnip.relationshipType = RelationshipType::Friends;
  friendTurnip.ageYears = 41.9f;
  const auto turnip = MakeInscription(friendTurnip);
  EXPECT_EQ(turnip.relationKey, "txtRolFriends");
  // The age is cut, not rounded: 41.9 gives 41.
  EXPECT_EQ(turnip.ageYears, 41);
  EXPECT_EQ(turnip.objectName, "Grave_Ana");

  PetData pet;
  pet.relationshipType = RelationshipTypePet::Known;
  EXPECT_EQ(MakeInscription(pet).relationKey, "txtRolPetKnown");

  ZevovaData player;
  player.characterType = CharacterType::Player;
  EXPECT_TRUE(MakeInscription(player).relationKey.empty());
}

TEST(GraveRulesTest, OnlyAnAnimatedTurnipDeathMovesTheGraveAUnitRight) {
  EXPECT_FLOAT_EQ(GraveOffsetX(true, false, false), 1);
  EXPECT_FLOAT_EQ(GraveOffsetX(true, false, true), 0);    // a pet
  EXPECT_FLOAT_EQ(GraveOffsetX(true, true, false), 0);    // the mole's victim
  EXPECT_FLOAT_EQ(GraveOffsetX(false, false, false), 0);  // restored from a save
}

TEST(GraveRulesTest, AGhostIsCountedOnScreenOnlyAndOncePerLife) {
  ZevovaData dead;
  LifeCounters counters;
  const Hats glasses = Hats::HAT_18_GhosturnipGlasses;
  // Refused calls must leave ghostCounted unset, or the fourth call could not succeed. The edge
  // itself is outside: 9.6 is refused, 9.5 counts.
  EXPECT_FALSE(TryCountGhost(dead, 0, -9.6f, 9.6f, Hats::NO_HAT, counters));
  EXPECT_FALSE(TryCountGhost(dead, 9.6f, -9.6f, 9.6f, glasses, counters));
  EXPECT_FALSE(TryCountGhost(dead, 12, -9.6f, 9.6f, glasses, counters));
  EXPECT_TRUE(TryCountGhost(dead, 9.5f, -9.6f, 9.6f, glasses, counters));
  // Glasses off and on again: still once.
  EXPECT_FALSE(TryCountGhost(dead, 0, -9.6f, 9.6f, Hats::NO_HAT, counters));
  EXPECT_FALSE(TryCountGhost(dead, 0, -9.6f, 9.6f, glasses, counters));
  EXPECT_EQ(counters.totalSpotedGoshts, 1);
  EXPECT_TRUE(dead.ghostCounted);
}

TEST(GraveRulesTest, CloseGravesCostTheBarsByRelationAndChoice) {
  const struct {
    RelationshipType relation;
    CounterReaction choice;
    float loss;
  } turnips[] = {
      {RelationshipType::Enemies, CounterReaction::Anger, 0},
      {RelationshipType::Strangers, CounterReaction::Anger, 0},
      {RelationshipType::Known, CounterReaction::Anger, 10},
      {RelationshipType::Friends, CounterReaction::Indiference, 10},
      {RelationshipType::Partner, CounterReaction::Cry, 7.5f},
      {RelationshipType::Parent, CounterReaction::Anger, 30},
      {RelationshipType::BestFriends, CounterReaction::Indiference, 15},
  };
  for (const auto& c : turnips) {
    ZevovaData dead;
    dead.relationshipType = c.relation;
    EXPECT_FLOAT_EQ(GraveLoss(dead, c.choice), c.loss) << ToString(c.relation);
    // A grave is close exactly when it costs something, so a close relation with a free choice
    // would break this pairing.
    EXPECT_EQ(IsCloseGrave(dead), c.loss > 0) << ToString(c.relation);
  }
  const struct {
    RelationshipTypePet relation;
    float loss;
  } pets[] = {
      {RelationshipTypePet::Strangers, 0}, {RelationshipTypePet::Known, 10}, {RelationshipTypePet::Pet, 25}};
  for (const auto& c : pets) {
    PetData dead;
    dead.relationshipType = c.relation;
    EXPECT_FLOAT_EQ(GraveLoss(dead, CounterReaction::Anger), c.loss);
  }
}

TEST(GraveRulesTest, TheFirstUnvisitedGraveAheadWithinReachIsVisited) {
  const GraveSpot graves[] = {{-1, false}, {0.5f, true}, {1.8f, false}, {1.0f, false}};
  // List order decides, not distance: the grave at -1 is behind, the next is visited, and 1.8
  // comes before the nearer 1.0. From -0.5 it lies 2.3 away, so index 3 wins.
  EXPECT_EQ(GraveToVisit(graves, 0, Hats::NO_HAT, false), 2u);
  EXPECT_EQ(GraveToVisit(graves, -0.5f, Hats::NO_HAT, false), 3u);  // the one at 1.8 is out of reach
  // The zombie hat and the last argument each prevent a visit by themselves, since the same
  // position gave index 2 above.
  EXPECT_FALSE(GraveToVisit(graves, 0, Hats::HAT_05_Zombie, false));
  EXPECT_FALSE(GraveToVisit(graves, 0, Hats::NO_HAT, true));
  const GraveSpot visited[] = {{1, true}};
  EXPECT_FALSE(GraveToVisit(visited, 0, Hats::NO_HAT, false));
}

}  // namespace
}  // namespace sprigel
