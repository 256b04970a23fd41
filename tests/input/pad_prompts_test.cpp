/*
 * Checks the button prompts that show a pad's control picture and can be clicked with that
 * control. Each prompt is a small scene object with a fake view and icon, driven by the real input
 * manager. The pad in use decides both the picture and which control counts as confirm or cancel,
 * and these two swap on a Switch pad. Some tests attach the pad before the prompts exist and
 * others afterwards, so both the first display and later changes are covered.
 */
#include "input/pad_prompts.hpp"

#include "engine/core/game_object.hpp"
#include "engine/render/sprite.hpp"
#include "input/hm_game_pad_button.hpp"
#include "input/hm_game_pad_icon.hpp"
#include "input/input_fixture.hpp"
#include "input/ui_fakes.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace sprigel {
namespace {

using engine::PadType;
using testing::FakeButton;
using testing::FakeIcon;
using testing::InputRun;

// Control pictures named "<control type>_<control>".
struct Pictures {
  // Map entries keep their address when others are added, so the sprite pointers handed out stay
  // valid while this object lives.
  std::map<std::pair<ControlType, Controls>, engine::Sprite> sprites;
  Pictures() {
    // The lookup is shared by all prompts and holds a pointer to this object. Create one at a
    // time, and do not copy it.
    PadPrompts::SetImageLookup([this](ControlType t, Controls c) {
      // A sprite is made the first time its pair is asked for, so any combination gets a picture
      // and its name tells a test exactly what was requested.
      engine::Sprite& s = sprites[{t, c}];
      s.name = std::string(ToString(t)) + "_" + std::string(ToString(c));
      return &s;
    });
  }
  // Clears the shared lookup, which would otherwise keep pointing at a destroyed object in the
  // next test.
  ~Pictures() { PadPrompts::SetImageLookup({}); }
};

// Builds one confirm or cancel prompt with its icon as a child object. The pointers are not owned:
// the engine holds the objects, so a prompt must not be used after its run ends.
struct Prompt {
  engine::GameObject* go = nullptr;
  FakeButton* view = nullptr;
  FakeIcon* icon = nullptr;
  engine::GameObject* iconGo = nullptr;
  HMGamePadButton* pad = nullptr;

