// The controller's life cycle around a life: the reset, the menu turnip and the pause's save.

#include "simulation/stage/character_manager.hpp"
#include "simulation/stage/stage_fixture.hpp"
#include "simulation/stage/zevova_manager.hpp"

#include <gtest/gtest.h>

namespace sprigel::testing {
namespace {

// The saved life is marked born before Prepare, so there is a cast on stage for Reset to remove.
// Characters, graves, items and the player must be gone as soon as Reset returns, with no frame
// stepped.
TEST(StageLifeCycle, ResetEmptiesTheStageAndPutsTheContainerBack) {
  StageFixture f;
  f.life.zevovaData->born = true;
  GameController& c = f.Prepare();
  ASSERT_FALSE(c.ListZevovas().empty());
  c.Reset();
  EXPECT_FALSE(c.PlayingGame());
  EXPECT_TRUE(c.ListZevovas().empty());
  EXPECT_TRUE(c.ListGraves().empty());
  EXPECT_TRUE(c.ListCollectableItems().empty());
  EXPECT_EQ(c.Player(), nullptr);
  // The container's position is checked only once its delay has run out; the four scenarios must
  // outlast the teardown.
  f.Seconds(GameController::kContainerResetDelay + 0.05);
  EXPECT_EQ(c.ScenariosContainer()->position().x, 0);
  EXPECT_EQ(c.ScenariosContainer()->position().y, 0);
  EXPECT_EQ(c.Scenarios().size(), 4u);
  c.Reset();  // nothing left to tear down
  f.Frames(2);
  EXPECT_TRUE(c.ListZevovas().empty());
}

// The turnip's age is checked as a range, 15 to 60 with both ends allowed, not as one value.
TEST(StageLifeCycle, TheMenuTurnipIsAGrownTurnipDrawnInFront) {
  StageFixture f;
  GameController& c = f.Prepare();
  c.PrepareMenuNabo();
  ZevovaManager* nabo = c.MenuNabo();
  ASSERT_NE(nabo, nullptr);
  EXPECT_EQ(nabo->Data().name, "NaboMenu");
  EXPECT_TRUE(nabo->Data().born);
  EXPECT_GE(nabo->Data().ageYears, 15);
  EXPECT_LE(nabo->Data().ageYears, 60);
  EXPECT_EQ(nabo->SpriteOrder(), SpriteOrderCounter::kPlayerOrder);
  c.DisposeMenuNabo();
  EXPECT_EQ(c.MenuNabo(), nullptr);
}

// Two conditions guard the save: the call must be a pause, not a resume, and playTime must be
// above zero. Resuming at 12 therefore saves nothing, and pausing at 12 saves once.
TEST(StageLifeCycle, PausingSavesTheGameRecordOnlyAfterSomePlay) {
  StageFixture f;
  GameController& c = f.Prepare();
  int saves = 0;
  c.Listeners().saveGame = [&] { ++saves; };
  f.life.playTime = 0;
  c.OnApplicationPause(true);
  EXPECT_EQ(saves, 0);
  f.life.playTime = 12;
  c.OnApplicationPause(false);
  EXPECT_EQ(saves, 0);
  c.OnApplicationPause(true);
  EXPECT_EQ(saves, 1);
}

}  // namespace
}  // namespace sprigel::testing
