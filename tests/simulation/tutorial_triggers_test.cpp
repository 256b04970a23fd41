/*
 * Checks when the walking, running and first hat tutorials count as done or begin. The two timers
 * add up time inside TutorialTriggers, while the finished state is kept in GameData, so a tutorial
 * that is done does not fire again.
 */
#include "simulation/tutorial_triggers.hpp"

#include "recording_game_menu.hpp"

#include <gtest/gtest.h>

namespace sprigel {
namespace {

using testing::RecordingGameMenu;

TEST(TutorialTriggersTest, FourSecondsOfHoldingOrOfFullSpeedTeachWalkingAndRunning) {
  GameData game;
  RecordingGameMenu hud;
  TutorialTriggers triggers;
  int changes = 0;
  // 39 frames make 3.9 seconds, just short of four. The last step is 0.11 so that float rounding
  // cannot leave the sum below the limit.
  for (int frame = 0; frame < 39; ++frame) changes += triggers.WalkHeld(0.1f, game, hud) ? 1 : 0;
  EXPECT_FALSE(game.tuto1);
  changes += triggers.WalkHeld(0.11f, game, hud) ? 1 : 0;
  EXPECT_TRUE(game.tuto1);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(hud.tutorialsEnded, std::vector<TutorialType>{TutorialType::TUTORIAL_1_WALK});
  EXPECT_FALSE(triggers.WalkHeld(10, game, hud));

  // Only exactly at the running cap, and only while the running tutorial shows.
  EXPECT_FALSE(triggers.Running(5, 4.99f, 5, true, game, hud));
  // Five seconds would be enough by themselves, so these refusals come from the speed and the
  // flag, and neither call may add to the timer.
  EXPECT_FALSE(triggers.Running(5, 5, 5, false, game, hud));
  EXPECT_FLOAT_EQ(triggers.RunTime(), 0);
  EXPECT_FALSE(triggers.Running(3.9f, 5, 5, true, game, hud));
  EXPECT_TRUE(triggers.Running(0.2f, 5, 5, true, game, hud));
  EXPECT_TRUE(game.tuto4);
  EXPECT_EQ(hud.tutorialsEnded.back(), TutorialType::TUTORIAL_4_RUN);
}

TEST(TutorialTriggersTest, TheFirstHatSeenOnScreenStartsItsTutorialOnce) {
  GameData game;
  RecordingGameMenu hud;
  EXPECT_FALSE(TutorialTriggers::FirstHatSeen(false, 0, 8.6f, game, hud));
  // A position equal to the limit is still outside; 8.5 against 8.6 is inside.
  EXPECT_FALSE(TutorialTriggers::FirstHatSeen(true, 8.6f, 8.6f, game, hud));  // not yet inside
  EXPECT_TRUE(TutorialTriggers::FirstHatSeen(true, 8.5f, 8.6f, game, hud));
  EXPECT_TRUE(game.tutoFirstHat);
  EXPECT_FALSE(TutorialTriggers::FirstHatSeen(true, 0, 8.6f, game, hud));
  EXPECT_EQ(hud.tutorialsStarted, std::vector<TutorialType>{TutorialType::TUTORIAL_8_FIRST_HAT_SEEN});
}

}  // namespace
}  // namespace sprigel
