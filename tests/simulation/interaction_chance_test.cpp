/*
 * Checks how the percentage for a good interaction is built up from the bars, relationship, moods,
 * strengths and hat. GetChanceTerms exposes the first parts, so their truncation can be seen
 * before GetPercentPossibilityOfGoodInteraction adds the rest and clamps the sum to 0 to 100.
 * Certain hats skip that arithmetic in effect and give kSureSuccess when the other character or
 * the season fits. Tests change one input at a time from a neutral base, so a wrong result points
 * to a single term.
 */
#include "simulation/interaction_chance.hpp"

#include "life_fixture.hpp"

#include "data/pet_data.hpp"

#include <gtest/gtest.h>

namespace sprigel {
namespace {

using RT = RelationshipType;
using SW = StrengthsAndWeaknesses;
using testing::LifeFixture;

// The other character is taken by reference because it may be a turnip or a pet; a copy into
// CharacterData would slice off its relationship. Season has a default for the tests in which it
// plays no part.
int Chance(const ZevovaData& player, const CharacterData& other, InteractionType kind,
           Season season = Season::Winter) {
  return GetPercentPossibilityOfGoodInteraction(player, other, kind, season);
}

TEST(InteractionChanceTest, TermsAreTruncatedBeforeTheyAreAdded) {
  LifeFixture f;
  f.player.mood = Mood::Neutral;
  f.player.physicalContact = 33;
  auto other = f.Npc(RT::Strangers);
  other.physicalContact = 61;
  other.mood = Mood::Neutral;
  // need 39, own 33: (8.25 + 39) / 1.25 = 37.8 → 37; no strength of courage or fear: + 15.
  const auto terms = GetChanceTerms(f.player, other, InteractionType::PhysicalContact);
  // The need of 39 is what the other's 61 lacks to 100, and 8.25 is a quarter of the player's own
  // 33. The same formula gives the 80 below: (0 + 100) / 1.25.
  EXPECT_EQ(terms.need, 37);
  EXPECT_EQ(terms.character, 15);
  EXPECT_EQ(Chance(f.player, other, InteractionType::PhysicalContact), 52);
  // A kind without a bar: need 100, own 0.
  EXPECT_EQ(GetChanceTerms(f.player, other, InteractionType::RockPaperScissor).need, 80);
}

// With both bars at 50 the need term is (12.5 + 50) / 1.25 = 50. Each row then departs from 65, so
// the difference is the weight of what it changes: a friend adds 18, a best friend 22, family or a
// romance 25.
TEST(InteractionChanceTest, RelationshipMoodsStrengthsAndHatsAddUp) {
  // Base: need term 50 (both bars 50) + 15 for the missing courage = 65.
  const struct {
    const char* label;
    RT relation;
    // The other's mood comes first, then the player's; both count. A happy other adds 5, a player
    // in love adds 10.
    Mood otherMood, playerMood;
    // Courage and fear replace the neutral 15 with 20 and 10, hence 70 and 60. The other strengths
    // add to the sum or take from it: 20 for sociable and sullen, 10 for generous and selfish.
    SW flags;
    // The hat comes last. The jester adds half of the sum so far, so it depends on every other
    // term, while the bowler adds a flat 25 and the eye a flat 10.
    Hats hat;
    InteractionType kind;
    int expected;
  } cases[] = {
      {"base", RT::Strangers, Mood::Neutral, Mood::Neutral, SW::None, Hats::NO_HAT, InteractionType::Intimacy,
       65},
      {"friend", RT::Friends, Mood::Neutral, Mood::Neutral, SW::None, Hats::NO_HAT, InteractionType::Intimacy,
       83},
      {"family", RT::Son, Mood::Neutral, Mood::Neutral, SW::None, Hats::NO_HAT, InteractionType::Intimacy,
       90},
      {"best friend", RT::BestFriends, Mood::Neutral, Mood::Neutral, SW::None, Hats::NO_HAT,
       InteractionType::Intimacy, 87},
      {"romantic", RT::Romantic, Mood::Neutral, Mood::Neutral, SW::None, Hats::NO_HAT,
       InteractionType::Intimacy, 90},
      {"happy other", RT::Strangers, Mood::Happy, Mood::Neutral, SW::None, Hats::NO_HAT,
       InteractionType::Intimacy, 70},
      {"in love player", RT::Strangers, Mood::Neutral, Mood::InLove, SW::None, Hats::NO_HAT,
       InteractionType::Intimacy, 75},
      {"angry both", RT::Strangers, Mood::Angry, Mood::Scared, SW::None, Hats::NO_HAT,
       InteractionType::Intimacy, 55},
      {"courageous", RT::Strangers, Mood::Neutral, Mood::Neutral, SW::Courageous, Hats::NO_HAT,
       InteractionType::Intimacy, 70},
      {"fearful", RT::Strangers, Mood::Neutral, Mood::Neutral, SW::Fearful, Hats::NO_HAT,
       InteractionType::Intimacy, 60},
      {"sociable", RT::Strangers, Mood::Neutral, Mood::Neutral, SW::Sociable, Hats::NO_HAT,
       InteractionType::Intimacy, 85},
      {"sullen", RT::Strangers, Mood::Neutral, Mood::Neutral, SW::Sullen, Hats::NO_HAT,
       InteractionType::Intimacy, 45},
      {"generous", RT::Strangers, Mood::Neutral, Mood::Neutral, SW::Generous, Hats::NO_HAT,
       InteractionType::Intimacy, 75},
      {"selfish", RT::Strangers, Mood::Neutral, Mood::Neutral, SW::Selfish, Hats::NO_HAT,
       InteractionType::Intimacy, 55},
      {"sociable wins over sullen", RT::Strangers, Mood::Neutral, Mood::Neutral, SW::Sociable | SW::Sullen,
       Hats::NO_HAT, InteractionType::Intimacy, 85},
      {"bowler on intimacy", RT::Strangers, Mood::Neutral, Mood::Neutral, SW::None, Hats::HAT_03_BowlerHat,
       InteractionType::Intimacy, 90},
      {"bowler elsewhere", RT::Strangers, Mood::Neutral, Mood::Neutral, SW::None, Hats::HAT_03_BowlerHat,
       InteractionType::Belonging, 65},
      {"eye", RT::Strangers, Mood::Neutral, Mood::Neutral, SW::None, Hats::HAT_06_Eye,
       InteractionType::Belonging, 75},
      // 65 + trunc(32.5) = 97; on other kinds the jester adds nothing.
      {"jester", RT::Strangers, Mood::Neutral, Mood::Neutral, SW::None, Hats::HAT_25_Jester,
       InteractionType::Belonging, 97},
      {"jester elsewhere", RT::Strangers, Mood::Neutral, Mood::Neutral, SW::None, Hats::HAT_25_Jester,
       InteractionType::Intimacy, 65},
      {"clamped high", RT::Son, Mood::InLove, Mood::InLove, SW::Sociable | SW::Generous | SW::Courageous,
       Hats::HAT_06_Eye, InteractionType::Intimacy, 100},
  };
  for (const auto& c : cases) {
    // A new fixture for each row keeps a hat or strength from leaking into the next one.
    LifeFixture f;
    f.player.mood = c.playerMood;
    f.player.strengthsAndWeaknesses = c.flags;
    f.player.hat = c.hat;
    // All three bars are equal on both sides, so the need term stays 50 whichever kind a row asks
    // for. The last row reaches 65 + 25 + 35 + 10 = 135 even before its moods, well above the
    // clamp.
    f.player.belonging = f.player.intimacy = f.player.physicalContact = 50;
    auto other = f.Npc(c.relation, 50);
    other.mood = c.otherMood;
    EXPECT_EQ(Chance(f.player, other, c.kind), c.expected) << c.label;
  }
}

TEST(InteractionChanceTest, TheChanceNeverLeavesZeroToHundred) {
  LifeFixture f;
  // The other's full bar leaves no need and the player's own is empty, so that term is 0. Fear
  // gives 10, sullen and selfish take 30, and the moods and relation take the last 10.
  f.player.strengthsAndWeaknesses = SW::Sullen | SW::Selfish | SW::Fearful;
  f.player.mood = Mood::Sad;
  f.player.belonging = 0;
  auto other = f.Npc(RT::Enemies, 100);
  other.mood = Mood::Angry;
  EXPECT_EQ(Chance(f.player, other, InteractionType::Belonging), 0);  // −30 before the clamp
  f.player.hat = Hats::HAT_25_Jester;                                 // half of a negative sum: still 0
  EXPECT_EQ(Chance(f.player, other, InteractionType::Belonging), 0);
}

TEST(InteractionChanceTest, PetsUseTheirRungAndMood) {
  LifeFixture f;
  f.player.belonging = f.player.intimacy = f.player.physicalContact = 50;
  f.player.mood = Mood::Neutral;
  PetData pet;
  pet.characterType = CharacterType::NpcPet;
  pet.belonging = pet.intimacy = pet.physicalContact = 50;
  pet.relationshipType = RelationshipTypePet::Pet;
  pet.mood = MoodPet::Happy;
  EXPECT_EQ(Chance(f.player, pet, InteractionType::Intimacy), 65 + 25 + 5);
  pet.relationshipType = RelationshipTypePet::Known;
  pet.mood = MoodPet::Scared;
  // The Known rung and the scared mood together take 5 from the base of 65.
  EXPECT_EQ(Chance(f.player, pet, InteractionType::Intimacy), 60);
}

TEST(InteractionChanceTest, SomeHatsMakeEverySuchInteractionSucceed) {
  LifeFixture f;
  PetData pet;
  pet.characterType = CharacterType::NpcPet;
  auto baby = f.Npc(RT::Strangers);
  baby.ageYears = 1;
  auto child = f.Npc(RT::Strangers);
  child.ageYears = 8;
  auto teen = f.Npc(RT::Strangers);
  teen.ageYears = 15;
  auto son = f.Npc(RT::Son);
  const auto adult = f.Npc(RT::Strangers);
  const struct {
    Hats hat;
    // Rows point at the characters above instead of copying them, which would lose the turnip or
    // pet part. Those locals must therefore outlive the table.
    const CharacterData* other;
    // Winter fills the rows whose hat depends on the other's age, family tie or kind and not on
    // the season.
    Season season;
    bool sure;
  } cases[] = {
      {Hats::HAT_13_Origami, &baby, Season::Winter, true},
      {Hats::HAT_13_Origami, &child, Season::Winter, true},
      {Hats::HAT_13_Origami, &teen, Season::Winter, false},
      {Hats::HAT_15_Sunglasses, &teen, Season::Winter, true},
      {Hats::HAT_15_Sunglasses, &adult, Season::Winter, false},
      {Hats::HAT_39_Furry, &pet, Season::Winter, true},
      {Hats::HAT_39_Furry, &adult, Season::Winter, false},
      {Hats::HAT_40_Mushroom, &adult, Season::Fall, true},
      {Hats::HAT_40_Mushroom, &adult, Season::Spring, false},
      {Hats::HAT_41_Flowers, &pet, Season::Spring, true},
      {Hats::HAT_43_FruitSalad, &adult, Season::Summer, true},
      {Hats::HAT_43_FruitSalad, &adult, Season::Winter, false},
      {Hats::HAT_49_Antennae, &son, Season::Winter, true},
      {Hats::HAT_49_Antennae, &adult, Season::Winter, false},
      {Hats::HAT_56_Propelle, &baby, Season::Winter, true},
      {Hats::HAT_56_Propelle, &child, Season::Winter, false},
  };
  for (const auto& c : cases) {
    // One player serves all rows, so the hat is overwritten each time.
    f.player.hat = c.hat;
    const int chance = Chance(f.player, *c.other, InteractionType::Belonging, c.season);
    // A row marked false asks only that the result is not kSureSuccess; it does not fix the
    // ordinary chance. The age in the message tells apart rows with the same hat.
    EXPECT_EQ(chance == kSureSuccess, c.sure) << ToString(c.hat) << " " << c.other->ageYears;
  }
}

}  // namespace
}  // namespace sprigel
