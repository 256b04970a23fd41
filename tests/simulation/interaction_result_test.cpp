/*
 * Checks the rules that turn a chance and a draw into a result, and a result into its effects.
 * ClassifyInteraction picks OK, Neutral or KO; ResolveInteraction works out the reaction, the bar
 * changes, the relationship points and what has to follow; ApplyInteractionBars then writes the
 * bar changes and the result flag into both characters' data. The steps are tested separately, so
 * most tests hand ResolveInteraction a result directly and need no draw.
 */
#include "simulation/interaction_result.hpp"

#include "life_fixture.hpp"

#include "data/constants.hpp"
#include "data/pet_data.hpp"
#include "lib/random.hpp"

#include <gtest/gtest.h>

namespace sprigel {
namespace {

using IR = InteractionResult;
using RT = RelationshipType;
using testing::LifeFixture;

// The neutral band reaches 5 to each side of the chance, with both limits tested by "less than or
// equal": at 50, a draw of 45 is OK, 46 and 55 are Neutral, and 56 is KO. The Mage hat turns the
// whole neutral band into successes but leaves failures as they are.
TEST(InteractionResultTest, AtFiftyDrawsUpTo45AreOkUpTo55NeutralAndAboveKo) {
  for (int draw = 0; draw <= 100; ++draw) {
    bool first = false;
    const IR expected = draw <= 45 ? IR::OK : draw <= 55 ? IR::Neutral : IR::KO;
    EXPECT_EQ(ClassifyInteraction(50, draw, first, Hats::NO_HAT), expected) << draw;
    const IR mage = draw <= 55 ? IR::OK : IR::KO;
    EXPECT_EQ(ClassifyInteraction(50, draw, first, Hats::HAT_30_Mage), mage) << draw;
  }
}

// At a chance of 110 the success limit is 105, above the highest draw, so nothing can fail. At 0
// the limit is −5, so even a draw of 0 is only Neutral, and failures begin at 6.
TEST(InteractionResultTest, SureSuccessNoChanceAndTheFirstInteraction) {
  bool first = false;
  for (int draw = 0; draw <= 100; ++draw)
    EXPECT_EQ(ClassifyInteraction(110, draw, first, Hats::NO_HAT), IR::OK);
  EXPECT_EQ(ClassifyInteraction(0, 0, first, Hats::NO_HAT), IR::Neutral);
  EXPECT_EQ(ClassifyInteraction(0, 5, first, Hats::NO_HAT), IR::Neutral);
  EXPECT_EQ(ClassifyInteraction(0, 6, first, Hats::NO_HAT), IR::KO);
  // The flag is passed by reference and overrides the draw once. The same chance and draw give OK
  // the first time and KO the second.
  first = true;
  EXPECT_EQ(ClassifyInteraction(0, 100, first, Hats::NO_HAT), IR::OK);
  EXPECT_FALSE(first);  // used up
  EXPECT_EQ(ClassifyInteraction(0, 100, first, Hats::NO_HAT), IR::KO);
}

// Both 0 and 100 are allowed draws. The count of zeros is needed because a range starting at 1
// would also pass the two bounds checks.
TEST(InteractionResultTest, TheDrawUsesTheInHouseRange) {
  Random::setSeed(12345);
  int low = 0;
  for (int n = 0; n < 2000; ++n) {
    const int draw = DrawInteraction();
    ASSERT_GE(draw, 0);
    ASSERT_LE(draw, 100);
    if (draw == 0) ++low;
  }
  EXPECT_GT(low, 0);
}

TEST(InteractionResultTest, ReactionsOfSuccessFailureAndNeutral) {
  LifeFixture f;
  PetData pet;
  pet.characterType = CharacterType::NpcPet;
  auto turnip = f.Npc(RT::Friends);
  const auto kind = InteractionType::PhysicalContact;
  // Keeps only the reaction, so each line below varies just the result, the partner, the kind or
  // the gesture.
  auto react = [&](IR result, const CharacterData& other, InteractionType k, Interactions gesture) {
    return ResolveInteraction(result, f.player, other, k, gesture, Season::Winter).reaction;
  };
  EXPECT_EQ(react(IR::OK, turnip, kind, Interactions::PC_WalkingHandInHand), Reactions::Walk);
  EXPECT_TRUE(
      ResolveInteraction(IR::OK, f.player, turnip, kind, Interactions::PC_WalkingHandInHand, Season::Winter)
          .walkInHand);
  EXPECT_EQ(react(IR::OK, turnip, kind, Interactions::PC_HUG), Reactions::Gratitude);
  // The value sits just under the limit of 20 to show that a low bar turns Gratitude into Happy.
  // The pet below has the same bar at 0 and still answers with Gratitude, so the rule does not
  // extend to it.
  turnip.physicalContact = 19.9f;
  EXPECT_EQ(react(IR::OK, turnip, kind, Interactions::PC_HUG), Reactions::Happy);  // a bar below 20
  pet.physicalContact = 0;
  EXPECT_EQ(react(IR::OK, pet, kind, Interactions::PC_HeadCaress), Reactions::Gratitude);
  EXPECT_EQ(react(IR::Neutral, turnip, kind, Interactions::PC_HUG), Reactions::Neutral);

  // A failure: Denial from a pet and from a turnip whose last interaction went well; else by kind.
  EXPECT_EQ(react(IR::KO, pet, kind, Interactions::PC_HeadCaress), Reactions::Denial);
  turnip.lastInteractionResult = true;
  EXPECT_EQ(react(IR::KO, turnip, InteractionType::Intimacy, Interactions::I_Chat), Reactions::Denial);
  // Without a good last interaction the kind decides: Afraid for physical contact, Sad for
  // intimacy and Anger for belonging.
  turnip.lastInteractionResult = false;
  EXPECT_EQ(react(IR::KO, turnip, InteractionType::PhysicalContact, Interactions::PC_HUG), Reactions::Afraid);
  EXPECT_EQ(react(IR::KO, turnip, InteractionType::Intimacy, Interactions::I_Chat), Reactions::Sad);
  EXPECT_EQ(react(IR::KO, turnip, InteractionType::Belonging, Interactions::B_HandSalute), Reactions::Anger);
}

// The multiplier scales a base change of 10, so an enemy's 4 on a failure means a loss of 40 where
// a known turnip's 1.5 means 15. The expected numbers are written out for turnips, so changing one
// of those multipliers means changing this table too.
TEST(InteractionResultTest, MultipliersFollowTheRelationshipOrRung) {
  LifeFixture f;
  const struct {
    RT relation;
    float ok, ko;
  } turnips[] = {{RT::Enemies, 1.5f, 4}, {RT::Strangers, 1.5f, 1.5f}, {RT::Known, 2, 1.5f},
                 {RT::Friends, 2, 2},    {RT::BestFriends, 2.5f, 2},  {RT::Romantic, 2.5f, 2.5f},
                 {RT::Partner, 3, 2},    {RT::Brother, 3, 2},         {RT::Pet, 1, 1}};
  for (const auto& c : turnips) {
    const auto npc = f.Npc(c.relation);
    EXPECT_FLOAT_EQ(ResultMultiplier(npc, IR::OK), c.ok) << ToString(c.relation);
    EXPECT_FLOAT_EQ(ResultMultiplier(npc, IR::KO), c.ko) << ToString(c.relation);
  }
  // Pets have a relationship type of their own and take their multipliers from separate constants.
  PetData pet;
  pet.relationshipType = RelationshipTypePet::Pet;
  EXPECT_FLOAT_EQ(ResultMultiplier(pet, IR::OK), Constants::PET_PET_OK_MULTIPLIER);
  EXPECT_FLOAT_EQ(ResultMultiplier(pet, IR::KO), Constants::PET_PET_KO_MULTIPLIER);
  pet.relationshipType = RelationshipTypePet::Strangers;
  EXPECT_FLOAT_EQ(ResultMultiplier(pet, IR::KO), Constants::PET_STRANGER_KO_MULTIPLIER);
}

TEST(InteractionResultTest, PointsAndBarChangesWithEveryHat) {
  // A known turnip: OK multiplier 2 (B = 20), KO multiplier 1.5 (B = 15).
  const struct {
    const char* label;
    IR result;
    RT relation;
    Hats hat;
    Season season;
    InteractionType kind;
    // Expected bar changes for the player and the partner, kept apart because several hats affect
    // just one of them.
    float self, other;
    int points;
  } cases[] = {
      {"ok", IR::OK, RT::Known, Hats::NO_HAT, Season::Winter, InteractionType::Belonging, 20, 20, 1},
      {"brain", IR::OK, RT::Known, Hats::HAT_11_Brain, Season::Winter, InteractionType::Belonging, 40, 40, 1},
      {"watering can", IR::OK, RT::Known, Hats::HAT_22_WateringCan, Season::Winter,
       InteractionType::Belonging, -20, -20, 1},
      {"top hat", IR::OK, RT::Known, Hats::HAT_31_TopHat, Season::Winter, InteractionType::Belonging, 20, 40,
       1},
      {"monsters on intimacy", IR::OK, RT::Known, Hats::HAT_10_Monsters, Season::Winter,
       InteractionType::Intimacy, 40, 40, 1},
      {"monsters elsewhere", IR::OK, RT::Known, Hats::HAT_10_Monsters, Season::Winter,
       InteractionType::Belonging, 20, 20, 1},
      {"bold", IR::OK, RT::Known, Hats::HAT_33_BoldHairstyle, Season::Winter, InteractionType::Belonging, 20,
       20, 2},
      {"party with known", IR::OK, RT::Known, Hats::HAT_53_Party, Season::Winter, InteractionType::Belonging,
       20, 20, 5},
      {"party with friend", IR::OK, RT::Friends, Hats::HAT_53_Party, Season::Winter,
       InteractionType::Belonging, 20, 20, 1},
      {"cupid with romance", IR::OK, RT::Romantic, Hats::HAT_02_CupidsArrow, Season::Winter,
       InteractionType::Belonging, 25, 25, 2},
      {"cupid with friend", IR::OK, RT::Friends, Hats::HAT_02_CupidsArrow, Season::Winter,
       InteractionType::Belonging, 20, 20, 1},
      {"sprouts in spring", IR::OK, RT::Partner, Hats::HAT_34_GreenSprouts, Season::Spring,
       InteractionType::Belonging, 30, 30, 5},
      {"sprouts in winter", IR::OK, RT::Partner, Hats::HAT_34_GreenSprouts, Season::Winter,
       InteractionType::Belonging, 30, 30, 1},
      {"ko", IR::KO, RT::Known, Hats::NO_HAT, Season::Winter, InteractionType::Belonging, -15, -15, -1},
      {"ko watering can", IR::KO, RT::Known, Hats::HAT_22_WateringCan, Season::Winter,
       InteractionType::Belonging, 15, 15, -1},
      {"ko funnel", IR::KO, RT::Known, Hats::HAT_12_Funnel, Season::Winter, InteractionType::Belonging, -7.5f,
       -15, -1},
      {"ko soldier", IR::KO, RT::Known, Hats::HAT_08_Soldier, Season::Winter, InteractionType::Belonging, 0,
       -15, -1},
      {"ko headphones family", IR::KO, RT::Parent, Hats::HAT_45_Headphones, Season::Winter,
       InteractionType::Belonging, 0, -20, -1},
      {"ko headphones other", IR::KO, RT::Known, Hats::HAT_45_Headphones, Season::Winter,
       InteractionType::Belonging, -15, -15, -1},
      {"ko bold", IR::KO, RT::Known, Hats::HAT_33_BoldHairstyle, Season::Winter, InteractionType::Belonging,
       -15, -15, -2},
      {"ko halo friend", IR::KO, RT::Friends, Hats::HAT_48_Halo, Season::Winter, InteractionType::Belonging,
       -20, 0, -1},
      {"ko halo known", IR::KO, RT::Known, Hats::HAT_48_Halo, Season::Winter, InteractionType::Belonging, -15,
       -15, -1},
      {"ko rugby", IR::KO, RT::Known, Hats::HAT_51_Rugby, Season::Winter, InteractionType::Belonging, -15,
       -15, 0},
      {"ko brain", IR::KO, RT::Known, Hats::HAT_11_Brain, Season::Winter, InteractionType::Belonging, -30,
       -30, -1},
  };
  for (const auto& c : cases) {
    // A new fixture for each row keeps one row's hat from reaching the next.
    LifeFixture f;
    f.player.hat = c.hat;
    const auto npc = f.Npc(c.relation);
    const auto out = ResolveInteraction(c.result, f.player, npc, c.kind, Interactions::I_Chat, c.season);
    EXPECT_FLOAT_EQ(out.selfChange, c.self) << c.label;
    EXPECT_FLOAT_EQ(out.otherChange, c.other) << c.label;
    EXPECT_EQ(out.points, c.points) << c.label;
    // Holds for the rugby row as well, where the points are 0: the outcome still counts as one
    // that changes points, unlike a neutral result.
    EXPECT_TRUE(out.changesPoints) << c.label;
    EXPECT_EQ(out.counterReactionPending, c.result == IR::KO) << c.label;
  }
}

// The bold hairstyle doubles the points in both directions, 1 to 2 on a success and −2 on the
// failure, because the hat stays on for the last call. A failed pet runs away and leaves no
// counter-reaction pending.
TEST(InteractionResultTest, PetsGainTwoWithTheBoldHairstyleAndRunAwayAfterAFailure) {
  LifeFixture f;
  PetData pet;
  pet.characterType = CharacterType::NpcPet;
  pet.relationshipType = RelationshipTypePet::Known;
  auto ok = ResolveInteraction(IR::OK, f.player, pet, InteractionType::Intimacy, Interactions::O_WHISTLE,
                               Season::Winter);
  EXPECT_EQ(ok.points, 1);
  f.player.hat = Hats::HAT_33_BoldHairstyle;
  ok = ResolveInteraction(IR::OK, f.player, pet, InteractionType::Intimacy, Interactions::O_WHISTLE,
                          Season::Winter);
  EXPECT_EQ(ok.points, 2);
  const auto ko = ResolveInteraction(IR::KO, f.player, pet, InteractionType::Intimacy,
                                     Interactions::O_WHISTLE, Season::Winter);
  EXPECT_TRUE(ko.runAway);
  EXPECT_FALSE(ko.counterReactionPending);
  EXPECT_EQ(ko.points, -2);
}

// ResolveInteraction only computes; the data changes when ApplyInteractionBars is called. The
// failure takes 10 times 1.5 from intimacy on both sides, 50 to 35, and leaves the other bars at
// 50.
TEST(InteractionResultTest, BarsChangeOnlyForTheKindAndNeverForANeutralResult) {
  LifeFixture f;
  f.player.belonging = f.player.intimacy = f.player.physicalContact = 50;
  auto npc = f.Npc(RT::Known, 50);
  npc.lastInteractionResult = false;
  const auto neutral = ResolveInteraction(IR::Neutral, f.player, npc, InteractionType::Intimacy,
                                          Interactions::I_Chat, Season::Winter);
  EXPECT_FALSE(neutral.changesPoints);
  ApplyInteractionBars(f.player, npc, InteractionType::Intimacy, neutral);
  EXPECT_FLOAT_EQ(f.player.intimacy, 50);
  EXPECT_FLOAT_EQ(npc.intimacy, 50);
  // It was set to false at the start, so applying a neutral result does write the flag, as a good
  // one, even though no bar moves.
  EXPECT_TRUE(npc.lastInteractionResult);

  const auto ko = ResolveInteraction(IR::KO, f.player, npc, InteractionType::Intimacy, Interactions::I_Chat,
                                     Season::Winter);
  ApplyInteractionBars(f.player, npc, InteractionType::Intimacy, ko);
  EXPECT_FLOAT_EQ(f.player.intimacy, 35);
  EXPECT_FLOAT_EQ(npc.intimacy, 35);
  EXPECT_FLOAT_EQ(f.player.belonging, 50);
  EXPECT_FLOAT_EQ(npc.physicalContact, 50);
  EXPECT_FALSE(npc.lastInteractionResult);

  // Rock-paper-scissors asks for no bar change even when the result is OK.
  const auto rps = ResolveInteraction(IR::OK, f.player, npc, InteractionType::RockPaperScissor,
                                      Interactions::RPS_Rock, Season::Winter);
  EXPECT_EQ(rps.selfChange, 0);
  EXPECT_EQ(rps.otherChange, 0);
}

}  // namespace
}  // namespace sprigel
