// The hazards on stage: the mole chasing and swallowing the player, moths coming to a player who
// stands still, lightning striking within reach, and the reset stopping all of them.

#include "data/objective_data.hpp"
#include "engine/core/game_object.hpp"
#include "simulation/death_rules.hpp"
#include "simulation/stage/character_manager.hpp"
#include "simulation/stage/grave_controller.hpp"
#include "simulation/stage/hazards/moth_controller.hpp"
#include "simulation/stage/hazards/moths_controller.hpp"
#include "simulation/stage/hazards/rayo_controller.hpp"
#include "simulation/stage/hazards/stage_hazards.hpp"
#include "simulation/stage/hazards/topota_animation_controller.hpp"
#include "simulation/stage/hazards/topota_controller.hpp"
#include "simulation/stage/stage_fixture.hpp"
#include "simulation/stage/zevova_manager.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace sprigel::testing {
namespace {

// The cast gives a signed count that compares with the plain numbers in the tests without a sign
// warning.
int Count(const std::vector<WarningType>& warnings, WarningType type) {
  return static_cast<int>(std::count(warnings.begin(), warnings.end(), type));
}

// A new life of mission `id`, played up to the end of the birth.
GameController& BornInMission(StageFixture& f, int id) {
  // The fixture's life is replaced by a mission life before Prepare builds the stage from it.
  f.life.CreateLife(GameMode::Mission, f.game.GetMissionData(id), f.game);
  f.life.zevovaData->name = "Sprout";
  GameController& c = f.Prepare();
  c.InitGame(nullptr);
  // The waits follow the order of a birth: start delay, sparkles, birth clip. The last 0.2 leaves
  // the player born and in control when the tests take over.
  f.Seconds(GameController::kStartDelay + CharacterTimings::kBirthSparkles + CharacterClipLengths::kBirth +
            0.2);
  return c;
}

// Frames until `done` holds, at most `seconds` of them; false when it never did.
template <typename Done>
bool FramesUntil(StageFixture& f, double seconds, Done done) {
  // The condition is tested before each frame and once more after the last, so a condition that
  // already holds costs no frame and one met by the final frame still counts.
  for (int i = 0; i < static_cast<int>(seconds / StageFixture::kFrame); ++i) {
    if (done()) return true;
    f.Frames(1);
  }
  return done();
}

TEST(StageHazards, TheMoleChasesAStandingPlayerSwallowsItAtZeroAndItsGraveRises) {
  StageFixture f;
  GameController& c = BornInMission(f, 25);  // the mission of dying by the mole
  // The tests work on a copy of the mission's objectives. The controller gets a pointer to it, so
  // the vector has to stay alive and in place until the death is judged.
  std::vector<ObjectiveData> objectives = *f.life.missionData->objectives;
  c.SetObjectives(&objectives);
  TopotaController* mole = TopotaController::Instance();
  ASSERT_NE(mole, nullptr);
  // The chase is on as soon as the birth is over, with the mole starting out of view beyond the
  // left edge.
  EXPECT_TRUE(mole->Following());
  EXPECT_TRUE(mole->gameObject().activeSelf());
  EXPECT_LT(mole->X(), c.Left());

  // The world scrolling carries the mole back.
  const float before = mole->X();
  c.MoveScrolls(0.5f);
  EXPECT_FLOAT_EQ(mole->X(), before - 0.5f);

  ZevovaManager* player = c.Player();
  // The interface being hidden marks the moment the mole reaches the player. Nobody touches the
  // controls, so the player just stands there.
  ASSERT_TRUE(FramesUntil(f, 120, [&] { return f.hud.uiHidden > 0; }));
  EXPECT_GE(Count(f.hud.warnings, WarningType::Topota), 1);
  // On reaching the player the mole is put at exactly 0, stops following and starts its attack.
  EXPECT_EQ(mole->X(), 0);
  EXPECT_FALSE(mole->Following());
  EXPECT_TRUE(mole->Attacking());
  EXPECT_EQ(f.hud.buttonsDisabled, 1);
  EXPECT_FALSE(player->ControlEnabled());
  // Being caught is not yet the death. The player has lost control but stays alive until the
  // eating time has passed.
  EXPECT_FALSE(f.life.zevovaData->died);

  f.Seconds(TopotaAnimationController::kEatTime);
  EXPECT_TRUE(f.life.zevovaData->died);
  // diedByTopota has to be known when the objectives are judged, since this mission asks for this
  // very death.
  EXPECT_TRUE(f.life.diedByTopota);
  EXPECT_TRUE(objectives[0].isAchieved);  // judged at the death, with the mole's meal known

  f.Seconds(1.5);
  EXPECT_FALSE(mole->gameObject().activeSelf());
  // The name may come up once only: a death by the mole must not be announced a second time when
  // the grave appears.
  EXPECT_EQ(std::count(f.hud.deaths.begin(), f.hud.deaths.end(), "Sprout"), 1);
  ASSERT_FALSE(c.ListGraves().empty());
  // The newest grave refers to the player's own record, and the player's object is switched off in
  // its favour.
  EXPECT_EQ(&c.ListGraves().back()->Data(), f.life.zevovaData.get());
  EXPECT_FALSE(player->gameObject().activeSelf());
  f.Seconds(2);
  EXPECT_EQ(mole->X(), 0);  // it never moves again
}

TEST(StageHazards, MothsWarnAtSevenSecondsComeAtNineClingAndLeaveARunningPlayer) {
  StageFixture f;
  f.life.moths = true;
  GameController& c = f.PrepareEmptyStage(30);
  // An expectancy of 80 against an age of 30 leaves the moths plenty to eat, so the loss can be
  // measured without the player dying of it.
  f.life.zevovaData->lifeExpectancy = 80;
  MothsController* moths = MothsController::Instance();
  ASSERT_NE(moths, nullptr);
  EXPECT_TRUE(moths->Active());
  EXPECT_EQ(moths->MothPool().size(), 20u);

  // The timer started with the first frame of the stage.
  const float started = moths->SpawnTimer();
  // The waits count down the timer just read. With 2.1 seconds left there is no warning, with 1.9
  // there is one, with 0.3 still no moth, and at zero the first one is out.
  f.Seconds(started - 2 - 0.1);
  EXPECT_EQ(Count(f.hud.warnings, WarningType::Moths), 0);
  f.Seconds(0.2);
  EXPECT_EQ(Count(f.hud.warnings, WarningType::Moths), 1);
  f.Seconds(1.6);
  EXPECT_TRUE(moths->ActiveMoths().empty());
  f.Seconds(0.3);
  ASSERT_EQ(moths->ActiveMoths().size(), 1u);
  MothController& first = *moths->ActiveMoths().front();
  EXPECT_EQ(first.TargetCharacter(), c.Player());  // nobody else is on stage
  EXPECT_EQ(first.CurrentStatus(), MothController::Status::FlyingToTarget);
  EXPECT_EQ(first.SpriteOrder(), MothController::kOrderFlying);

  ASSERT_TRUE(
      FramesUntil(f, 4.1, [&] { return first.CurrentStatus() == MothController::Status::AttachedToTarget; }));
  // A clinging moth is drawn relative to the player's order, so it stays in front of its target
  // even when that order changes.
  EXPECT_EQ(first.SpriteOrder(), c.Player()->SpriteOrder() + MothController::kOrderOverTarget);
  const engine::Vec3 on = first.transform().position();
  const engine::Vec3 player = c.Player()->transform().position();
  EXPECT_LT(std::abs(on.x - player.x), 0.5f);
  // Read after the first moth has settled, so what is lost in the next two seconds is the work of
  // clinging moths.
  const float expectancy = f.life.zevovaData->lifeExpectancy;
  f.Seconds(2);
  EXPECT_GT(moths->ActiveMoths().size(), 1u);  // more keep coming while the player stands
  EXPECT_LT(f.life.zevovaData->lifeExpectancy, expectancy - 0.25f);

  // Running shakes them off, and no new one comes meanwhile.
  f.controls.mode = ScriptedControls::Mode::Tap;
  ASSERT_TRUE(FramesUntil(f, 12, [&] {
    // The condition holds when no moth is in any state but leaving. An empty list meets it too, so
    // it cannot miss moths that are already gone.
    return std::none_of(moths->ActiveMoths().begin(), moths->ActiveMoths().end(), [](MothController* m) {
      return m->CurrentStatus() != MothController::Status::LeavingTarget;
    });
  }));
  ASSERT_TRUE(FramesUntil(f, 2.1, [&] { return moths->ActiveMoths().empty(); }));
  // The pool is back to its full 20 when the last moth has left, which shows that each one was
  // returned.
  EXPECT_EQ(moths->MothPool().size(), 20u);
  // Many moths came, but the warning was given once for the whole visit.
  EXPECT_EQ(Count(f.hud.warnings, WarningType::Moths), 1);
}

TEST(StageHazards, AMothNeverEatsBelowTheAgeOfWhomItClingsTo) {
  StageFixture f;
  f.life.moths = true;
  GameController& c = f.PrepareEmptyStage(30);
  // Only 0.2 years lie between the age of 30 and the expectancy. Six seconds are enough to fly in
  // and eat that up, so the loss has to stop at exactly 30.
  f.life.zevovaData->lifeExpectancy = 30.2f;
  MothsController& moths = *MothsController::Instance();
  // The moth is borrowed and sent by hand, which spares the wait for the spawn timer.
  MothController* moth = moths.BorrowMoth();
  ASSERT_NE(moth, nullptr);
  moth->Init(*c.Player());
  f.Seconds(6);
  ASSERT_EQ(moth->CurrentStatus(), MothController::Status::AttachedToTarget);
  EXPECT_FLOAT_EQ(f.life.zevovaData->lifeExpectancy, 30);
}

// A resumed mission life with lightning and two turnips on stage.
struct LightningStage {
  // The fixture comes first because the pointers below refer to things it owns, and members are
  // built in the order they are declared.
  StageFixture f;
  GameController* c = nullptr;
  std::vector<CharacterManager*> others;

