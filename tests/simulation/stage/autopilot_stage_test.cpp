// The autopilot on stage with the headless HUD and its stand-in answers: it plays a hat wearer for its hat
// and the hat is kept, it walks hand in hand with a friend of its age until a romance starts, and the stage's
// achievements and totals reach the storefront.

#include "data/pet_data.hpp"
#include "simulation/achievement_events.hpp"
#include "simulation/autopilot.hpp"
#include "simulation/stage/autopilot_driver.hpp"
#include "simulation/stage/character_manager.hpp"
#include "stage_harness/hud_stand_in.hpp"
#include "simulation/stage/stage_fixture.hpp"
#include "simulation/stage/tally_game_menu.hpp"
#include "simulation/stage/zevova_manager.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace sprigel::testing {
namespace {

// A started life of a turnip aged `ageYears` with nobody else on stage, the autopilot at the keys and
// the stage keeping the records.
class PilotStage {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  explicit PilotStage(float ageYears, std::uint64_t seed = 17) : random(seed), pilot(seed), driver(pilot) {
    Random::setSeed(static_cast<std::int64_t>(seed));
    RandomSource::Engine().Seed(seed);
    game.tuto1 = true;
    life.CreateLife(GameMode::FreeLife, nullptr, game);
    life.zevovaData->name = "Sprout";
    life.zevovaData->born = true;
    life.zevovaData->ageYears = ageYears;
    life.zevovaData->lifeExpectancy = 90;
    HoldBackTheCast(life);
    auto& object = engine.CreateGameObject("GameController");
    controller = &object.AddComponent<GameController>(life, game, hud, random);
    controller->SetControlSource(&pilot);
    controller->SetStorefront(storefront);
    object.AddComponent<HudStandIn>(*controller, pilot, true);
    controller->InitScenarios();
    controller->PrepareGame(nullptr);
    Seconds(GameController::kPrepareDelay + 0.05);
    controller->InitGame(nullptr);
    Seconds(GameController::kStartDelay + 0.1);
  }

  ZevovaManager& AddTurnip(RelationshipType relation, float age, float x, Hats hat, bool canMove) {
    life.AddZevova(0, relation, age, 60, true, x, hat);
    auto& turnip = static_cast<ZevovaManager&>(*controller->AddZevovaFromData(*life.zevovaList.back()));
    turnip.Zevova().canMove = canMove;
    return turnip;
  }

  // Frames with the autopilot's hands until `done` holds or `seconds` have passed; whether it held.
  template <typename Done>
  bool PlayUntil(double seconds, Done done) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      loop.Step(kFrame, false);
      driver.Step(*controller, static_cast<float>(kFrame));
      if (done()) return true;
    }
    return false;
  }
  void Seconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame) + 1; ++i) loop.Step(kFrame, false);
  }
  bool Unlocked(Achievements a) const {
    const auto& list = storefront.Unlocked();
    return std::find(list.begin(), list.end(), a) != list.end();
  }

  GameData game;
  LifeData life;
  TallyGameMenu hud;
  CountingAchievementEvents storefront;
  RandomSource random;
  Autopilot pilot;
  AutopilotDriver driver;
  engine::EngineContext engine;
  engine::EngineLoop loop{engine};
  GameController* controller = nullptr;
};

TEST(AutopilotStage, PlaysAHatWearerForItsHatWhichIsThenKeptAndNoLongerPlayedFor) {
  PilotStage s(20);
  ZevovaManager& wearer = s.AddTurnip(RelationshipType::Strangers, 25, 3, Hats::HAT_40_Mushroom, false);
  ASSERT_TRUE(s.PlayUntil(240, [&] { return s.controller->RockPaperScissorsWon() > 0; }));
  EXPECT_TRUE(s.game.IsHatUnlocked(Hats::HAT_40_Mushroom));
  EXPECT_EQ(s.life.totalHatsWon, 1);
  EXPECT_TRUE(s.Unlocked(Achievements::L04_Miseta));
  EXPECT_FALSE(wearer.Zevova().isRockPaperScissors);
  // Once the hat is won the wearer is met like anyone else.
  const int games = s.controller->RockPaperScissorsPlayed();
  const int played = s.controller->InteractionsPlayed();
  ASSERT_TRUE(s.PlayUntil(120, [&] { return s.controller->InteractionsPlayed() > played; }));
  EXPECT_EQ(s.controller->RockPaperScissorsPlayed(), games);
}