  Prompt(engine::EngineContext& engine, GamePadButtonType type) {
    go = &engine.CreateGameObject(type == GamePadButtonType::Ok ? "btOk" : "btKo");
    iconGo = &engine.CreateGameObject("icon", &go->transform());
    icon = &iconGo->AddComponent<FakeIcon>();
    go->SetActive(false);  // scene data first, then it wakes
    // The view, the button and its icon, and the prompt type are all in place before the object is
    // switched on, so waking finds a complete setup.
    view = &go->AddComponent<FakeButton>();
    auto& button = go->AddComponent<HMButton>();
    button.imgIcon = iconGo;
    pad = &go->AddComponent<HMGamePadButton>();
    pad->type = type;
    go->SetActive(true);
  }
  // Gives "none" both for a hidden icon and for one without a sprite, so a stale sprite on a
  // hidden icon does not count as shown.
  std::string picture() const { return iconGo->activeSelf() && icon->sprite ? icon->sprite->name : "none"; }
};

// With ordinary pads, confirm shows Walk and cancel shows Action3, and on a Switch pad the two
// change places. Without a usable pad there is no picture, and that includes a phone reporting
// just its fingerprint sensor.
TEST(PadPrompts, PicturesFollowThePadAndSwapOnSwitch) {
  struct Case {
    const char* what;
    RuntimePlatform platform;
    std::vector<std::pair<PadType, std::string>> pads;
    std::string ok, ko;
  };
  const Case cases[] = {
      {"keyboard", RuntimePlatform::Desktop, {}, "none", "none"},
      {"phone", RuntimePlatform::Android, {}, "none", "none"},
      {"fingerprint sensor", RuntimePlatform::Android, {{PadType::Other, "uinput-fpc"}}, "none", "none"},
      {"PlayStation",
       RuntimePlatform::Desktop,
       {{PadType::PlayStation, "DualSense"}},
       "Playstation_Walk",
       "Playstation_Action3"},
      {"Xbox", RuntimePlatform::Desktop, {{PadType::Xbox, "Xbox"}}, "Xbox_Walk", "Xbox_Action3"},
      {"Switch",
       RuntimePlatform::Desktop,
       {{PadType::Switch, "Pro Controller"}},
       "Switch_Action3",
       "Switch_Walk"},
      {"generic pad",
       RuntimePlatform::Desktop,
       {{PadType::Other, "Arcade stick"}},
       "GamePad_Walk",
       "GamePad_Action3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Declared before the run, so it is destroyed after the engine and the sprites outlive the
    // icons that point at them.
    Pictures pictures;
    InputRun run(c.platform);
    int id = 0;
    // The pads are attached before the prompts are built, so this covers the picture chosen at the
    // start. The next test covers changes.
    for (const auto& [type, name] : c.pads) run.Frame({InputRun::PadAdded(id++, type, name)});
    Prompt ok(run.engine, GamePadButtonType::Ok);
    Prompt ko(run.engine, GamePadButtonType::Ko);
    run.Frame();
    EXPECT_EQ(ok.picture(), c.ok);
    EXPECT_EQ(ko.picture(), c.ko);
  }
}

// Here the prompts exist before any pad does, so they must react to each arrival and removal.
TEST(PadPrompts, PluggingASwitchPadSwapsConfirmAndCancel) {
  Pictures pictures;
  InputRun run;
  Prompt ok(run.engine, GamePadButtonType::Ok);
  Prompt ko(run.engine, GamePadButtonType::Ko);
  run.Frame({InputRun::PadAdded(1, PadType::PlayStation, "DualSense")});
  EXPECT_EQ(ok.picture(), "Playstation_Walk");
  EXPECT_EQ(ko.picture(), "Playstation_Action3");
  // Removal and arrival share one frame, so both prompts must go from the PlayStation pictures to
  // the swapped Switch ones without an empty frame between.
  run.Frame({InputRun::PadRemoved(1), InputRun::PadAdded(2, PadType::Switch, "Pro Controller")});
  EXPECT_EQ(ok.picture(), "Switch_Action3");
  EXPECT_EQ(ko.picture(), "Switch_Walk");
  run.Frame({InputRun::PadRemoved(2)});
  EXPECT_EQ(ok.picture(), "none");
  EXPECT_EQ(ok.pad->controlType(), ControlType::Keyboard);
}

// Each row presses one control for one frame and counts the clicks on both prompts, so it also
// shows that the wrong prompt stays untouched.
TEST(PadPrompts, TheRightControlClicksEachPrompt) {
  struct Case {
    const char* what;
    RuntimePlatform platform;
    PadType pad;  // Other with no pad attached when `attach` is false
    bool attach;
    std::vector<engine::InputEvent> press;
    bool mobileWalk;
    int okClicks, koClicks;
  };
  // Top is the walk button and left is action 3. On an Xbox pad top therefore clicks Ok, while on
  // a Switch pad the same button clicks Ko.
  const int top = SDL_CONTROLLER_BUTTON_Y;
  const int left = SDL_CONTROLLER_BUTTON_X;
  // Escape cancels with a PlayStation pad but does nothing with a Switch pad. Without a pad on a
  // desktop the walk key clicks neither prompt, whereas a phone's on-screen walk button does
  // confirm.
  const Case cases[] = {
      {"pad walk confirms",
       RuntimePlatform::Desktop,
       PadType::Xbox,
       true,
       {InputRun::Button(1, top)},
       false,
       1,
       0},
      {"pad action 3 cancels",
       RuntimePlatform::Desktop,
       PadType::Xbox,
       true,
       {InputRun::Button(1, left)},
       false,
       0,
       1},
      {"escape cancels",
       RuntimePlatform::Desktop,
       PadType::PlayStation,
       true,
       {InputRun::Key(SDL_SCANCODE_ESCAPE)},
       false,
       0,
       1},
      {"switch action 3 confirms",
       RuntimePlatform::Desktop,
       PadType::Switch,
       true,
       {InputRun::Button(1, left)},
       false,
       1,
       0},
      {"switch walk cancels",
       RuntimePlatform::Desktop,
       PadType::Switch,
       true,
       {InputRun::Button(1, top)},
       false,
       0,
       1},
      {"switch ignores escape",
       RuntimePlatform::Desktop,
       PadType::Switch,
       true,
       {InputRun::Key(SDL_SCANCODE_ESCAPE)},
       false,
       0,
       0},
      {"keyboard without pad",
       RuntimePlatform::Desktop,
       PadType::Other,
       false,
       {InputRun::Key(SDL_SCANCODE_SPACE)},
       false,
       0,
       0},
      {"phone walk button confirms", RuntimePlatform::Android, PadType::Other, false, {}, true, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // No picture lookup is installed in this test, so the clicks must work without one.
    InputRun run(c.platform);
    if (c.attach) run.Frame({InputRun::PadAdded(1, c.pad)});
    Prompt ok(run.engine, GamePadButtonType::Ok);
    Prompt ko(run.engine, GamePadButtonType::Ko);
    // A frame without input lets the prompts settle on the pad before the press, so the clicks
    // counted below come from the measured frame.
    run.Frame();
    // Set after the settling frame, so that the press is there for the frame being measured.
    run.manager.SetMobileWalkButtonPressedOnce(c.mobileWalk);
    run.engine.input().BeginFrame();
    for (const auto& e : c.press) run.engine.input().Apply(e);
    run.loop.Step(0.02, false);
    EXPECT_EQ(ok.view->clicks, c.okClicks);
    EXPECT_EQ(ko.view->clicks, c.koClicks);
  }
}

TEST(PadPrompts, ADisabledOrHiddenPromptIsNotClicked) {
  InputRun run;
  run.Frame({InputRun::PadAdded(1, PadType::Xbox)});
  Prompt ok(run.engine, GamePadButtonType::Ok);
  Prompt hidden(run.engine, GamePadButtonType::Ok);
  // Both prompts are confirm prompts and Y is the control that would click them. One is blocked by
  // its view not being interactable, the other by its object being inactive.
  ok.view->isInteractable = false;
  hidden.go->SetActive(false);
  run.Frame({InputRun::Button(1, SDL_CONTROLLER_BUTTON_Y)});
  EXPECT_EQ(ok.view->clicks, 0);
  EXPECT_EQ(hidden.view->clicks, 0);
}

TEST(PadPrompts, PadIconShowsOnlyWhileAPadIsInUse) {
  Pictures pictures;
  // On a phone the control type without a pad is Mobile, which is what the icon must return to at
  // the end.
  InputRun run(RuntimePlatform::Android);
  engine::GameObject& go = run.engine.CreateGameObject("pause icon");
  go.SetActive(false);
  auto& image = go.AddComponent<FakeIcon>();
  auto& icon = go.AddComponent<HMGamePadIcon>();
  // Chosen while the object is off, so the icon wakes already knowing which control to show.
  icon.control = Controls::Pause;
  go.SetActive(true);
  run.Frame();
  EXPECT_FALSE(go.activeSelf());
  run.Frame({InputRun::PadAdded(1, PadType::PlayStation, "DualSense")});
  // The icon's object was inactive when the pad arrived, yet it comes back on. The icon must
  // therefore keep hearing about devices while it is hidden.
  EXPECT_TRUE(go.activeSelf());
  // Stops the test here on a null sprite, because the next line reads through the pointer.
  ASSERT_NE(image.sprite, nullptr);
  EXPECT_EQ(image.sprite->name, "Playstation_Pause");
  run.Frame({InputRun::PadRemoved(1)});
  EXPECT_FALSE(go.activeSelf());
  EXPECT_EQ(icon.controlType(), ControlType::Mobile);
}

}  // namespace
}  // namespace sprigel
