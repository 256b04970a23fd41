/*
 * Checks which game actions answer to which keys, pad controls and on-screen buttons, and how the
 * manager tracks the device in use. Raw events go into an InputRun, a step carries them to its
 * manager, and the manager's queries are then compared with the expected actions. The two table
 * tests ask every listed query each time, so an extra action that answers fails as surely as a
 * missing one. Events stay in force between frames, so each press needs its own release.
 */
#include "input/input_fixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace sprigel {
namespace {

using testing::InputRun;
using Query = bool (SprigelInputManager::*)();

// Pairs a query, held as a pointer to a member function, with the name used in expected lists and
// failure messages.
struct Named {
  const char* name;
  Query query;
};

// Every query that answers "pressed this frame".
const std::vector<Named> kQueries = {
    {"Walk", &SprigelInputManager::Walk},
    {"SelectRight", &SprigelInputManager::SelectRight},
    {"SelectLeft", &SprigelInputManager::SelectLeft},
    {"Action1", &SprigelInputManager::Action1Input},
    {"Action2", &SprigelInputManager::Action2Input},
    {"Action3", &SprigelInputManager::Action3Input},
    {"Pause", &SprigelInputManager::PauseInput},
    {"UnPause", &SprigelInputManager::UnPauseInput},
    {"HatsPanel", &SprigelInputManager::HatsPanel},
    {"UILeft", &SprigelInputManager::UILeft},
    {"UIRight", &SprigelInputManager::UIRight},
};

// Names come out in the order of kQueries and are compared as vectors, so expected lists have to
// follow that order: Pause before UnPause, SelectRight before UIRight.
std::vector<std::string> Answering(SprigelInputManager& m) {
  std::vector<std::string> out;
  for (const Named& q : kQueries) {
    if ((m.*q.query)()) out.emplace_back(q.name);
  }
  return out;
}

using Names = std::vector<std::string>;

TEST(Bindings, KeyboardKeysDriveTheirActionsOnTheFrameTheyGoDown) {
  struct Case {
    int scancode;
    Names expected;
  };
  const Case cases[] = {
      {SDL_SCANCODE_SPACE, {"Walk"}},
      {SDL_SCANCODE_RIGHT, {"SelectRight", "UIRight"}},
      {SDL_SCANCODE_LEFT, {"SelectLeft", "UILeft"}},
      {SDL_SCANCODE_A, {"Action1", "UILeft"}},
      {SDL_SCANCODE_W, {"Action2"}},
      {SDL_SCANCODE_D, {"Action3", "UIRight"}},
      {SDL_SCANCODE_ESCAPE, {"Pause", "UnPause"}},
      {SDL_SCANCODE_TAB, {"HatsPanel"}},
      {SDL_SCANCODE_RETURN, {}},
      {SDL_SCANCODE_Q, {}},
  };
  // One run serves all the cases, so a key left down would still be held during the next one.
  InputRun run;
  for (const Case& c : cases) {
    SCOPED_TRACE(SDL_GetScancodeName(static_cast<SDL_Scancode>(c.scancode)));
    run.Frame({InputRun::Key(c.scancode)});
    EXPECT_EQ(Answering(run.manager), c.expected);
    run.Frame();  // still held: no second press
    EXPECT_EQ(Answering(run.manager), Names{});
    // The release ends this case; without it the key would stay held for the rest of the table.
    run.Frame({InputRun::Key(c.scancode, false)});
  }
}

TEST(Bindings, PadControlsByPositionDriveTheirActions) {
  struct Case {
    const char* what;
    std::vector<engine::InputEvent> down;
    std::vector<engine::InputEvent> up;
    Names expected;
  };
  const auto button = [](int b) {
    // The pair holds the events for pressing and for letting go, both from pad 1.
    return std::pair{std::vector{InputRun::Button(1, b)}, std::vector{InputRun::Button(1, b, false)}};
  };
  const auto axis = [](int a, float v) {
    // An axis has no release event, so letting go is a move back to 0.
    return std::pair{std::vector{InputRun::Axis(1, a, v)}, std::vector{InputRun::Axis(1, a, 0.0f)}};
  };
  const std::vector<
      std::pair<const char*, std::pair<std::vector<engine::InputEvent>, std::vector<engine::InputEvent>>>>
      controls = {
          {"top face button", button(SDL_CONTROLLER_BUTTON_Y)},
          {"bottom face button", button(SDL_CONTROLLER_BUTTON_A)},
          {"right face button", button(SDL_CONTROLLER_BUTTON_B)},
          {"left face button", button(SDL_CONTROLLER_BUTTON_X)},
          {"menu", button(SDL_CONTROLLER_BUTTON_START)},
          {"view", button(SDL_CONTROLLER_BUTTON_BACK)},
          {"right bumper", button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER)},
          {"left bumper", button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER)},
          {"d-pad right", button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT)},
          {"d-pad left", button(SDL_CONTROLLER_BUTTON_DPAD_LEFT)},
          {"d-pad up", button(SDL_CONTROLLER_BUTTON_DPAD_UP)},
          {"right trigger", axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.9f)},
          {"left trigger", axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0.9f)},
          {"stick right", axis(SDL_CONTROLLER_AXIS_LEFTX, 0.8f)},
          {"stick left", axis(SDL_CONTROLLER_AXIS_LEFTX, -0.8f)},
          {"stick barely moved", axis(SDL_CONTROLLER_AXIS_LEFTX, 0.3f)},
      };
  // Matched to the controls by index: the tables must keep the same length and order, and a
  // control added to one needs its entry in the other. An empty list means that no query may
  // answer, as for a stick at 0.3, while 0.8 counts as a press.
  const std::vector<Names> expected = {
      {"Walk"},
      {"Action1"},
      {"Action2"},
      {"Action3"},
      {"Pause", "UnPause"},
      {"HatsPanel"},
      {"SelectRight"},
      {"SelectLeft"},
      {"SelectRight", "UIRight"},
      {"SelectLeft", "UILeft"},
      {},
      {"Pause", "UnPause"},
      {"HatsPanel"},
      {"SelectRight", "UIRight"},
      {"SelectLeft", "UILeft"},
      {},
  };
  InputRun run;
  // The pad is announced under id 1 before any of its events, which all carry that id.
  run.Frame({InputRun::PadAdded(1, engine::PadType::Xbox)});
  for (std::size_t i = 0; i < controls.size(); ++i) {
    SCOPED_TRACE(controls[i].first);
    const auto& [down, up] = controls[i].second;
    // The events are applied between BeginFrame and Step, so the manager meets them as new in this
    // step.
    run.engine.input().BeginFrame();
    for (const auto& e : down) run.engine.input().Apply(e);
    run.loop.Step(0.02, false);
    EXPECT_EQ(Answering(run.manager), expected[i]);
    run.Frame();  // held, sticks included: pressed once only
    // A trigger or stick held past its threshold must behave like a button here: it answers on the
    // frame it crosses and not again while it stays there.
    EXPECT_EQ(Answering(run.manager), Names{});
    run.engine.input().BeginFrame();
    for (const auto& e : up) run.engine.input().Apply(e);
    run.loop.Step(0.02, false);
  }
}

