/*
 * Drives the input manager with made-up pads, keys, clicks and touches, then checks the control
 * type it settles on and what depends on that answer. Each engine test builds its own run, feeds
 * events one frame at a time and queries the manager after the step, so the answers belong to the
 * frame just run. Later tests follow the same state outward: to device-change and cursor
 * callbacks, to the controls pictures, and to a reader that gates actions. The last two cover the
 * single-manager rule and hiding an object by platform.
 */
#include "engine/core/game_object.hpp"
#include "input/controls_info.hpp"
#include "input/disable_in_mobile.hpp"
#include "input/input_fixture.hpp"
#include "input/zevova_input_manager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sprigel {
namespace {

using engine::PadType;
using testing::InputRun;

// A pad to plug in. The name counts as well as the type, since two pads of type Other can lead to
// different results.
struct Pad {
  PadType type;
  std::string name;
};

// Runs one table of situations through the three queries that describe the device in use. The last
// input matters on a desktop without a pad: a key or click gives Keyboard, while a touch gives
// Mobile.
TEST(ControlTypes, FromThePadsThePlatformAndTheLastInput) {
  struct Case {
    const char* what;
    RuntimePlatform platform;
    // Plugged in one per frame, in this order, with ids counting from 0.
    std::vector<Pad> pads;
    std::vector<engine::InputEvent> last;  // the frame's other input
    ControlType expected;
    bool present;
    GamePadStyle style;
  };
  // Two rows hinge on the name of a pad of type Other: "uinput-fpc" is not counted as a pad, so
  // the phone stays Mobile, while "Arcade stick" is counted and gives GamePad with style None.
  // When the sensor comes first and a DualShock second, the sensor is passed over and the result
  // is Playstation. With two real pads, the one added first wins.
  const Case cases[] = {
      {"phone without pad", RuntimePlatform::Android, {}, {}, ControlType::Mobile, false, GamePadStyle::None},
      {"phone with only its fingerprint sensor",
       RuntimePlatform::Android,
       {{PadType::Other, "uinput-fpc"}},
       {},
       ControlType::Mobile,
       false,
       GamePadStyle::None},
      {"desktop keyboard",
       RuntimePlatform::Desktop,
       {},
       {InputRun::Key(SDL_SCANCODE_A)},
       ControlType::Keyboard,
       false,
       GamePadStyle::None},
      {"desktop mouse",
       RuntimePlatform::Desktop,
       {},
       {InputRun::Click()},
       ControlType::Keyboard,
       false,
       GamePadStyle::None},
      {"desktop touch screen",
       RuntimePlatform::Desktop,
       {},
       {InputRun::Touch(1, engine::TouchPhase::Began)},
       ControlType::Mobile,
       false,
       GamePadStyle::None},
      {"PlayStation pad",
       RuntimePlatform::Desktop,
       {{PadType::PlayStation, "DualSense"}},
       {},
       ControlType::Playstation,
       true,
       GamePadStyle::PlayStation},
      {"Switch pad",
       RuntimePlatform::Desktop,
       {{PadType::Switch, "Pro Controller"}},
       {},
       ControlType::Switch,
       true,
       GamePadStyle::NintendoSwitch},
      {"Xbox pad on a phone",
       RuntimePlatform::Android,
       {{PadType::Xbox, "Xbox Wireless"}},
       {},
       ControlType::Xbox,
       true,
       GamePadStyle::Xbox},
      {"pad of no known style",
       RuntimePlatform::Desktop,
       {{PadType::Other, "Arcade stick"}},
       {},
       ControlType::GamePad,
       true,
       GamePadStyle::None},
      {"sensor listed before a real pad",
       RuntimePlatform::Android,
       {{PadType::Other, "uinput-fpc"}, {PadType::PlayStation, "DualShock"}},
       {},
       ControlType::Playstation,
       true,
       GamePadStyle::PlayStation},
      {"first pad decides",
       RuntimePlatform::Desktop,
       {{PadType::Switch, "Joy-Con"}, {PadType::Xbox, "Xbox"}},
       {},
       ControlType::Switch,
       true,
       GamePadStyle::NintendoSwitch},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new engine for each row, so no pad or last input carries over from the row before.
    InputRun run(c.platform);
    int id = 0;
    for (const Pad& p : c.pads) run.Frame({InputRun::PadAdded(id++, p.type, p.name)});
    // The steps of InputRun::Frame are written out here because it takes an initializer list and
    // the row holds a vector. The order has to stay the same: begin the frame, apply the events,
    // then step.
    run.engine.input().BeginFrame();
    for (const auto& e : c.last) run.engine.input().Apply(e);
    run.loop.Step(0.02, false);
    EXPECT_EQ(run.manager.ControlType(), c.expected);
    EXPECT_EQ(run.manager.GamePadPresent(), c.present);
    EXPECT_EQ(run.manager.GamePadStyle(), c.style);
  }
}

// Follows one pad through plugging in, use, removal and return, counting the device-change notices
// on the way. The count goes up by one for each arrival or removal, and button or key input leaves
// it alone.
TEST(ControlTypes, UnpluggingThePadMidUseKeepsTheKeyboardWorking) {
  InputRun run;
  int changes = 0;
  run.manager.AddDeviceChangeListener([&] { ++changes; });
  run.Frame({InputRun::PadAdded(3, PadType::PlayStation, "DualSense")});
  EXPECT_EQ(changes, 1);
  // Y is the walk button on the pad. The stick is pushed fully to the right in the same frame, so
  // two controls are held when the pad goes.
  run.Frame(
      {InputRun::Button(3, SDL_CONTROLLER_BUTTON_Y), InputRun::Axis(3, SDL_CONTROLLER_AXIS_LEFTX, 1.0f)});
  EXPECT_TRUE(run.manager.Walk());
  EXPECT_EQ(run.manager.ControlType(), ControlType::Playstation);
  run.Frame({InputRun::PadRemoved(3)});  // pulled out with the button and stick held
  EXPECT_EQ(changes, 2);
  // No release event was ever sent for the held button, so the press must be dropped together with
  // the pad. Otherwise walking would stay stuck on.
  EXPECT_FALSE(run.manager.WalkPressed());
  EXPECT_FALSE(run.manager.GamePadPresent());
  EXPECT_EQ(run.manager.ControlType(), ControlType::Keyboard);
  // Space walks and the right arrow selects right. Both must answer without anything left over
  // from the removed pad getting in the way.
  run.Frame({InputRun::Key(SDL_SCANCODE_SPACE), InputRun::Key(SDL_SCANCODE_RIGHT)});
  EXPECT_TRUE(run.manager.Walk());
  EXPECT_TRUE(run.manager.SelectRight());
  EXPECT_TRUE(run.manager.AnyKey());
  EXPECT_EQ(run.manager.LastTypeClass(), DeviceClass::Keyboard);
  // Plugged in again, it answers at once.
  run.Frame({InputRun::PadAdded(4, PadType::PlayStation, "DualSense"),
             InputRun::Button(4, SDL_CONTROLLER_BUTTON_A)});
  // The pad returns under a new id, 4 instead of 3, and its first button press comes in the same
  // frame, listed after the event that adds it.
  EXPECT_TRUE(run.manager.Action1Input());
  EXPECT_EQ(changes, 3);
}

// Records each call to the cursor handler. Four frames give three calls: the pad's d-pad hides the
// cursor, the first key shows it, the second key brings no call as the source is still the
// keyboard, and the click counts as a new source and shows it again.
TEST(ControlTypes, MenuSourceChangesShowOrHideTheCursor) {
  InputRun run;
  std::vector<bool> shown;
  run.manager.SetCursorVisibilityHandler([&](bool v) { shown.push_back(v); });
  run.Frame({InputRun::PadAdded(1, PadType::Xbox), InputRun::Button(1, SDL_CONTROLLER_BUTTON_DPAD_LEFT)});
  // The d-pad is released in the frame in which the key goes down, so the key is the one menu
  // input left held.
  run.Frame({InputRun::Button(1, SDL_CONTROLLER_BUTTON_DPAD_LEFT, false), InputRun::Key(SDL_SCANCODE_DOWN)});
  run.Frame({InputRun::Key(SDL_SCANCODE_DOWN, false), InputRun::Key(SDL_SCANCODE_UP)});
  run.Frame({InputRun::Click()});
  EXPECT_EQ(shown, (std::vector<bool>{false, true, true}));
}

// Gives the component five plain objects as pictures and checks which of them are active as pads
// come and go.
TEST(ControlTypes, ControlsInfoShowsThePictureOfThePadInUse) {
  InputRun run;
  auto picture = [&](const char* name) { return &run.engine.CreateGameObject(name); };
  engine::GameObject* sw = picture("switch");
  engine::GameObject* ps4 = picture("ps4");
  engine::GameObject* ps5 = picture("ps5");
  engine::GameObject* xbox = picture("xbox");
  engine::GameObject* keys = picture("keyboard");
  auto& info = run.engine.CreateGameObject("controls").AddComponent<ControlsInfo>();
  // The pictures are assigned before the first frame runs, so they are in place when the component
  // first has a frame to react to.
  info._goControlsSwitch = sw;
  info._goControlsPlayStation4 = ps4;
  info._goControlsPlayStation5 = ps5;
  info._goControlsXbox = xbox;
  info._goControlsKeyboard = keys;
  // Joins the names of all active pictures with commas. Comparing with a single name therefore
  // also proves that the other four are hidden.
  const auto shown = [&] {
    std::string out;
    for (engine::GameObject* g : {sw, ps4, ps5, xbox, keys}) {
      if (g->activeSelf()) out += (out.empty() ? "" : ",") + g->name();
    }
    return out;
  };
  run.Frame({InputRun::Key(SDL_SCANCODE_A)});
  run.Frame();
  EXPECT_EQ(info.controlType(), ControlType::Keyboard);
  EXPECT_EQ(shown(), "keyboard");
  // A DualSense has the same pad type as other PlayStation pads, yet it must bring up the PS5
  // picture and not the PS4 one.
  run.Frame({InputRun::PadAdded(1, PadType::PlayStation, "DualSense")});
  EXPECT_EQ(shown(), "ps5");
  // One pad leaves and another arrives within a single frame, so the picture must go straight from
  // one to the other.
  run.Frame({InputRun::PadRemoved(1), InputRun::PadAdded(2, PadType::Switch, "Pro Controller")});
  EXPECT_EQ(shown(), "switch");
  run.Frame({InputRun::PadRemoved(2), InputRun::PadAdded(3, PadType::Other, "Arcade stick")});
  // A pad of no known style has no picture of its own and falls back to the keyboard one.
  EXPECT_EQ(shown(), "keyboard");
}

// Checks the reader that sits in front of the manager: walking passes through even while it is
// disabled, whereas the actions and pause answer false until it is enabled.
TEST(ControlTypes, TurnipReaderPassesWalkingAndGatesTheActions) {
  InputRun run;
  auto& first = run.engine.CreateGameObject("turnip").AddComponent<ZevovaInputManager>();
  auto& second = run.engine.CreateGameObject("turnip 2").AddComponent<ZevovaInputManager>();
  // Unlike SprigelInputManager, the newest instance takes over here, and the first one still works
  // through its own reference.
  EXPECT_EQ(ZevovaInputManager::Instance(), &second);
  run.Frame(
      {InputRun::Key(SDL_SCANCODE_SPACE), InputRun::Key(SDL_SCANCODE_A), InputRun::Key(SDL_SCANCODE_ESCAPE)});
  EXPECT_FALSE(first.InputEnabled());
  EXPECT_TRUE(first.Walk());
  EXPECT_TRUE(first.WalkPressed());
  EXPECT_FALSE(first.Action1Input());
  EXPECT_FALSE(first.PauseInput());
  // No frame runs between these calls, so the gate must be applied when a query is made. The same
  // held keys give different answers before and after it opens.
  first.EnableInput();
  EXPECT_TRUE(first.Action1Input());
  EXPECT_TRUE(first.PauseInput());
  // None of the three keys is bound to action 2, so opening the gate must not make it true.
  EXPECT_FALSE(first.Action2Input());
  first.DisableInput();
  EXPECT_FALSE(first.Action1Input());
}

// The run already has a manager. Adding another must end with the newcomer gone after one frame
// and both forms of Instance still returning the first.
TEST(ControlTypes, ASecondManagerRemovesItselfAndLeavesTheFirst) {
  InputRun run;
  auto& second = run.engine.CreateGameObject("another").AddComponent<SprigelInputManager>();
  // The handle can tell whether its target still lives. The plain reference must not be used once
  // the frame has run, because the component is destroyed by then.
  engine::Handle<SprigelInputManager> secondHandle(&second);
  run.Frame();
  EXPECT_FALSE(secondHandle.alive());
  EXPECT_EQ(SprigelInputManager::Instance(), &run.manager);
  EXPECT_EQ(&SprigelInputManager::Instance(run.engine), &run.manager);
  EXPECT_EQ(run.manager.gameObject().name(), "SprigelInputManager");
}

// Checks the rule twice: first as a plain function of the platform on a component without an
// object, then through a real object that switches itself off.
TEST(ControlTypes, DisableInMobileHidesItsObjectOnTheChosenPlatforms) {
  struct Case {
    RuntimePlatform platform;
    bool hidden;
  };
  const Case cases[] = {{RuntimePlatform::Desktop, false}, {RuntimePlatform::Android, true},
                        {RuntimePlatform::IPhone, true},   {RuntimePlatform::Switch, true},
                        {RuntimePlatform::PS4, true},      {RuntimePlatform::PS5, true},
                        {RuntimePlatform::XboxOne, true},  {RuntimePlatform::XboxSeries, true}};
  for (const Case& c : cases) {
    DisableInMobile d;
    EXPECT_EQ(d.HiddenOn(c.platform), c.hidden) << static_cast<int>(c.platform);
    // Turning off a flag lifts the hiding for its platforms. The Xbox flag is checked against
    // XboxSeries, and the table above shows that platform hidden by default.
    d.disableAndroid = false;
    d.disableXBOX = false;
    EXPECT_FALSE(d.HiddenOn(RuntimePlatform::Android));
    EXPECT_FALSE(d.HiddenOn(RuntimePlatform::XboxSeries));
  }
  engine::EngineContext engine;
  engine::GameObject& go = engine.CreateGameObject("share button");
  // Switched off first, so that the platform can be set before the component wakes and acts on it.
  go.SetActive(false);
  auto& d = go.AddComponent<DisableInMobile>();
  d.platform = RuntimePlatform::IPhone;
  go.SetActive(true);  // wakes now
  EXPECT_FALSE(go.activeSelf());
}

}  // namespace
}  // namespace sprigel
