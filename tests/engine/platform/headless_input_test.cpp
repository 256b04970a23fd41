/*
 * Plays scripted input and focus changes through the headless platform and checks on which frames
 * the game sees them. The platform feeds events to the engine, the loop updates an InputProbe
 * component, and the probe records frame numbers for the test to compare. Frames are numbered from
 * 1, and each advances virtual time by 0.02 seconds.
 */
#include "engine/audio/audio_system.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/engine_loop.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/headless/headless_platform.hpp"

#include <SDL_scancode.h>
#include <gtest/gtest.h>

namespace sprigel::engine {
namespace {

// Notes, frame by frame, what the game would see of the input.
struct InputProbe : Component {
  std::vector<std::int64_t> spaceDown, spaceUp, spaceHeld, clicks, padSouth;
  Vec2 lastClick;
  std::string typed;
  int touchesBegan = 0;
  PadType padType = PadType::Other;
  bool padSeen = false;
  float stickX = 0.0f;
  void Update() override {
    const Input& in = engine().input();
    const std::int64_t f = time().frameCount();
    if (in.GetKeyDown(SDL_SCANCODE_SPACE)) spaceDown.push_back(f);
    if (in.GetKeyUp(SDL_SCANCODE_SPACE)) spaceUp.push_back(f);
    if (in.GetKey(SDL_SCANCODE_SPACE)) spaceHeld.push_back(f);
    if (in.GetMouseButtonDown(1)) {
      clicks.push_back(f);
      lastClick = in.mousePosition();
    }
    for (const Touch& t : in.touches()) touchesBegan += t.phase == TouchPhase::Began ? 1 : 0;
    if (const PadState* pad = in.pad(7)) {
      padSeen = true;
      padType = pad->type;
      stickX = pad->axes[0];
    }
    if (in.GetPadButtonDown(0)) padSouth.push_back(f);
    typed += in.inputString();
  }
};

struct Rig {
  HeadlessPlatform platform{{{64, 36}, {64, 36}, 0.02}};
  EngineContext engine;
  EngineLoop loop{engine};
  InputProbe& probe = engine.CreateGameObject("probe").AddComponent<InputProbe>();
};

TEST(HeadlessInput, ScriptedEventsArriveAtTheirFrames) {
  Rig r;
  r.platform.script()
      .KeyDown(3, SDL_SCANCODE_SPACE)
      .KeyUp(6, SDL_SCANCODE_SPACE)
      .Click(4, {12.0f, 30.0f})
      .Touch(5, 1, TouchPhase::Began, {1, 1})
      .Touch(6, 1, TouchPhase::Moved, {2, 2})
      .Touch(7, 1, TouchPhase::Ended, {2, 2})
      .PadAdded(2, 7, PadType::Switch, "Pro Controller")
      .PadButton(8, 7, 0, true)
      .PadAxis(8, 7, 0, -0.75f)
      .Text(5, "na")
      .Text(5, "bo");
  r.loop.Run(r.platform, 10);
  EXPECT_EQ(r.probe.spaceDown, (std::vector<std::int64_t>{3}));
  // The key counts as held on the frame it goes down but no longer on the frame it comes up, so 3
  // to 6 gives 3, 4 and 5.
  EXPECT_EQ(r.probe.spaceHeld, (std::vector<std::int64_t>{3, 4, 5}));
  EXPECT_EQ(r.probe.spaceUp, (std::vector<std::int64_t>{6}));
  EXPECT_EQ(r.probe.clicks, (std::vector<std::int64_t>{4}));
  EXPECT_FLOAT_EQ(r.probe.lastClick.x, 12.0f);
  EXPECT_FLOAT_EQ(r.probe.lastClick.y, 30.0f);
  // The touch lasts from frame 5 to 7, but only its first frame is in the Began phase.
  EXPECT_EQ(r.probe.touchesBegan, 1);
  EXPECT_TRUE(r.probe.padSeen);
  EXPECT_EQ(r.probe.padType, PadType::Switch);
  EXPECT_FLOAT_EQ(r.probe.stickX, -0.75f);
  EXPECT_EQ(r.probe.padSouth, (std::vector<std::int64_t>{8}));
  EXPECT_EQ(r.probe.typed, "nabo");
  EXPECT_NEAR(r.platform.virtualTime(), 0.2, 1e-9);
  EXPECT_NEAR(r.engine.time().realtimeSinceStartup(), 0.2, 1e-9);
}

TEST(HeadlessInput, LosingFocusPausesTheGameAndItsSoundUntilFocusReturns) {
  Rig r;
  AudioSystem::Options silent;
  silent.openDevice = false;
  AudioSystem& audio = r.engine.SetService(std::make_unique<AudioSystem>(silent));
  // The first run covers only the changes at 4 and 7; those at 9 and 10 wait in the script for the
  // second run.
  r.platform.script().Focus(4, false).Focus(7, true).Focus(9, false).Focus(10, true);
  r.platform.QuitAfter(8);
  r.loop.Run(r.platform);
  EXPECT_EQ(r.platform.frame(), 8);
  // Frame 7 already runs because focus returns before its update, so the frames that count are 1,
  // 2, 3, 7 and 8.
  EXPECT_EQ(r.engine.time().frameCount(), 5) << "frames 4 to 6 did not run";
  EXPECT_FALSE(r.engine.paused());
  EXPECT_FALSE(audio.paused());

  // The game paused its own sound; focus coming and going keeps it quiet.
  audio.SetPaused(AudioPauseReason::Game, true);
  r.platform.QuitAfter(10);
  r.loop.Run(r.platform);
  EXPECT_EQ(r.platform.frame(), 10);
  EXPECT_FALSE(r.engine.paused());
  // Pause reasons are kept apart: focus returning at frame 10 clears its own, while the Game
  // reason stays until it is cleared below.
  EXPECT_TRUE(audio.paused());
  audio.SetPaused(AudioPauseReason::Game, false);
  EXPECT_FALSE(audio.paused());
}

}  // namespace
}  // namespace sprigel::engine