TEST(Bindings, MenuMoveSubmitAndHeldWalk) {
  InputRun run;
  run.Frame({InputRun::PadAdded(1, engine::PadType::PlayStation),
             InputRun::Axis(1, SDL_CONTROLLER_AXIS_LEFTY, -0.9f), InputRun::Key(SDL_SCANCODE_RIGHT)});
  SprigelUIInputActions& ui = run.manager.UIActions();
  // The two halves of the move come from different devices in one frame: x from the arrow key, y
  // from the stick.
  EXPECT_EQ(ui.Move().x, 1.0f);
  // SDL reports a stick pushed up as negative, so the sign is turned round, and -0.9 arrives as a
  // full 1.
  EXPECT_EQ(ui.Move().y, 1.0f);  // stick pushed up
  EXPECT_FALSE(ui.Submit.IsPressed());
  run.Frame({InputRun::Key(SDL_SCANCODE_RETURN)});
  EXPECT_TRUE(ui.Submit.WasPressedThisFrame());
  run.Frame({InputRun::Button(1, SDL_CONTROLLER_BUTTON_Y)});
  // Return is still down from the frame before, yet the pad button counts as a new press of the
  // same action. That button is bound to Walk as well.
  EXPECT_TRUE(ui.Submit.WasPressedThisFrame());
  EXPECT_TRUE(run.manager.Walk());
  run.Frame();
  // Walk answers only on the frame of the press, while WalkPressed stays true until the button is
  // let go.
  EXPECT_FALSE(run.manager.Walk());
  EXPECT_TRUE(run.manager.WalkPressed());
  run.Frame({InputRun::Button(1, SDL_CONTROLLER_BUTTON_Y, false)});
  EXPECT_FALSE(run.manager.WalkPressed());
  EXPECT_TRUE(run.manager.CharacterControl().Walk.WasReleasedThisFrame());
  // A press and release inside one frame is still a press.
  run.Frame({InputRun::Key(SDL_SCANCODE_SPACE), InputRun::Key(SDL_SCANCODE_SPACE, false)});
  // By the end of the frame the key is up again, so the press has to be remembered and not read
  // from the key's final state.
  EXPECT_TRUE(run.manager.Walk());
}

