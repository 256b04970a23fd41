// The hazards in their looks: the clips' events, not the rules' own timers, drive the mole's meal and
// the lightning's strike, and every moth gets wings.

#include "presentation/hazard_looks.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "presentation/hazard_look_moth.hpp"
#include "presentation/hazard_look_rayo.hpp"
#include "presentation/hazard_look_topota.hpp"
#include "presentation/stage_look.hpp"
#include "simulation/stage/hazards/moth_controller.hpp"
#include "simulation/stage/hazards/moths_controller.hpp"
#include "simulation/stage/hazards/rayo_controller.hpp"
#include "simulation/stage/hazards/stage_hazards.hpp"
#include "simulation/stage/hazards/topota_animation_controller.hpp"
#include "simulation/stage/hazards/topota_controller.hpp"
#include "simulation/stage/stage_fixture.hpp"
#include "simulation/stage/zevova_manager.hpp"

#include <gtest/gtest.h>

namespace sprigel::presentation {
namespace {

using sprigel::testing::StageFixture;

// A resumed mission life with every hazard, dressed.
GameController& DressedHazards(StageFixture& f) {
  // The flags are set on the life that `CreateLife` has just filled and before the stage is built,
  // so the hazards are switched on from the stage's first frame.
  f.life.CreateLife(GameMode::Mission, f.game.GetMissionData(25), f.game);
  f.life.zevovaData->name = "Sprout";
  f.life.moths = true;
  f.life.lightning = true;
  f.life.timeYears = 0.3f;
  GameController& c = f.PrepareEmptyStage(30);
  c.gameObject().AddComponent<StageLook>(c);
  f.Frames(2);
  return c;
}

// Follows one attack through its clip: the death must come at the eating moment and the mole must
// vanish when the clip ends.
TEST(HazardLooks, TheMolesAttackClipSwallowsThePlayerAndEndsTheAttack) {
  StageFixture f;
  GameController& c = DressedHazards(f);
  TopotaController& mole = *FindHazards(c).topota;
  mole.StartTopota();
  f.Frames(2);
  ASSERT_NE(mole.gameObject().GetComponent<TopotaLook>(), nullptr);
  // While this holds, the events of the look's clip decide when the mole eats and ends, and the
  // figure's own timers do not.
  EXPECT_TRUE(mole.AttackFigure().LookDriven());
  mole.DoAttack();
  // A tenth of a second past the bite gives the event time to fire without waiting for the end of
  // the attack.
  f.Seconds(TopotaAnimationController::kEatTime + 0.1);
  EXPECT_TRUE(f.life.zevovaData->died);
  f.Seconds(TopotaAnimationController::kAttackLength);
  EXPECT_FALSE(mole.gameObject().activeSelf());
  // Exactly one death is reported, so clip and rules must not both announce it.
  EXPECT_EQ(f.hud.deaths.size(), 1u);
}

TEST(HazardLooks, TheBoltsClipStrikesAndEndsTheLightningAndMothsGetWings) {
  StageFixture f;
  GameController& c = DressedHazards(f);
  const StageHazards hazards = FindHazards(c);
  RayoController& rayo = *hazards.rayo;
  ASSERT_NE(rayo.gameObject().GetComponent<RayoLook>(), nullptr);
  EXPECT_TRUE(rayo.LookDriven());
  // Steps frame by frame until a warning begins, at most 200 times. A cooldown met on the way is
  // cut short, so the loop does not spend its frames waiting for it.
  for (int i = 0; i < 200 && rayo.Phase() != LightningCycle::Phase::Warning; ++i) {
    if (rayo.Phase() == LightningCycle::Phase::CoolingDown) rayo.StopLightning();
    f.Frames(1);
  }
  ASSERT_EQ(rayo.Phase(), LightningCycle::Phase::Warning);
  // The player stands under it.
  ZevovaManager& player = *c.Player();
  const engine::Vec3 at = player.transform().position();
  // The strike's place is read during the warning, and the player is moved under it with its
  // height kept.
  player.transform().SetPosition({rayo.StrikeX(), at.y, 0});
  f.life.lightning = false;  // no roll for another
  // Covers the delay before the bolt and its way down to the ground, plus a small margin.
  f.Seconds(kLightningDelay + RayoController::kTouchFloorTime + 0.1);
  EXPECT_TRUE(f.life.zevovaData->died);
  // Counted once for the game as well, which shows that the death was put down to lightning and
  // not to another cause.
  EXPECT_EQ(f.game.totalDiesFromLightning, 1);
  f.Seconds(RayoController::kRayLength + kLightningTail);
  EXPECT_FALSE(rayo.LightningStarted());

  MothsController& moths = *hazards.moths;
  // Without this check an empty pool would let the loop below pass without looking at a single
  // moth.
  ASSERT_FALSE(moths.MothPool().empty());
  for (MothController* moth : moths.MothPool())
    EXPECT_NE(moth->gameObject().GetComponent<MothLook>(), nullptr);
}

}  // namespace
}  // namespace sprigel::presentation
