/*
 * Checks which gesture follows from the ages, relationship, mood and kind of interaction, and how
 * the two characters then come together. Whole five by five tables cover the turnips, and single
 * calls cover the cells where one relationship or mood departs from them. Pets have an overload of
 * GetInteraction that needs neither age nor mood. ApplyCrown works on a gesture already chosen,
 * and InteractionDistance turns a gesture into the stopping distance, the kind of value
 * PlayerApproaches compares with the gap.
 */
#include "simulation/interaction_choice.hpp"

#include "life_fixture.hpp"

#include "data/constants.hpp"

#include <gtest/gtest.h>

namespace sprigel {
namespace {

using I = Interactions;
using RT = RelationshipType;
using testing::LifeFixture;

// The gesture of each row (player's age) and column (other's age) of a table, for one relationship.
using Table = I[5][5];

// Walks all 25 age pairs by casting 0 to 4 to Age, so the tables hold only while the enum keeps
// its order from youngest to oldest. A mismatch does not stop the loop; the message names the cell
// by P and O.
void ExpectTable(InteractionType kind, RT relation, Mood mood, const Table& expected) {
  for (int p = 0; p < 5; ++p) {
    for (int o = 0; o < 5; ++o) {
      EXPECT_EQ(GetInteraction(static_cast<Age>(p), static_cast<Age>(o), relation, mood, kind),
                expected[p][o])
          << ToString(kind) << " " << ToString(relation) << " P=" << p << " O=" << o;
    }
  }
}

TEST(InteractionChoiceTest, PhysicalContactByAgesAndRelationship) {
  // The table is not symmetric, because the player's age picks the row. A child walks hand in hand
  // with an adult, but an adult caresses a child's head. The back caress needs a senior other and
  // a player who is at least an adult.
  const Table stranger = {
      {I::PC_HUG, I::PC_HUG, I::PC_HUG, I::PC_HUG, I::PC_HUG},
      {I::PC_HUG, I::PC_HUG, I::PC_WalkingHandInHand, I::PC_WalkingHandInHand, I::PC_WalkingHandInHand},
      {I::PC_HeadCaress, I::PC_HeadCaress, I::PC_ShoulderPat, I::PC_ShoulderPat, I::PC_ShoulderPat},
      {I::PC_HeadCaress, I::PC_HeadCaress, I::PC_ShoulderPat, I::PC_ShoulderPat, I::PC_BackCaress},
      {I::PC_HeadCaress, I::PC_HeadCaress, I::PC_ShoulderPat, I::PC_ShoulderPat, I::PC_BackCaress},
  };
  ExpectTable(InteractionType::PhysicalContact, RT::Strangers, Mood::Neutral, stranger);
  // The relationship only decides the older rows' teen-and-up columns.
  const struct {
    // Expected gestures between two adults. Enemies get the shoulder pat that strangers get, so
    // they have no gesture of their own here.
    RT relation;
    I gesture;
  } byRelation[] = {{RT::Parent, I::PC_HUG},
                    {RT::Brother, I::PC_HUG},
                    {RT::Son, I::PC_HUG},
                    {RT::Friends, I::PC_WalkingHandInHand},
                    {RT::BestFriends, I::PC_WalkingHandInHand},
                    {RT::Romantic, I::PC_Kiss},
                    {RT::Partner, I::PC_Kiss},
                    {RT::Enemies, I::PC_ShoulderPat}};
  for (const auto& c : byRelation) {
    EXPECT_EQ(
        GetInteraction(Age::Adult, Age::Adult, c.relation, Mood::Neutral, InteractionType::PhysicalContact),
        c.gesture)
        << ToString(c.relation);
    // Toward a child the relationship no longer matters: even a partner or an enemy in this list
    // gives the head caress.
    EXPECT_EQ(GetInteraction(Age::Teenager, Age::Child, c.relation, Mood::Neutral,
                             InteractionType::PhysicalContact),
              I::PC_HeadCaress);
  }
  // Known falls back to the strangers' table, here its last row and column.
  EXPECT_EQ(
      GetInteraction(Age::Senior, Age::Senior, RT::Known, Mood::Neutral, InteractionType::PhysicalContact),
      I::PC_BackCaress);
}

TEST(InteractionChoiceTest, IntimacyByAgesRelationshipAndMood) {
  const Table stranger = {
      {I::I_Cry, I::I_Cry, I::I_Cry, I::I_Cry, I::I_Cry},
      {I::I_PeekABoo, I::I_Play, I::I_Play, I::I_Play, I::I_Play},
      {I::I_PeekABoo, I::I_Play, I::I_Chat, I::I_Chat, I::I_Chat},
      {I::I_PeekABoo, I::I_Play, I::I_Chat, I::I_Chat, I::I_Chat},
      {I::I_PeekABoo, I::I_Play, I::I_Chat, I::I_Chat, I::I_Chat},
  };
  ExpectTable(InteractionType::Intimacy, RT::Strangers, Mood::Neutral, stranger);
  // Only the lower right three by three block differs from the strangers' table. There a sad
  // player seeks relief, except that an adult or senior still jokes with a teenager.
  const Table friendSad = {
      {I::I_Cry, I::I_Cry, I::I_Cry, I::I_Cry, I::I_Cry},
      {I::I_PeekABoo, I::I_Play, I::I_Play, I::I_Play, I::I_Play},
      {I::I_PeekABoo, I::I_Play, I::I_Relief, I::I_Relief, I::I_Relief},
      {I::I_PeekABoo, I::I_Play, I::I_Joke, I::I_Relief, I::I_Relief},
      {I::I_PeekABoo, I::I_Play, I::I_Joke, I::I_Relief, I::I_Relief},
  };
  ExpectTable(InteractionType::Intimacy, RT::Friends, Mood::Sad, friendSad);
  // (c) jokes with friends who are not sad; (d) jokes with family too, (c) does not.
  EXPECT_EQ(GetInteraction(Age::Adult, Age::Adult, RT::BestFriends, Mood::Happy, InteractionType::Intimacy),
            I::I_Joke);
  // The son's age decides between these two calls: the adult jokes with a teenage son but only
  // chats with a grown one.
  EXPECT_EQ(GetInteraction(Age::Adult, Age::Teenager, RT::Son, Mood::Neutral, InteractionType::Intimacy),
            I::I_Joke);
  EXPECT_EQ(GetInteraction(Age::Adult, Age::Adult, RT::Son, Mood::Neutral, InteractionType::Intimacy),
            I::I_Chat);
}

TEST(InteractionChoiceTest, BelongingByAgesAndRelationship) {
  const Table stranger = {
      {I::B_HandSalute, I::B_HandSalute, I::B_HandSalute, I::B_HandSalute, I::B_HandSalute},
      {I::B_HandSalute, I::B_HandSalute, I::B_HandSalute, I::B_HandSalute, I::B_HandSalute},
      {I::B_HandSalute, I::B_HandSalute, I::B_HandSalute, I::B_HandSalute, I::B_HandSalute},
      {I::B_HandSalute, I::B_HandSalute, I::B_HandSalute, I::B_HandSalute, I::B_HandSalute},
      {I::B_HandSalute, I::B_HandSalute, I::B_HandSalute, I::B_HandSalute, I::B_HandSalute},
  };
  ExpectTable(InteractionType::Belonging, RT::Strangers, Mood::Neutral, stranger);
  // Age limits the high five on both sides. A teenager gives it to everyone below senior, an adult
  // leaves out the youngest as well, and a senior player only salutes. The child's jump ignores
  // the other's age.
  const Table friends = {
      {I::B_HandSalute, I::B_HandSalute, I::B_HandSalute, I::B_HandSalute, I::B_HandSalute},
      {I::B_JumpArmsUp, I::B_JumpArmsUp, I::B_JumpArmsUp, I::B_JumpArmsUp, I::B_JumpArmsUp},
      {I::B_HighFive, I::B_HighFive, I::B_HighFive, I::B_HighFive, I::B_HandSalute},
      {I::B_HandSalute, I::B_HighFive, I::B_HighFive, I::B_HighFive, I::B_HandSalute},
      {I::B_HandSalute, I::B_HandSalute, I::B_HandSalute, I::B_HandSalute, I::B_HandSalute},
  };
  ExpectTable(InteractionType::Belonging, RT::Friends, Mood::Neutral, friends);
  // Family: the child jumps, the adult high-fives, the teenager only salutes.
  EXPECT_EQ(GetInteraction(Age::Child, Age::Adult, RT::Parent, Mood::Neutral, InteractionType::Belonging),
            I::B_JumpArmsUp);
  EXPECT_EQ(GetInteraction(Age::Adult, Age::Child, RT::Son, Mood::Neutral, InteractionType::Belonging),
            I::B_HighFive);
  // The same teenager would high-five an adult friend, so this salute comes from the family tie
  // and not from the ages.
  EXPECT_EQ(GetInteraction(Age::Teenager, Age::Adult, RT::Parent, Mood::Neutral, InteractionType::Belonging),
            I::B_HandSalute);
  // A kind that has no gesture gives None instead of falling back to a salute or chat.
  EXPECT_EQ(
      GetInteraction(Age::Adult, Age::Adult, RT::Friends, Mood::Neutral, InteractionType::RockPaperScissor),
      I::None);
}

TEST(InteractionChoiceTest, PetsGetTheirOwnGestures) {
  // The middle rung is the exception: Known walks hand in hand, while both Strangers and Pet get
  // the head caress.
  EXPECT_EQ(GetInteraction(RelationshipTypePet::Known, InteractionType::PhysicalContact),
            I::PC_WalkingHandInHand);
  EXPECT_EQ(GetInteraction(RelationshipTypePet::Strangers, InteractionType::PhysicalContact),
            I::PC_HeadCaress);
  EXPECT_EQ(GetInteraction(RelationshipTypePet::Pet, InteractionType::PhysicalContact), I::PC_HeadCaress);
  EXPECT_EQ(GetInteraction(RelationshipTypePet::Pet, InteractionType::Intimacy), I::O_WHISTLE);
  EXPECT_EQ(GetInteraction(RelationshipTypePet::Known, InteractionType::Belonging), I::I_Chat);
  EXPECT_EQ(GetInteraction(RelationshipTypePet::Known, InteractionType::RockPaperScissor), I::None);
}

TEST(InteractionChoiceTest, TheCrownWalksHandInHandWithASiblingOfTheSameAgeGroup) {
  LifeFixture f;
  f.player.hat = Hats::HAT_50_Crown;
  const struct {
    // Both must be adults or both minors of at least 12. So 14 and 16 pass, 17 and 19 fall on
    // either side of adulthood, and 11 fails although 13 is old enough.
    float playerAge, brotherAge;
    RT relation;
    Hats hat;
    I expected;
  } cases[] = {
      {30, 25, RT::Brother, Hats::HAT_50_Crown, I::PC_WalkingHandInHand},
      {14, 16, RT::Brother, Hats::HAT_50_Crown, I::PC_WalkingHandInHand},
      {17, 19, RT::Brother, Hats::HAT_50_Crown, I::PC_HUG},  // one adult, one minor
      {11, 13, RT::Brother, Hats::HAT_50_Crown, I::PC_HUG},  // under 12
      {30, 25, RT::Parent, Hats::HAT_50_Crown, I::PC_HUG},
      {30, 25, RT::Brother, Hats::NO_HAT, I::PC_HUG},
  };
  for (const auto& c : cases) {
    f.player.ageYears = c.playerAge;
    f.player.hat = c.hat;
    auto brother = f.Npc(c.relation);
    brother.ageYears = c.brotherAge;
    EXPECT_EQ(ApplyCrown(I::PC_HUG, f.player, brother), c.expected) << c.playerAge << " " << c.brotherAge;
  }
  // The last row took the crown off. It is put back so that the kiss below stays a kiss because of
  // the gesture, not because the hat is missing.
  f.player.ageYears = 30;
  f.player.hat = Hats::HAT_50_Crown;
  EXPECT_EQ(ApplyCrown(I::PC_Kiss, f.player, f.Npc(RT::Brother)), I::PC_Kiss);
}

TEST(InteractionChoiceTest, StopDistancesAndWhoWalksUp) {
  // Several gestures share one distance, so changing a constant moves each gesture in its group.
  // Naming the constants here keeps the test valid when their values are tuned.
  const struct {
    I gesture;
    float distance;
  } cases[] = {{I::PC_HUG, Constants::INTERACTION_HUG_DISTANCE},
               {I::PC_WalkingHandInHand, Constants::INTERACTION_WALK_HAND_IN_HAND_DISTANCE},
               {I::PC_HeadCaress, Constants::INTERACTION_CARESS_DISTANCE},
               {I::PC_ShoulderPat, Constants::INTERACTION_SLAP_DISTANCE},
               {I::PC_BackCaress, Constants::INTERACTION_SLAP_DISTANCE},
               {I::PC_Kiss, Constants::INTERACTION_KISS_DISTANCE},
               {I::B_JumpArmsUp, Constants::INTERACTION_HI_FRIEND_DISTANCE},
               {I::B_HighFive, Constants::INTERACTION_HI_FRIEND_DISTANCE},
               {I::B_Woo, Constants::INTERACTION_HI_FRIEND_DISTANCE},
               {I::I_Chat, Constants::INTERACTION_NORMAL_DISTANCE},
               {I::O_WHISTLE, Constants::INTERACTION_NORMAL_DISTANCE}};
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(InteractionDistance(c.gesture), c.distance) << ToString(c.gesture);
  // The arguments are the player's x, the other's x and the stopping distance. A gap of 3 is more
  // than 1.4, so the player walks; the comparison is strict, so a gap of exactly 1.4 leaves it to
  // the other.
  EXPECT_TRUE(PlayerApproaches(0, 3, 1.4f));
  EXPECT_FALSE(PlayerApproaches(0, 1.4f, 1.4f));  // at the distance: the other walks up
  EXPECT_FALSE(PlayerApproaches(0, -2, 1.4f));    // behind the player
}

}  // namespace
}  // namespace sprigel