TEST(Bindings, OnScreenWalkButtonMergesIntoWalk) {
  InputRun run(RuntimePlatform::Android);
  run.Frame();
  // The on-screen button has two flags: this one feeds Walk, the single press, and the other feeds
  // WalkPressed, the held state. Both take effect at once, with no frame between setting and
  // asking.
  run.manager.SetMobileWalkButtonPressedOnce(true);
  run.manager.SetMobileWalkButtonPressed(true);
  EXPECT_TRUE(run.manager.Walk());
  EXPECT_TRUE(run.manager.WalkPressed());
  // Clearing the single press while the button is still held must leave WalkPressed alone.
  run.manager.SetMobileWalkButtonPressedOnce(false);
  EXPECT_FALSE(run.manager.Walk());
  EXPECT_TRUE(run.manager.WalkPressed());
  EXPECT_EQ(run.manager.ControlType(), ControlType::Mobile);
}

TEST(Bindings, AnyKeyFollowsTheDeviceThatLastDroveTheGame) {
  InputRun run;
  run.Frame({InputRun::PadAdded(1, engine::PadType::Switch)});
  // Connecting a pad is not a key press.
  EXPECT_FALSE(run.manager.AnyKey());
  // Q is bound to none of the actions, so it can count as a key without making the keyboard the
  // driving device.
  run.Frame({InputRun::Key(SDL_SCANCODE_Q)});  // before any action: any device
  EXPECT_TRUE(run.manager.AnyKey());
  run.Frame({InputRun::Key(SDL_SCANCODE_Q, false), InputRun::Button(1, SDL_CONTROLLER_BUTTON_A)});
  EXPECT_EQ(run.manager.LastTypeClass(), DeviceClass::Gamepad);
  // The style follows from the type the pad was announced with.
  EXPECT_EQ(run.manager.LastTypeStyle(), GamePadStyle::NintendoSwitch);
  EXPECT_TRUE(run.manager.AnyKey());
  run.Frame({InputRun::Button(1, SDL_CONTROLLER_BUTTON_A, false), InputRun::Key(SDL_SCANCODE_Q)});
  EXPECT_FALSE(run.manager.AnyKey());  // the pad drives the game; a stray key is not it
  // Space is bound to Walk, so unlike Q it hands the game back to the keyboard, and the pad style
  // falls back to None.
  run.Frame({InputRun::Key(SDL_SCANCODE_Q, false), InputRun::Key(SDL_SCANCODE_SPACE)});
  EXPECT_EQ(run.manager.LastTypeClass(), DeviceClass::Keyboard);
  EXPECT_EQ(run.manager.LastTypeStyle(), GamePadStyle::None);
  EXPECT_TRUE(run.manager.AnyKey());
}

}  // namespace
}  // namespace sprigel
