/*
 * Checks how character records derive, clamp, reset and count values. A turnip or pet starts from
 * its constructor, is changed in place and is then read back field by field. The relationship
 * tests pass one LifeCounters object through several calls, so totals build up, while the history
 * held in each record decides whether a relationship counts again. ChangeRelationship does not
 * write that history, so the tests fill it through Reach or by hand.
 */
#include "data/character_data.hpp"

#include "data/life_counters.hpp"
#include "data/pet_data.hpp"
#include "data/zevova_data.hpp"

#include <gtest/gtest.h>

#include <string>

namespace sprigel {
namespace {

TEST(CharacterData, AgeAndStageFollowTheYearsOfLife) {
  struct Case {
    float years;
    sprigel::Age age;
    Stages stage;
  };
  // Upper limits are inclusive: 2 is still Baby and 2.01 is Child, 60 is Adult and 60.01 is
  // Senior. Stage is finer than age, so Child covers three stages, with 4, 6 and 12 as the last
  // year of each. A negative age lands in the final band, as -0.5 shows.
  const Case cases[] = {
      {0, Age::Baby, Stages::EarlyChildhood}, {2, Age::Baby, Stages::EarlyChildhood},
      {2.01F, Age::Child, Stages::Childhood}, {4, Age::Child, Stages::Childhood},
      {5, Age::Child, Stages::LateChildhood}, {6, Age::Child, Stages::LateChildhood},
      {6.5F, Age::Child, Stages::PreTeen},    {12, Age::Child, Stages::PreTeen},
      {12.5F, Age::Teenager, Stages::Teen},   {21, Age::Teenager, Stages::Teen},
      {21.5F, Age::Adult, Stages::Adulthood}, {60, Age::Adult, Stages::Adulthood},
      {60.01F, Age::Senior, Stages::Elderly}, {120, Age::Senior, Stages::Elderly},
      {-0.5F, Age::Senior, Stages::Elderly},
  };
  CharacterData record;
  for (const Case& c : cases) {
    record.ageYears = c.years;
    EXPECT_EQ(record.Age(), c.age) << c.years;
    EXPECT_EQ(record.Stage(), c.stage) << c.years;
  }
}

TEST(CharacterData, BarsStayWithinTheirLimits) {
  ZevovaData turnip;
  // New bars stand at 50, so -80 would give -30 and is held at 0, +70 would give 120 and is held
  // at 100, and -10.5 gives 39.5 unclamped.
  turnip.ChangeIntimacy(-80);
  turnip.ChangeBelonging(70);
  turnip.ChangePhysicalContact(-10.5F);
  EXPECT_EQ(turnip.intimacy, 0);
  EXPECT_EQ(turnip.belonging, 100);
  EXPECT_EQ(turnip.physicalContact, 39.5F);
  turnip.ChangePhysicalContact(1000);
  EXPECT_EQ(turnip.physicalContact, 100);
  // Dividing zero by zero gives NaN, which compares false with both limits. A clamp made of plain
  // comparisons could therefore store it, and every later change to the bar would stay NaN.
  turnip.ChangeIntimacy(0.0F / 0.0F);
  EXPECT_EQ(turnip.intimacy, 0);
}

TEST(CharacterData, ResetsAndDefaults) {
  // Repeated because the look numbers may differ between constructions, and a single object would
  // say little about the ends of each range.
  for (int i = 0; i < 200; ++i) {
    ZevovaData turnip;
    EXPECT_GE(turnip.caraType, 1);
    EXPECT_LE(turnip.caraType, 4);
    EXPECT_GE(turnip.cuerpoType, 1);
    EXPECT_LE(turnip.cuerpoType, 7);
    EXPECT_GE(turnip.pelosType, 1);
    EXPECT_LE(turnip.pelosType, 9);
    PetData pet;
    EXPECT_GE(pet.pelosType, 1);
    EXPECT_LE(pet.pelosType, 4);
    EXPECT_GE(pet.colaType, 1);
    EXPECT_LE(pet.colaType, 4);
  }

  ZevovaData turnip;
  turnip.characterType = CharacterType::Player;
  turnip.name = "Ana";
  // Fields are moved off their defaults first, so that one skipped by Reset shows up below.
  // lastInteractionResult goes to false because its default is true.
  turnip.born = turnip.died = turnip.active = turnip.canMove = turnip.isRockPaperScissors = true;
  turnip.firstRomance = turnip.graveVisited = turnip.ghostCounted = true;
  turnip.lastInteractionResult = false;
  turnip.ageYears = turnip.posX = turnip.posY = turnip.timeActivation = turnip.lastInteractionTime = 9;
  turnip.relationProgressBar = 1;
  turnip.mood = Mood::Angry;
  turnip.hat = Hats::HAT_50_Crown;
  turnip.relationshipType = RelationshipType::Partner;
  turnip.previousRelationshipTypes = {RelationshipType::Friends};
  turnip.strengthsAndWeaknesses = StrengthsAndWeaknesses::Confident;
  turnip.lifeExpectancy = 3;
  turnip.Reset();
  EXPECT_EQ(turnip.characterType, CharacterType::NpcTurnip);
  EXPECT_TRUE(turnip.name.empty());
  EXPECT_FALSE(turnip.born || turnip.died || turnip.active || turnip.canMove || turnip.isRockPaperScissors);
  EXPECT_TRUE(turnip.lastInteractionResult);
  // Each of the five was set to 9, so a single one left alone would make the sum 9 instead of 0.
  EXPECT_EQ(turnip.ageYears + turnip.posX + turnip.posY + turnip.timeActivation + turnip.lastInteractionTime,
            0);
  EXPECT_EQ(turnip.relationProgressBar, 4);
  EXPECT_EQ(turnip.mood, Mood::Neutral);
  EXPECT_EQ(turnip.hat, Hats::NO_HAT);
  EXPECT_EQ(turnip.relationshipType, RelationshipType::Strangers);
  EXPECT_TRUE(turnip.previousRelationshipTypes.empty());
  EXPECT_EQ(turnip.strengthsAndWeaknesses, StrengthsAndWeaknesses::None);
  EXPECT_EQ(turnip.lifeExpectancy, 100);
  // Three bars at 50 each.
  EXPECT_EQ(turnip.physicalContact + turnip.intimacy + turnip.belonging, 150);
  // Left alone by the turnip's reset.
  EXPECT_TRUE(turnip.firstRomance && turnip.graveVisited && turnip.ghostCounted);

  PetData pet;
  EXPECT_EQ(pet.characterType, CharacterType::NpcPet);
  EXPECT_EQ(pet.lifeExpectancy, 25);
  EXPECT_FALSE(pet.born || pet.firstRomance || pet.graveVisited || pet.ghostCounted);
  // The flags that a pet's reset leaves alone are set together with died, which it does clear, so
  // both outcomes are seen in one pass.
  pet.born = pet.firstRomance = pet.graveVisited = pet.ghostCounted = pet.died = true;
  pet.petType = PetType::Dog;
  pet.mood = MoodPet::Happy;
  pet.relationshipType = RelationshipTypePet::Pet;
  pet.previousRelationshipTypes = {RelationshipTypePet::Pet};
  pet.Reset();
  EXPECT_EQ(pet.petType, PetType::Cat);
  EXPECT_EQ(pet.mood, MoodPet::Neutral);
  EXPECT_EQ(pet.relationshipType, RelationshipTypePet::Strangers);
  EXPECT_TRUE(pet.previousRelationshipTypes.empty());
  EXPECT_FALSE(pet.died);
  // Left alone by the pet's reset, `born` included.
  EXPECT_TRUE(pet.born && pet.firstRomance && pet.graveVisited && pet.ghostCounted);
}

// Stands in for the HUD, which records a relationship in the history once it has been announced.
void Reach(ZevovaData& turnip, RelationshipType relation, LifeCounters& counters, float playerAge = 30) {
  // The change has to come before the history entry. With the entry already in place, the
  // relationship would look like an old one and would not be counted.
  turnip.ChangeRelationship(relation, counters, playerAge);
  auto& history = turnip.previousRelationshipTypes;
  // The search keeps the history free of repeats when a turnip returns to an earlier relationship.
  if (std::find(history.begin(), history.end(), relation) == history.end()) history.push_back(relation);
}

TEST(CharacterData, ChangeRelationshipCountsEachRelationshipOncePerTurnip) {
  LifeCounters counters;
  ZevovaData ana;
  // Friends comes up three times and Enemies twice, yet each adds 1, because the first visit
  // leaves a history entry. Known adds to no total.
  for (RelationshipType r : {RelationshipType::Friends, RelationshipType::Known, RelationshipType::Friends,
                             RelationshipType::BestFriends, RelationshipType::Friends,
                             RelationshipType::Enemies, RelationshipType::Enemies, RelationshipType::Son}) {
    Reach(ana, r, counters);
  }
  EXPECT_EQ(ana.relationshipType, RelationshipType::Son);
  // Comparing the whole struct also catches a step that raises a counter it should not touch.
  LifeCounters want;
  want.totalFriends = 1;
  want.totalBestFriends = 1;
  want.totalEnemies = 1;
  want.totalSons = 1;
  EXPECT_EQ(counters, want);

  // Without a history entry the same step counts again: the history is the only memory.
  ZevovaData bea;
  // The counters are still those used for ana, where totalFriends is 1, so these two uncounted-for
  // repeats bring it to 3.
  bea.ChangeRelationship(RelationshipType::Friends, counters, 30);
  bea.ChangeRelationship(RelationshipType::Friends, counters, 30);
  EXPECT_EQ(counters.totalFriends, 3);
  EXPECT_TRUE(bea.previousRelationshipTypes.empty());
}

TEST(CharacterData, FirstRomanceAndPartnerWithFirstRomance) {
  LifeCounters counters;
  ZevovaData first;
  ZevovaData second;
  // Only the first turnip to become Romantic gets the firstRomance flag. The limit of 18 is
  // exclusive: the romance at 16 counts as early, the one at 18 does not.
  Reach(first, RelationshipType::Romantic, counters, 16);
  Reach(second, RelationshipType::Romantic, counters, 18);
  EXPECT_TRUE(first.firstRomance);
  EXPECT_FALSE(second.firstRomance);
  EXPECT_EQ(counters.totalRomances, 2);
  EXPECT_EQ(counters.totalRomancesBefore18, 1);

  // The turnip without the flag becomes a partner first, to show that having some partner is not
  // enough. The counter's flag turns true only when the flagged turnip follows, and both still
  // count as partners.
  Reach(second, RelationshipType::Partner, counters);
  EXPECT_FALSE(counters.partnerWithFirstRomance);
  Reach(first, RelationshipType::Partner, counters);
  EXPECT_TRUE(counters.partnerWithFirstRomance);
  EXPECT_EQ(counters.totalPartners, 2);
}

TEST(CharacterData, PetCountsOnceAndBaseIgnoresRelationships) {
  LifeCounters counters;
  PetData pet;
  // Moving to Known leaves totalPets alone, so the total of 1 comes from the second call.
  pet.ChangeRelationship(RelationshipTypePet::Known, counters);
  pet.ChangeRelationship(RelationshipTypePet::Pet, counters);
  EXPECT_EQ(counters.totalPets, 1);
  EXPECT_EQ(pet.relationshipType, RelationshipTypePet::Pet);
  // Entered by hand, as ChangeRelationship leaves the history empty. With this entry, going back
  // to Known and then to Pet again adds nothing.
  pet.previousRelationshipTypes.push_back(RelationshipTypePet::Pet);
  pet.ChangeRelationship(RelationshipTypePet::Known, counters);
  pet.ChangeRelationship(RelationshipTypePet::Pet, counters);
  EXPECT_EQ(counters.totalPets, 1);

  // A pet has no turnip relationship and a turnip no pet one.
  CharacterData& asBase = pet;
  // The call goes through the base type to pick the overload for the other kind's relationship.
  // That overload must neither count nor change the record, which is why totalFriends stays 0 and
  // totalPets stays at 1 after both calls.
  asBase.ChangeRelationship(RelationshipType::Friends, counters, 30);
  ZevovaData turnip;
  static_cast<CharacterData&>(turnip).ChangeRelationship(RelationshipTypePet::Pet, counters);
  EXPECT_EQ(counters.totalFriends, 0);
  EXPECT_EQ(counters.totalPets, 1);
  EXPECT_EQ(turnip.relationshipType, RelationshipType::Strangers);
}

}  // namespace
}  // namespace sprigel