  LightningStage() {
    f.life.CreateLife(GameMode::Mission, f.game.GetMissionData(8), f.game);
    f.life.zevovaData->name = "Sprout";
    f.life.timeYears = 0.3f;  // in the autumn rains
    c = &f.PrepareEmptyStage(30);
    // The two turnips are the first records of the life that are not pets. Born, not died and an
    // expectancy of 90 are set so that nothing but the lightning should end them during the test.
    for (auto& record : f.life.zevovaList) {
      if (others.size() == 2) break;
      if (record->characterType == CharacterType::NpcPet) continue;
      record->born = true;
      record->died = false;
      record->lifeExpectancy = 90;
      // The cast is unchecked and relies on the pets having been skipped above.
      auto* turnip = static_cast<ZevovaManager*>(c->AddZevovaFromData(*record));
      turnip->waiting = true;  // they stand where they are put
      others.push_back(turnip);
    }
  }
  RayoController& Rayo() const { return *RayoController::Instance(); }
  // Rolls until a strike is placed (a roll without one is let go at once).
  void UntilStrike() {
    // A strike is not certain, and neither is the end of this loop with one: after 200 rounds it
    // gives up quietly. Callers therefore check for the Warning phase themselves. Stopping a
    // cooling-down cycle frees the next frame for a new roll.
    for (int i = 0; i < 200 && Rayo().Phase() != LightningCycle::Phase::Warning; ++i) {
      if (Rayo().Phase() == LightningCycle::Phase::CoolingDown) Rayo().StopLightning();
      f.Frames(1);
    }
  }
};

TEST(StageHazards, LightningKillsWithinItsReachAndSparesWhoStandsExactlyAtIt) {
  LightningStage s;
  GameController& c = *s.c;
  s.UntilStrike();
  ASSERT_EQ(s.Rayo().Phase(), LightningCycle::Phase::Warning);
  EXPECT_EQ(Count(s.f.hud.warnings, WarningType::Lightning), 1);
  ASSERT_FALSE(s.f.hud.lightningWarningPositions.empty());
  const float warningX = s.f.hud.lightningWarningPositions.back();
  EXPECT_GE(warningX, c.Left() + 1);
  EXPECT_LE(warningX, c.Right() - 1);
  EXPECT_TRUE(s.Rayo().BoltShown());

  // Everyone in place just before the bolt comes down.
  s.f.Seconds(kLightningDelay - 0.5);
  EXPECT_EQ(s.Rayo().Phase(), LightningCycle::Phase::Warning);
  const float strike = s.Rayo().StrikeX();
  // Only x changes. Keeping y leaves each character on the floor.
  auto put = [](CharacterManager& who, float x) {
    const engine::Vec3 at = who.transform().position();
    who.transform().SetPosition({x, at.y, 0});
  };
  put(*c.Player(), strike + 1.4f);
  // The limit itself is outside the reach: the player at 1.4 and the turnip at 0.5 die, while the
  // one at exactly kLightningKillRadius lives.
  put(*s.others[0], strike - kLightningKillRadius);
  put(*s.others[1], strike + 0.5f);
  s.f.Seconds(0.5 + RayoController::kTouchFloorTime + 0.05);

  EXPECT_TRUE(s.f.life.zevovaData->died);
  // The turnip died as well, yet the total is 1: it counts the player's deaths by lightning.
  EXPECT_EQ(s.f.game.totalDiesFromLightning, 1);
  EXPECT_FALSE(s.others[0]->Data().died);
  EXPECT_TRUE(s.others[1]->Data().died);
  EXPECT_TRUE(s.Rayo().LightningStarted());

  // The tail, then the lightning is over and the bolt hidden (with no roll for another).
  s.f.life.lightning = false;
  // The clock already stands 0.05 past the touch on the floor. What remains is the rest of the ray
  // and the tail, with 0.1 to spare.
  s.f.Seconds(RayoController::kRayLength - RayoController::kTouchFloorTime + kLightningTail + 0.1);
  EXPECT_FALSE(s.Rayo().LightningStarted());
  EXPECT_FALSE(s.Rayo().BoltShown());
}

TEST(StageHazards, LightningIsTriedInTheRainsAndAStrikeMovesWithTheWorld) {
  LightningStage s;
  GameController& c = *s.c;
  EXPECT_TRUE(s.Rayo().LightningStarted());  // tried on the first rainy frame
  s.UntilStrike();
  ASSERT_EQ(s.Rayo().Phase(), LightningCycle::Phase::Warning);
  const float strike = s.Rayo().StrikeX();
  // The number of positions told to the HUD is kept, because each scroll has to send the moved
  // warning once more.
  const std::size_t positions = s.f.hud.lightningWarningPositions.size();
  c.MoveScrolls(0.75f);
  EXPECT_FLOAT_EQ(s.Rayo().StrikeX(), strike - 0.75f);
  // The logical strike and the drawn object must move together, or the bolt would come down away
  // from where it kills.
  EXPECT_FLOAT_EQ(s.Rayo().transform().position().x, strike - 0.75f);
  EXPECT_EQ(s.f.hud.lightningWarningPositions.size(), positions + 1);
}

TEST(StageHazards, NoLightningIsTriedOutsideTheRains) {
  StageFixture dry;
  dry.life.lightning = true;
  // The fraction of the year decides the season: 0.1 is dry, while the 0.3 used in LightningStage
  // falls in the rains.
  dry.life.timeYears = 0.1f;  // summer
  dry.PrepareEmptyStage(30);
  dry.Seconds(1);
  // The controller must exist, so that a missing one is not taken for lightning that was held back
  // by the season.
  ASSERT_NE(FindHazards(*dry.controller).rayo, nullptr);
  EXPECT_FALSE(FindHazards(*dry.controller).rayo->LightningStarted());
}

TEST(StageHazards, ResetStopsTheMoleTheMothsAndTheLightning) {
  StageFixture f;
  f.life.CreateLife(GameMode::Mission, f.game.GetMissionData(25), f.game);
  f.life.zevovaData->name = "Sprout";
  f.life.moths = true;
  f.life.lightning = true;
  f.life.timeYears = 0.3f;
  GameController& c = f.PrepareEmptyStage(30);
  // The pointers are fetched before the reset and used after it, so the same three controllers are
  // seen running and then stopped.
  const StageHazards hazards = FindHazards(c);
  ASSERT_NE(hazards.topota, nullptr);
  ASSERT_NE(hazards.moths, nullptr);
  ASSERT_NE(hazards.rayo, nullptr);
  hazards.topota->slowMode = true;  // it must not reach the player before the reset
  hazards.topota->StartTopota();
  // Ten seconds are longer than the moths' nine, so all three hazards are at work before the
  // reset. The two asserts below make sure of it.
  f.Seconds(10);
  ASSERT_FALSE(hazards.moths->ActiveMoths().empty());
  ASSERT_TRUE(hazards.rayo->LightningStarted());

  c.Reset();
  f.Frames(2);
  EXPECT_FALSE(hazards.topota->Following());
  EXPECT_FALSE(hazards.topota->gameObject().activeSelf());
  EXPECT_FALSE(hazards.moths->Active());
  EXPECT_TRUE(hazards.moths->ActiveMoths().empty());
  // A reset empties the pool of waiting moths too, unlike the end of a normal visit, where all 20
  // go back into it.
  EXPECT_TRUE(hazards.moths->MothPool().empty());
  EXPECT_FALSE(hazards.rayo->LightningStarted());
  EXPECT_FALSE(hazards.rayo->BoltShown());
  const std::size_t warnings = f.hud.warnings.size();
  // Another ten seconds would be enough for a new moth warning if any timer had survived the
  // reset.
  f.Seconds(10);
  EXPECT_EQ(f.hud.warnings.size(), warnings);
}

TEST(StageHazards, EachHazardHasOneControllerAndASecondOneRemovesItself) {
  StageFixture f;
  f.life.lightning = true;
  GameController& c = f.PrepareEmptyStage(30);
  RayoController* first = RayoController::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(FindHazards(c).rayo, first);
  auto& object = f.engine.CreateGameObject("Rayo2");
  // The handle can be asked whether its component is still alive, which a plain pointer could not
  // tell once the component is gone.
  const engine::Handle<RayoController> extra(&object.AddComponent<RayoController>(c));
  f.Frames(1);
  EXPECT_EQ(RayoController::Instance(), first);
  EXPECT_FALSE(extra.alive());
  // Asking for the hazards again returns the controller already there and does not make another.
  EXPECT_EQ(EnsureHazards(c).rayo, first);
}

}  // namespace
}  // namespace sprigel::testing
