/*
 * Checks when mission objectives become achieved or lost, both during a life and at the moment of
 * death. MissionLife holds a small life, game and recording HUD; its Check and AtDeath judge one
 * new objective against them. The list functions CheckObjectives and CheckObjectiveOnDeath work on
 * stored objectives instead, return whether something changed and report changes to the HUD. Their
 * results therefore depend on what earlier calls left in the list.
 */
#include "simulation/objectives.hpp"

#include "recording_game_menu.hpp"

#include "data/pet_data.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace sprigel {
namespace {

using OT = ObjectiveType;
using RT = RelationshipType;
using testing::RecordingGameMenu;

// The player is 20 years old and the mode is Mission, since the list functions leave objectives
// alone in another mode. Tests change life directly between checks.
struct MissionLife {
  MissionLife() {
    life.gameMode = GameMode::Mission;
    life.zevovaData = std::make_unique<ZevovaData>();
    life.zevovaData->characterType = CharacterType::Player;
    life.zevovaData->ageYears = 20;
  }
  // The returned reference stays valid while more characters are added: the list owns each record
  // through a pointer, so growth moves the pointers and not the records. It has to be taken before
  // the move empties the local pointer.
  ZevovaData& AddTurnip(RT relation, bool active = true, bool died = false, float age = 30) {
    auto turnip = std::make_unique<ZevovaData>();
    turnip->characterType = CharacterType::NpcTurnip;
    turnip->relationshipType = relation;
    turnip->active = active;
    turnip->died = died;
    turnip->ageYears = age;
    auto& ref = *turnip;
    life.zevovaList.push_back(std::move(turnip));
    return ref;
  }
  // Pets go into the same list as turnips but carry a rung of their own relationship scale, so
  // rules that walk the list must tell the two kinds apart.
  PetData& AddPet(RelationshipTypePet rung, bool died = false) {
    auto pet = std::make_unique<PetData>();
    pet->characterType = CharacterType::NpcPet;
    pet->relationshipType = rung;
    pet->active = true;
    pet->died = died;
    auto& ref = *pet;
    life.zevovaList.push_back(std::move(pet));
    return ref;
  }
  // A new objective is built for each call, so an earlier success cannot leak into the next
  // answer.
  bool Check(OT type, int value) {
    ObjectiveData objective(type, value);
    CheckObjective(objective, life, game);
    return objective.isAchieved;
  }
  // Uses the death rules, which need only the life and not the game data.
  bool AtDeath(OT type, int value) {
    ObjectiveData objective(type, value);
    CheckObjectiveAtDeath(objective, life);
    return objective.isAchieved;
  }
  LifeData life;
  GameData game;
  RecordingGameMenu hud;
};

// Each row pairs an objective with the counter that feeds it, through a pointer to member. With a
// goal of 3, a counter of 2 must fail and 3 must pass, so the goal is a minimum that includes its
// own value. Counters of earlier rows stay at 3, which also shows that a row does not read a
// neighbour's counter.
TEST(ObjectivesTest, CountersMeetTheirObjectivesDuringTheLife) {
  MissionLife m;
  const struct {
    OT type;
    std::int32_t LifeData::*counter;
  } counters[] = {
      {OT::MakeFriends, &LifeData::totalFriends},
      {OT::MakeEnemies, &LifeData::totalEnemies},
      {OT::MakeSons, &LifeData::totalSons},
      {OT::MakeBestFriends, &LifeData::totalBestFriends},
      {OT::MakeRomances, &LifeData::totalRomances},
      {OT::MakePartners, &LifeData::totalPartners},
      {OT::MakePets, &LifeData::totalPets},
      {OT::PoisonTurnips, &LifeData::totalPoisonedTurnips},
      {OT::PoisonEnemies, &LifeData::totalPoisonedEnemies},
      {OT::EatMushrooms, &LifeData::totalMushroomsEaten},
      {OT::MakeRomancesBefore18, &LifeData::totalRomancesBefore18},
      {OT::MakeSimultaneousRomances, &LifeData::maxSimultaneousRomances},
      {OT::MakeSimultaneousPartners, &LifeData::maxSimultaneousPartners},
      {OT::ReconcileWithEnemies, &LifeData::totalEnemiesReconciled},
      {OT::DeliverSurprisesToParents, &LifeData::totalSurprisesDeliveredToParents},
      {OT::DeliverSurprisesToChildren, &LifeData::totalSurprisesDeliveredToChildren},
      {OT::DeliverSurprisesToRomances, &LifeData::totalSurprisesDeliveredToRomances},
      {OT::SpotGhosts, &LifeData::totalSpotedGoshts},
      {OT::WinHats, &LifeData::totalHatsWon},
  };
  for (const auto& c : counters) {
    m.life.*c.counter = 2;
    EXPECT_FALSE(m.Check(c.type, 3)) << ToString(c.type);
    m.life.*c.counter = 3;
    EXPECT_TRUE(m.Check(c.type, 3)) << ToString(c.type);
  }
  EXPECT_FALSE(m.Check(OT::MakePartnerFirstRomance, 1));
  m.life.partnerWithFirstRomance = true;
  EXPECT_TRUE(m.Check(OT::MakePartnerFirstRomance, 1));
  EXPECT_FALSE(m.Check(OT::MakeRomanceWithSibling, 1));
  m.life.romancesWithSiblings = 1;
  EXPECT_TRUE(m.Check(OT::MakeRomanceWithSibling, 1));
  // The player's age of 20 meets a goal of 20 but not one of 21.
  EXPECT_TRUE(m.Check(OT::YearsOfLife, 20));
  EXPECT_FALSE(m.Check(OT::YearsOfLife, 21));
  // Objectives judged only at death are not met during the life.
  m.life.diedByTopota = true;
  EXPECT_FALSE(m.Check(OT::DieByTopota, 1));
  // The age matches exactly here, so only the time of judging keeps the objective unmet.
  EXPECT_FALSE(m.Check(OT::YearsOfLifeExact, 20));
}

// The first three parents each miss one condition: 59 is a year short, the second is inactive, the
// third is dead. Only the fourth, at exactly 60, satisfies all of them.
TEST(ObjectivesTest, ParentsAndSiblingsMustBeOnStageAliveAndOldEnough) {
  MissionLife m;
  m.AddTurnip(RT::Parent, true, false, 59);
  m.AddTurnip(RT::Parent, false, false, 80);  // not yet arrived
  m.AddTurnip(RT::Parent, true, true, 90);    // dead
  EXPECT_FALSE(m.Check(OT::YearsOfLifeParent, 60));
  m.AddTurnip(RT::Parent, true, false, 60);
  EXPECT_TRUE(m.Check(OT::YearsOfLifeParent, 60));
  EXPECT_FALSE(m.Check(OT::YearsOfLifeSibling, 10));
  m.AddTurnip(RT::Brother, true, false, 10);
  EXPECT_TRUE(m.Check(OT::YearsOfLifeSibling, 10));
}

// Unlike the minimum goals, these can go from achieved back to unachieved. Exactly two friends is
// met at 2 and lost at 3, while zero partners is met at the start and lost with the first.
TEST(ObjectivesTest, ExactAndNoFriendsObjectivesAreMetFromTheStartAndLostForGood) {
  MissionLife m;
  std::vector<ObjectiveData> objectives{
      {OT::MakeExactPartners, 0}, {OT::MakeNoFriends, 0}, {OT::MakeExactFriends, 2}};
  // The silent call still returns true for its changes; it only leaves the HUD untouched.
  EXPECT_TRUE(CheckObjectives(true, &objectives, m.life, m.game, m.hud));  // the silent check at the start
  EXPECT_TRUE(m.hud.relationCounters.empty());
  EXPECT_TRUE(objectives[0].isAchieved);
  EXPECT_TRUE(objectives[1].isAchieved);
  EXPECT_FALSE(objectives[2].isAchieved);

  m.life.totalPartners = 1;
  m.life.totalFriends = 2;
  EXPECT_TRUE(CheckObjectives(false, &objectives, m.life, m.game, m.hud));
  EXPECT_FALSE(objectives[0].isAchieved);  // a partner: lost
  EXPECT_FALSE(objectives[1].isAchieved);
  EXPECT_TRUE(objectives[2].isAchieved);
  // Three objectives changed in that call, yet the counters were shown once, with autoHide set.
  EXPECT_EQ(m.hud.relationCounters, std::vector<bool>{true});
  // The counters never fall, so nothing comes back.
  EXPECT_FALSE(CheckObjectives(false, &objectives, m.life, m.game, m.hud));
  EXPECT_FALSE(objectives[0].isAchieved);
  m.life.totalFriends = 3;
  EXPECT_TRUE(CheckObjectives(false, &objectives, m.life, m.game, m.hud));
  EXPECT_FALSE(objectives[2].isAchieved);
}

// No hat is won in this life, so the goal of 3 is met purely because hats 1 to 56 are unlocked in
// the game data.
TEST(ObjectivesTest, WinHatsIsMetAtOnceWithEveryHatUnlocked) {
  MissionLife m;
  for (int hat = 1; hat <= 56; ++hat) m.game.UnlockHat(static_cast<Hats>(hat));
  std::vector<ObjectiveData> objectives{{OT::WinHats, 3}};
  EXPECT_FALSE(CheckObjectives(false, &objectives, m.life, m.game, m.hud));  // achieved, but not a change
  EXPECT_TRUE(objectives[0].isAchieved);
  EXPECT_TRUE(m.hud.relationCounters.empty());
}

// Both objectives would be met in a mission: ten friends exceed the goal of one, and the list
// holds nobody to die with. The mode alone holds them back.
TEST(ObjectivesTest, NothingChangesOutsideAMissionLife) {
  MissionLife m;
  m.life.gameMode = GameMode::FreeLife;
  m.life.totalFriends = 10;
  std::vector<ObjectiveData> objectives{{OT::MakeFriends, 1}, {OT::DieAlone, 0}};
  EXPECT_FALSE(CheckObjectives(false, &objectives, m.life, m.game, m.hud));
  EXPECT_FALSE(CheckObjectiveOnDeath(&objectives, m.life, m.hud));
  EXPECT_FALSE(objectives[0].isAchieved);
  EXPECT_FALSE(objectives[1].isAchieved);
  m.life.gameMode = GameMode::Mission;
  // A null list is accepted and counts as no change.
  EXPECT_FALSE(CheckObjectives(false, nullptr, m.life, m.game, m.hud));
}

// The fraction of the age is dropped before comparing: 27.9 counts as 27, while 26.99 counts as 26
// and 28.0 as 28.
TEST(ObjectivesTest, YearsOfLifeExactCountsWholeYearsAtDeath) {
  const struct {
    float age;
    bool met;
  } cases[] = {{27.0f, true}, {27.9f, true}, {26.99f, false}, {28.0f, false}};
  for (const auto& c : cases) {
    MissionLife m;
    m.life.zevovaData->ageYears = c.age;
    EXPECT_EQ(m.AtDeath(OT::YearsOfLifeExact, 27), c.met) << c.age;
  }
}

TEST(ObjectivesTest, DyingAmongFriendsOrAlone) {
  MissionLife m;
  m.AddTurnip(RT::Friends);
  m.AddTurnip(RT::BestFriends);
  m.AddTurnip(RT::Friends, true, true);    // dead friends do not count
  m.AddTurnip(RT::Friends, false, false);  // nor those not yet arrived
  m.AddTurnip(RT::Partner);
  m.AddTurnip(RT::Romantic);
  m.AddTurnip(RT::Romantic);
  // One friend and one best friend make the two; a goal of 3 fails because the dead and the
  // inactive friend are left out.
  EXPECT_TRUE(m.AtDeath(OT::DieWithFriends, 2));
  EXPECT_FALSE(m.AtDeath(OT::DieWithFriends, 3));
  EXPECT_TRUE(m.AtDeath(OT::DieWithPartners, 1));
  EXPECT_TRUE(m.AtDeath(OT::DieWithRomances, 2));
  EXPECT_FALSE(m.AtDeath(OT::DieWithBrothers, 1));
  EXPECT_FALSE(m.AtDeath(OT::DieAlone, 0));
  EXPECT_FALSE(m.AtDeath(OT::DieByTopota, 1));
  m.life.diedByTopota = true;
  EXPECT_TRUE(m.AtDeath(OT::DieByTopota, 1));

  // Neither a living enemy nor a pet that is merely Known counts as company, and the dead friend
  // and dead pet do not either.
  MissionLife alone;
  alone.AddTurnip(RT::Enemies);
  alone.AddTurnip(RT::Friends, true, true);
  alone.AddPet(RelationshipTypePet::Known);
  alone.AddPet(RelationshipTypePet::Pet, true);
  EXPECT_TRUE(alone.AtDeath(OT::DieAlone, 0));
  // This differs from the friend count above, where characters who have not arrived are ignored.
  alone.AddTurnip(RT::Brother, false);  // a living brother who has not arrived yet
  EXPECT_FALSE(alone.AtDeath(OT::DieAlone, 0));

  MissionLife withPet;
  withPet.AddPet(RelationshipTypePet::Pet);
  EXPECT_FALSE(withPet.AtDeath(OT::DieAlone, 0));
}

TEST(ObjectivesTest, TheDeathCheckLooksOnlyAtObjectivesNotYetMet) {
  MissionLife m;
  m.life.zevovaData->ageYears = 40;
  std::vector<ObjectiveData> objectives{{OT::YearsOfLifeExact, 40}, {OT::MakeFriends, 1}};
  EXPECT_TRUE(CheckObjectiveOnDeath(&objectives, m.life, m.hud));
  EXPECT_TRUE(objectives[0].isAchieved);
  EXPECT_FALSE(objectives[1].isAchieved);
  EXPECT_EQ(m.hud.relationCounters.size(), 1u);
  // The first objective is already achieved and is skipped, and the friends goal is not met at
  // death, so a second call finds nothing to change.
  EXPECT_FALSE(CheckObjectiveOnDeath(&objectives, m.life, m.hud));
}

}  // namespace
}  // namespace sprigel
