/*
 * Extends ScreensRun so that menu screens can be opened, pressed and checked without the real game
 * around them. SetUp loads the English texts and registers the menu templates with callbacks bound
 * to the fixture's fields. A test sets fields such as `storedLife` or `lifeSaves` before acting,
 * then reads the counters to see what the menus asked for. The callbacks capture `this`, so they
 * must not be called once the fixture is gone.
 */
#pragma once

// The menus on a headless interface, with a game record and a life record of the test's own in
// place of the global state, and the menu actions counted.

#include "screens_fixture.hpp"

#include "engine/ui/text.hpp"
#include "input/sprigel_input_manager.hpp"
#include "lib/textos.hpp"
#include "screens/main_menu.hpp"
#include "screens/menu_templates.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace sprigel::testing {

struct MenusRun : ScreensRun {
  GameData record;
  std::unique_ptr<LifeData> life;
  // Being optional, this tells "no objectives set" apart from an empty list. The callback returns
  // the address of the optional itself, so menu code can set or clear it.
  std::optional<std::vector<ObjectiveData>> objectives;
  std::set<Achievements> unlockedAchievements;
  // Decides what loadLife reports: true creates a free life in `life`, false leaves `life` as it
  // was.
  bool storedLife = false;
  // The result saveLife reports; set it to false to play a failed save. `lifeSavesAsked` counts
  // the request either way.
  bool lifeSaves = true;
  int saves = 0;
  int lifeSavesAsked = 0;
  int reloads = 0;
  int volumesApplied = 0;
  int lives = 0;
  int quits = 0;

  void SetUp() override {
    // The base comes first because the lines below use the engine it prepares.
    ScreensRun::SetUp();
    // The root is set before init, whose text path is given relative to it.
    Textos::SetResourceRoot(std::filesystem::path(SPRIGEL_SOURCE_DIR) / "assets");
    Textos::init("en", "Texts/texts-en");
    record.lang = "en";
    SprigelInputManager::Instance(engine);
    RegisterMenuTemplates(engine.resources(), Actions());
  }
  void TearDown() override {
    ScreensRun::TearDown();
    // Texts are held statically, so without this reset one test's language would carry over into
    // the next.
    Textos::Reset();
  }

  MenuActions Actions() {
    MenuActions a;
    a.gameData = [this] { return &record; };
    a.saveData = [this] { ++saves; };
    // `done` runs before loadLife returns, so a caller sees the result at once. Creating the life
    // replaces any earlier one, and pointers obtained from lifeData before that become invalid.
    a.loadLife = [this](MenuActions::BoolCallback done) {
      if (storedLife) {
        life = std::make_unique<LifeData>();
        life->CreateLife(GameMode::FreeLife, nullptr, record);
      }
      done(storedLife);
    };
    a.saveLife = [this](MenuActions::BoolCallback done) {
      ++lifeSavesAsked;
      done(lifeSaves);
    };
    // Gives a non-owning pointer, null until a life has been loaded or set.
    a.lifeData = [this] { return life.get(); };
    a.setLifeData = [this](std::unique_ptr<LifeData> l) { life = std::move(l); };
    a.currentObjectives = [this] { return &objectives; };
    a.reloadTexts = [this] {
      ++reloads;
      // The file follows the record's language: "es" loads "Texts/texts-es". The menu must change
      // `record.lang` before asking for the reload.
      Textos::init(record.lang, "Texts/texts-" + record.lang);
    };
    a.applyVolumes = [this] { ++volumesApplied; };
    a.languages = {"en", "es", "it", "pt", "fr", "de", "cn", "jp", "ca", "ru"};
    a.achievementUnlocked = [this](Achievements achievement) {
      return unlockedAchievements.count(achievement) > 0;
    };
    a.version = "9.9";
    a.startLife = [this] { ++lives; };
    a.quit = [this] { ++quits; };
    return a;
  }

  // Press and release go into separate frames, so the key is seen held for one frame and is up
  // again before the next Key call.
  void Key(int scancode) {
    Frame({engine::KeyEvent{scancode, true}});
    Frame({engine::KeyEvent{scancode, false}});
  }
  MainMenu* OpenMenu(Main::Parameters parameters = {}) {
    main->ChangeScreen(UIMenus::MainMenu, 1.0f, 0.2f, {}, std::move(parameters));
    // The wait covers the 0.2 s fade-in, the loader's fade-out and the entrance. The cast below
    // gives null if another kind of screen is showing.
    Run(1.2f);
    return dynamic_cast<MainMenu*>(main->currentScreen());
  }
  // The caption of a button of `screen` (shown or not).
  static std::string ButtonCaption(HMScreen* screen, const std::string& button) {
    if (screen == nullptr) return "<none>";
    for (auto* text : screen->gameObject().GetComponentsInChildren<engine::ui::Text>(true)) {
      if (text->gameObject().name() == "txt" + button) return text->text();
    }
    return "<none>";
  }
  // A button of the panel shown, pressed, and the next panel in place.
  void PressShown(HMScreen* screen, const std::string& name) {
    engine::GameObject* found = nullptr;
    // Passing false skips inactive objects, so a button of the same name in a hidden panel is not
    // picked. If several are shown, the last match wins.
    for (HMButton* b : screen->gameObject().GetComponentsInChildren<HMButton>(false)) {
      if (b->gameObject().name() == name) found = &b->gameObject();
    }
    Press(found);
    Run(0.9f);
  }
  // The top overlay, open and ready for an answer.
  HMScreen* ReadyOverlay() {
    Run(1.0f);
    auto open = main->overlays();
    // Null means either that no overlay is open or that the top one still has its buttons off.
    return !open.empty() && open.back()->ButtonsEnabled() ? open.back() : nullptr;
  }
  bool Logged(const std::string& line) const {
    // The whole line has to match; part of a log message is not enough.
    return std::find(logs.begin(), logs.end(), line) != logs.end();
  }
};

}  // namespace sprigel::testing
