// The HUD's small parts: a vital bar's colours and its trailing fill, the relationship bar lit by a
// walk's share, and a goal that reports its achievement once.

#include "data/objective_data.hpp"
#include "engine/ui/image.hpp"
#include "screens/game_menu/bar_relation_points.hpp"
#include "screens/game_menu/item_goal.hpp"
#include "screens/game_menu/vital_bar.hpp"
#include "screens/screens_fixture.hpp"

#include <gtest/gtest.h>

namespace sprigel::testing {
namespace {

using HudWidgets = ScreensRun;

// The values sit on both sides of each limit: 35 is the last red, 36 and 65 are the ends of
// yellow, 66 is the first green. No frame runs in between, so ForceValue has to set the colour at
// once.
TEST_F(HudWidgets, ANeedIsRedBelow36YellowBelow66AndGreenAbove) {
  VitalBar& bar = VitalBar::Build(canvas, "bar", 0.0f, VitalBarColorType::Dynamic);
  for (auto [value, rgb] : {std::pair{35, VitalBar::_colorRojo}, std::pair{36, VitalBar::_colorAmarillo},
                            std::pair{65, VitalBar::_colorAmarillo}, std::pair{66, VitalBar::_colorVerde}}) {
    bar.ForceValue(value);
    EXPECT_EQ(bar.imgBar->color(), engine::Color::FromRgb(rgb)) << value;
  }
  VitalBar& life = VitalBar::Build(canvas, "life", 0.0f, VitalBarColorType::Life);
  // On a Dynamic bar 10 would be red; the Life type keeps its own colour.
  life.ForceValue(10);
  EXPECT_EQ(life.imgBar->color(), engine::Color::FromRgb(VitalBar::_colorVida));
}

TEST_F(HudWidgets, AFallLeavesTheTrailingFillBehindForASecondAndARiseMovesOnlyTheFront) {
  VitalBar& bar = VitalBar::Build(canvas, "bar", 0.0f, VitalBarColorType::Dynamic);
  bar.ForceValue(80);
  bar.Value(40);
  // At 0.6 seconds the front has reached 0.4 while the back still stands at 0.8; by 1.6 seconds
  // the back has caught up.
  Run(0.6f);
  EXPECT_NEAR(bar.imgBar->fillAmount(), 0.4f, 0.01f);
  EXPECT_NEAR(bar.imgBarBack->fillAmount(), 0.8f, 0.01f);
  Run(1.0f);
  EXPECT_NEAR(bar.imgBarBack->fillAmount(), 0.4f, 0.01f);
  bar.Value(70);
  Run(0.6f);
  EXPECT_NEAR(bar.imgBar->fillAmount(), 0.7f, 0.01f);
  EXPECT_NEAR(bar.imgBarBack->fillAmount(), 0.4f, 0.01f);
}

TEST_F(HudWidgets, AWalksShareLightsOnePointPerFifth) {
  BarRelationPoints& bar = BarRelationPoints::Build(canvas, "bar");
  // Counts lit points by their colour alone.
  auto lit = [&bar] {
    int n = 0;
    for (const auto& point : bar.points)
      n += point->color() == engine::Color::FromRgb(BarRelationPoints::colorOk);
    return n;
  };
  // Only whole fifths count: 0.99 is 4.95 fifths, which lights four.
  bar.SetPercentageBar(0.99f);
  EXPECT_EQ(lit(), 4);
  bar.SetPercentageBar(1.0f);
  EXPECT_EQ(lit(), 5);
  // An increment of a bar at no points marks none, so it calls back at once.
  bar.Reset(BarRelationPointsType::Increment, nullptr, 1);
  bool done = false;
  // No frame runs before the check, so the callback must come from inside Animate itself.
  bar.Animate([&done] { done = true; });
  EXPECT_TRUE(done);
}

TEST_F(HudWidgets, AGoalReportsItsAchievementOnce) {
  ItemGoal& goal = ItemGoal::Build(canvas, 0.0f);
  ObjectiveData objective(ObjectiveType::MakeFriends, 3);
  goal.Init(&objective);
  EXPECT_FALSE(goal.UpdateGoal());
  // Changed after Init, so the goal has to read the objective through its pointer and not from a
  // copy. Only the first update after the change returns true, while the check mark stays on.
  objective.isAchieved = true;
  EXPECT_TRUE(goal.UpdateGoal());
  EXPECT_FALSE(goal.UpdateGoal());
  EXPECT_TRUE(goal.goImgCheck->activeSelf());
}

}  // namespace
}  // namespace sprigel::testing
