/*
 * Checks what happens to those who already hold a relationship when another turnip reaches it. The
 * function under test gets the newcomer, a list of pointers and a random source. It changes the
 * rivals in place and returns one change for each rival that drew, with its index and reaction.
 * Fixed seeds keep the random outcomes the same from run to run.
 */
#include "simulation/relationship_rivals.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace sprigel {
namespace {

using RT = RelationshipType;

// All three bars start at 80, so a halved bar shows as 40 and an untouched one as 80.
ZevovaData Turnip(RT relation) {
  ZevovaData turnip;
  turnip.characterType = CharacterType::NpcTurnip;
  turnip.relationshipType = relation;
  turnip.canMove = true;
  turnip.belonging = turnip.intimacy = turnip.physicalContact = 80;
  return turnip;
}

TEST(RelationshipRivalsTest, ANewPartnerLeavesAnotherPartnerOneTimeInThreeAndAHalf) {
  RandomSource random(31);
  const auto newPartner = Turnip(RT::Partner);
  int kept = 0;
  const int trials = 14000;
  for (int n = 0; n < trials; ++n) {
    // Made anew in each trial, because the call may change the relationship and the bars of the
    // last one.
    auto rival = Turnip(RT::Partner);
    ZevovaData* rivals[] = {&rival};
    const auto changes = CheckOtherZevovaWithSameRelation(newPartner, rivals, random);
    ASSERT_EQ(changes.size(), 1u);
    if (rival.relationshipType == RT::Partner) {
      ++kept;
      EXPECT_EQ(changes[0].reaction, Reactions::Happy);
      EXPECT_FLOAT_EQ(rival.belonging, 80);
    } else {
      EXPECT_FLOAT_EQ(rival.belonging, 40);
      EXPECT_FLOAT_EQ(rival.physicalContact, 40);
    }
  }
  // 3/7 is about 0.429, or some 6000 partners kept in 14000 trials. The margin of 0.015 allows
  // about 210 either way.
  EXPECT_NEAR(kept / double(trials), 3.0 / 7, 0.015);
}

TEST(RelationshipRivalsTest, RivalsReactByWhatTheyBecame) {
  RandomSource random(5);
  const auto newBest = Turnip(RT::BestFriends);
  bool seen[3] = {false, false, false};
  for (int n = 0; n < 200; ++n) {
    auto rival = Turnip(RT::BestFriends);
    ZevovaData* rivals[] = {&rival};
    const auto change = CheckOtherZevovaWithSameRelation(newBest, rivals, random).at(0);
    switch (rival.relationshipType) {
      case RT::Friends:
        EXPECT_EQ(change.reaction, Reactions::Neutral);
        seen[0] = true;
        break;
      case RT::Known:
        EXPECT_EQ(change.reaction, Reactions::Sad);
        seen[1] = true;
        break;
      case RT::Enemies:
        EXPECT_EQ(change.reaction, Reactions::Anger);
        seen[2] = true;
        break;
      default:
        ADD_FAILURE() << ToString(rival.relationshipType);  // a best friend always loses the rung
    }
  }
  // Without this, a draw that gave the same outcome every time would pass.
  EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

TEST(RelationshipRivalsTest, OnlyMovingLivingHoldersOfTheSameRelationshipDraw) {
  RandomSource random(1);
  auto newRomance = Turnip(RT::Romantic);
  auto standing = Turnip(RT::Romantic);
  standing.canMove = false;
  auto dead = Turnip(RT::Romantic);
  dead.died = true;
  auto friendly = Turnip(RT::Friends);
  auto rival = Turnip(RT::Romantic);
  // The newcomer is in the list too and must not become its own rival. Of the others, one cannot
  // move, one is dead and one holds another relationship, which leaves the last.
  ZevovaData* all[] = {&newRomance, &standing, &dead, &friendly, &rival};
  const auto changes = CheckOtherZevovaWithSameRelation(newRomance, all, random);
  ASSERT_EQ(changes.size(), 1u);
  // The index is the place in the list passed in, not among those who drew, hence 4 and not 0.
  EXPECT_EQ(changes[0].index, 4u);
  EXPECT_EQ(standing.relationshipType, RT::Romantic);
  EXPECT_EQ(friendly.relationshipType, RT::Friends);
  // A friend or a known turnip has no rivals.
  EXPECT_TRUE(CheckOtherZevovaWithSameRelation(friendly, all, random).empty());
}

}  // namespace
}  // namespace sprigel