// Keeping pace, the walk does not come apart: a friend with well-kept bars becomes a romance within
// two picked walks for every seed tried (left to its modes the pilot needs about five).
TEST(AutopilotStage, WalksHandInHandWithAFriendOfItsAgeUntilTheyAreARomance) {
  for (const std::uint64_t seed : {17u, 4u, 29u}) {
    PilotStage s(20, seed);
    ZevovaManager& friendTurnip = s.AddTurnip(RelationshipType::BestFriends, 21, 3, Hats::NO_HAT, true);
    for (CharacterData* d : {static_cast<CharacterData*>(s.life.zevovaData.get()), &friendTurnip.Data()}) {
      d->physicalContact = d->intimacy = d->belonging = 90;
    }
    const bool romance = s.PlayUntil(
        600, [&] { return friendTurnip.Zevova().relationshipType == RelationshipType::Romantic; });
    ASSERT_TRUE(romance) << "seed " << seed << ", walks started: " << s.driver.RomanceWalks();
    // A picked walk may still be turned down; one that comes apart has to be picked again.
    EXPECT_LE(s.driver.RomanceWalks(), 2) << "seed " << seed;
    EXPECT_EQ(s.life.totalRomances, 1);
  }
}

TEST(AutopilotStage, WalksAKnownPetOnTheLeashUntilItIsThePlayersPet) {
  PilotStage s(20, 5);
  std::unique_ptr<PetData> record = s.life.CreatePet(0);
  record->relationshipType = RelationshipTypePet::Known;
  record->posX = 3;
  record->active = true;
  record->born = true;
  record->canMove = true;
  record->physicalContact = record->intimacy = record->belonging = 90;
  PetData& pet = *record;
  s.life.zevovaList.push_back(std::move(record));
  ASSERT_NE(s.controller->AddZevovaFromData(pet), nullptr);
  ASSERT_TRUE(s.PlayUntil(600, [&] { return pet.relationshipType == RelationshipTypePet::Pet; }))
      << "walks started: " << s.driver.PetWalks();
  EXPECT_LE(s.driver.PetWalks(), 2);
  EXPECT_EQ(s.game.totalPets, 1);
}

TEST(AutopilotStage, TheStageTellsTheStorefrontOfTheSowerAndTheElectricTurnip) {
  {
    PilotStage s(30);
    s.game.totalSons = 24;
    ZevovaManager& partner = s.AddTurnip(RelationshipType::Partner, 30, 2, Hats::NO_HAT, true);
    s.controller->CreateSon(partner);
    ASSERT_TRUE(s.PlayUntil(60, [&] { return !s.controller->CreatingSon(); }));
    EXPECT_EQ(s.storefront.Stats().at("totalSons").value, 25);
    EXPECT_TRUE(s.Unlocked(Achievements::L09_TurnipSower));
  }
  for (const int before : {3, 4}) {
    PilotStage s(30);
    s.game.totalDiesFromLightning = before;
    s.controller->Player()->DoDie(true);
    EXPECT_EQ(s.storefront.Stats().at("totalDiesFromLightning").value, before + 1);
    // Only the fifth death by lightning unlocks it.
    EXPECT_EQ(s.Unlocked(Achievements::L10_ElectricTurnip), before == 4);
  }
}

// The headless HUD keeps the game record as the game's does: a friend, a partner and a pet count
// the first time they are reached, not when reached again.
// What the rules tell the HUD passes through the stage, which keeps the records on the way and asks
// for a snapshot only of a relation reached for the first time.
TEST(AutopilotStage, TheStageCountsEachFriendPartnerAndPetOnceAndSnapsOnlyTheFirstTime) {
  PilotStage s(20);
  ZevovaManager& turnip = s.AddTurnip(RelationshipType::Known, 20, 3, Hats::NO_HAT, true);
  const CharacterData& record = turnip.Data();
  GameMenuEvents& hud = s.controller->Hud();
  hud.OnRelationshipChanged(record, RelationshipType::Known, RelationshipType::Friends);
  hud.OnRelationshipChanged(record, RelationshipType::Friends, RelationshipType::Known);
  hud.OnRelationshipChanged(record, RelationshipType::Known, RelationshipType::Friends);
  hud.OnRelationshipChanged(record, RelationshipType::Romantic, RelationshipType::Partner);
  hud.OnRelationshipChanged(record, RelationshipType::Partner, RelationshipType::Partner);
  EXPECT_EQ(s.game.totalFriends, 1);
  EXPECT_EQ(s.game.totalPartners, 1);
  EXPECT_EQ(s.storefront.Stats().at("totalFriends").reports, 1);
  EXPECT_EQ(s.hud.Tally().polaroids, 2u);  // the first friendship and the first partnership
  EXPECT_EQ(s.hud.Tally().relationshipChanges, 5u);
  s.life.zevovaList.push_back(s.life.CreatePet(0));
  CharacterManager& pet = *s.controller->AddZevovaFromData(*s.life.zevovaList.back());
  for (int i = 0; i < 2; ++i)
    hud.OnRelationshipChanged(pet.Data(), RelationshipTypePet::Known, RelationshipTypePet::Pet);
  EXPECT_EQ(s.game.totalPets, 1);
  EXPECT_EQ(s.storefront.Stats().at("totalPets").value, 1);
  EXPECT_EQ(s.hud.Tally().polaroids, 3u);
}

}  // namespace
}  // namespace sprigel::testing
