// Walking characters keep to the floor under them: a turnip settles onto it, a pet stands on it at once,
// and whoever stands still is not probed.

#include "engine/core/game_object.hpp"
#include "engine/physics/shape_colliders_2d.hpp"
#include "simulation/stage/character_manager.hpp"
#include "simulation/stage/stage_fixture.hpp"
#include "simulation/stage/zevova_manager.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace sprigel::testing {
namespace {

// A step of floor `rise` above the ground, from `from` on to the right.
void AddStep(StageFixture& f, float from, float groundY, float rise) {
  auto& step = f.engine.CreateGameObject("Step");
  step.SetLayer(GameController::kFloorLayer);
  step.SetTag(GameController::kFloorTag);
  step.AddComponent<engine::PolygonCollider2D>(std::vector<engine::Vec2>{
      {from, groundY + rise}, {from + 100, groundY + rise}, {from + 100, groundY - 5}, {from, groundY - 5}});
}

TEST(FloorProbe, AWalkingTurnipSettlesOntoTheFloorUnderItAndAStandingOneStays) {
  StageFixture f;
  GameController& c = f.PrepareEmptyStage(30);
  ZevovaManager& player = *c.Player();
  const float ground = player.transform().position().y;
  AddStep(f, player.PositionX() - 1, ground, 0.3f);
  f.Seconds(1);
  EXPECT_FLOAT_EQ(player.transform().position().y, ground) << "standing, it is not probed";
  EXPECT_FALSE(player.OnFloor());
  f.controls.mode = ScriptedControls::Mode::Hold;
  f.Seconds(1);
  ASSERT_GT(player.Speed(), 0);
  EXPECT_TRUE(player.OnFloor());
  EXPECT_NEAR(player.transform().position().y, ground + 0.3f, 1e-3f);
  EXPECT_NEAR(player.FloorNormal().y, 1, 1e-5f);
}

TEST(FloorProbe, AWalkingPetStandsOnTheFloorAtOnce) {
  StageFixture f;
  GameController& c = f.PrepareEmptyStage(30);
  std::unique_ptr<PetData> record = f.life.CreatePet(0);
  record->active = true;
  record->ageYears = 4;
  f.life.zevovaList.push_back(std::move(record));
  CharacterManager& pet = *c.AddZevovaFromData(*f.life.zevovaList.back());
  const float ground = pet.transform().position().y;
  AddStep(f, pet.PositionX() - 1, ground, 0.2f);
  f.Frames(1);
  // One physics step while it walks.
  pet.SetSpeed(1);
  f.engine.scenes().FixedUpdateAll();
  EXPECT_FLOAT_EQ(pet.transform().position().y, ground + 0.2f);
}

}  // namespace
}  // namespace sprigel::testing
