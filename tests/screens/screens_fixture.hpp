/*
 * Builds the scene in ScreensRun and lets tests drive it by hand, without a window or real
 * waiting. SetUp wires the holders into Main and registers the templates, so screens can be opened
 * by path afterwards. Time passes only through Frame, which feeds input and steps the loop; Run
 * repeats it. Screens built from the journal template write to the fixture's own journal, so tests
 * can check the order of their calls.
 */
#pragma once

// A headless interface: a canvas with the screens' and overlays' holders, the loader, an event
// system and the screen manager, plus test screens that write what happens to them in a journal.

#include "engine/core/engine_context.hpp"
#include "engine/core/engine_loop.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/tween/tween_install.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "input/hm_button.hpp"
#include "lib/hm_utils.hpp"
#include "screens/main_screens.hpp"
#include "screens/overlay_popup_ok_ko.hpp"
#include "screens/resettable_text.hpp"
#include "screens/ui_button_bridge.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace sprigel::testing {

using Journal = std::vector<std::string>;

// Counts how often its screen asked it to reload.
class CountingText : public engine::Component, public ResettableText {
 public:
  int resets = 0;
  void ResetText() override { ++resets; }
};

// Enters at once; its exit takes exitSeconds.
class JournalScreen : public HMScreen {
 public:
  Journal* journal = nullptr;
  float exitSeconds = 0.3f;

  // Writes "init:", the object's name and the first parameter as a string, with "" as the
  // fallback. The line is written before the base Init runs, so it precedes anything that call
  // sets off.
  void Init(std::span<const std::any> parameters) override {
    Write("init:" + gameObject().name() + ":" + HMUtils::GetParameterOfType<std::string>(0, parameters, ""));
    HMScreen::Init(parameters);
  }
  // There is no entrance to wait for, so the buttons are enabled here.
  void InitAnim() override {
    Write("enter:" + gameObject().name());
    EnableButtons();
  }
  void EndAnim(std::function<void()> onComplete) override {
    Write("exit:" + gameObject().name());
    // The screen may be destroyed before the delay is over. The handle then yields null and the
    // "exited" line is skipped, but onComplete still runs, so whoever waits for the exit isn't
    // left hanging.
    engine::Handle<JournalScreen> self(this);
    engine::Tweens(engine())->DelayedCall(exitSeconds, [self, onComplete] {
      if (JournalScreen* me = self.get()) me->Write("exited:" + me->gameObject().name());
      onComplete();
    });
  }
  void Dispose() override { Write("dispose:" + gameObject().name()); }

 private:
  void Write(const std::string& line) {
    if (journal != nullptr) journal->push_back(line);
  }
};

// Child finds buttons by their HMButton and Press calls their Button, so a test button needs both
// components.
inline engine::GameObject& AddTestButton(engine::GameObject& parent, const std::string& name) {
  engine::GameObject& go = parent.engine().CreateGameObject(name, &parent.transform());
  engine::ui::EnsureRectTransform(go).SetSizeDelta({100.0f, 40.0f});
  go.AddComponent<engine::ui::Button>();
  go.AddComponent<UiButtonBridge>();
  go.AddComponent<HMButton>();
  return go;
}

// Members are built in the order they are declared: the loop needs the engine, the tweens need
// both, and the holders need the canvas as their parent. Keep that order when adding or moving
// one.
struct ScreensRun : ::testing::Test {
  engine::EngineContext engine;
  engine::EngineLoop loop{engine};
  engine::TweenManager& tweens = engine::InstallTweens(engine, loop);
  engine::GameObject& canvas = engine.CreateGameObject("Canvas");
  engine::GameObject& menus = engine.CreateGameObject("menusCanvas", &canvas.transform());
  engine::GameObject& overlaysHolder = engine.CreateGameObject("overlaysCanvas", &canvas.transform());
  engine::GameObject& loader = engine.CreateGameObject("goLoader", &canvas.transform());
  engine::ui::CanvasGroup* loaderGroup = nullptr;
  engine::ui::EventSystem* events = nullptr;
  Main* main = nullptr;
  Journal journal;
  std::vector<std::string> logs;

  void SetUp() override {
    canvas.AddComponent<engine::ui::Canvas>();
    engine::ui::EnsureRectTransform(canvas);
    for (engine::GameObject* holder : {&menus, &overlaysHolder, &loader})
      engine::ui::EnsureRectTransform(*holder).Stretch();
    loaderGroup = &loader.AddComponent<engine::ui::CanvasGroup>();
    loaderGroup->SetAlpha(0.0f);
    loader.SetActive(false);
    events = &engine.CreateGameObject("EventSystem").AddComponent<engine::ui::EventSystem>();
    main = &engine.CreateGameObject("Main").AddComponent<Main>();
    main->goLoader = &loader;
    main->menusCanvas = &menus;
    main->overlaysCanvas = &overlaysHolder;
    Main::logSink = [this](const std::string& line) { logs.push_back(line); };
    for (const char* name : {"MainMenu", "GameMenu"}) RegisterJournalScreen(std::string("Menus/") + name);
    OverlayPopupOkKo::RegisterTemplate(engine.resources());
  }
  // The sink is static and captures this fixture, so it must be cleared before the fixture goes,
  // or a later log line would write into a dead object.
  void TearDown() override { Main::logSink = nullptr; }

  // The template captures the fixture to hand its journal to the new screen. btPlay is the button
  // to select first; btQuit gives the selection somewhere else to go.
  void RegisterJournalScreen(const std::string& path) {
    engine.resources().RegisterTemplate(path, [this](engine::GameObject& root) {
      engine::ui::EnsureRectTransform(root).Stretch();
      root.AddComponent<CountingText>();
      JournalScreen& screen = root.AddComponent<JournalScreen>();
      screen.journal = &journal;
      screen.firstButtonToSelect = &AddTestButton(root, "btPlay");
      AddTestButton(root, "btQuit");
    });
  }

  // Input events are applied after BeginFrame and before the step, so the step sees them as this
  // frame's input.
  void Frame(std::initializer_list<engine::InputEvent> input = {}) {
    engine.input().BeginFrame();
    for (const engine::InputEvent& e : input) engine.input().Apply(e);
    loop.Step(0.02, false);
  }
  // Rounds up to whole frames: Run(0.05f) makes three, at t = 0, 0.02 and 0.04. Zero or less makes
  // none.
  void Run(float seconds) {
    for (float t = 0.0f; t < seconds; t += 0.02f) Frame();
  }
  engine::GameObject* Selected() const { return events->currentSelectedGameObject(); }
  // Passing true includes inactive objects, which lets a test press a hidden button. Gives null
  // for a null screen or an unknown name, and Press then reports the failure.
  static engine::GameObject* Child(HMScreen* screen, const std::string& name) {
    if (screen == nullptr) return nullptr;
    for (HMButton* b : screen->gameObject().GetComponentsInChildren<HMButton>(true)) {
      if (b->gameObject().name() == name) return &b->gameObject();
    }
    return nullptr;
  }
  // Calls the button directly, past the event system and the selection. A failed ASSERT here
  // leaves just this helper; the test itself goes on.
  static void Press(engine::GameObject* button) {
    ASSERT_NE(button, nullptr);
    button->GetComponent<engine::ui::Button>()->Press();
  }
  // A screen up and settled, its entrance over.
  void OpenMainMenu() {
    main->ChangeScreen(UIMenus::MainMenu, 1.0f, 0.2f);
    Run(1.0f);
    ASSERT_NE(main->currentScreen(), nullptr);
  }
};

}  // namespace sprigel::testing
