/*
 * SetUp fills the records, places a camera, registers the HUD's template with callbacks into this
 * fixture, then changes to that screen and takes hud and controller from what has opened. After
 * that a test drives the game through Step, which runs one frame and then the port's update; the
 * helpers for time, keys, pad and clicks are built from such steps. The callbacks reach the
 * records, the random source and the walk through the fixture, so these have to last as long as
 * the stage does.
 */
#pragma once

// A life under the in-game HUD, headless: the screen manager, the HUD opened by ChangeScreen over a
// record of the fixture's own, a stage without looks, the port layer over a fresh folder, and the
// player's input given as keys, pad buttons and pointer clicks.

#include "data/game_data.hpp"
#include "data/life_data.hpp"
#include "data/zevova_data.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/render/camera.hpp"
#include "lib/random.hpp"
#include "lib/random_source.hpp"
#include "lib/textos.hpp"
#include "port/port_test_support.hpp"
#include "port/porting.hpp"
#include "screens/game_menu/game_menu.hpp"
#include "screens/overlay_choices.hpp"
#include "screens/screens_fixture.hpp"
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/player_controls.hpp"
#include "simulation/stage/zevova_manager.hpp"

#include <SDL_gamecontroller.h>
#include <SDL_scancode.h>

#include <filesystem>
#include <memory>

namespace sprigel::testing {

// Stands in for the player's walk input: it stays held over as many steps as the test runs, until
// the test clears the flag.
class HeldWalk : public PlayerControlSource {
 public:
  bool walking = false;
  PlayerControls Read(float) override { return {walking, walking}; }
};

class GameMenuRun : public ScreensRun {
 protected:
  static constexpr int kPad = 3;

  void SetUp() override {
    ScreensRun::SetUp();
    Textos::SetResourceRoot(std::filesystem::path(SPRIGEL_SOURCE_DIR) / "assets");
    Textos::init("en", "Texts/texts-en");
    engine::AudioSystem::Options audio;
    audio.openDevice = false;
    engine::AudioSystem::Install(engine, audio);
    porting = Porting::Create(MakePort(folder.path()), "StandalonePort");
    // Both shared generators get a fixed seed, as does the stage's own source below, so that a
    // test draws the same numbers on each run.
    Random::setSeed(5);
    RandomSource::Engine().Seed(5);
    // These tutorials count as learnt so that they do not interrupt a test; tuto5 and tuto7 are
    // left alone, and the new-hat and romance tests depend on that.
    game.tuto1 = game.tuto2 = game.tuto3 = game.tuto4 = game.tuto6 = true;
    life.CreateLife(GameMode::FreeLife, nullptr, game);
    life.zevovaData->name = "Sprout";
    life.zevovaData->born = true;
    life.zevovaData->ageYears = 20;
    // Switches off what the new life brought along, so that selection meets just the characters a
    // test adds.
    for (auto& record : life.zevovaList) {
      record->active = false;
      record->timeActivation = 1000;
    }
    for (auto& item : life.collectableItemList) {
      item.active = false;
      item.timeActivation = 1000;
    }
    // Comes after the defaults above and before the screen opens, so an override can undo them, as
    // a first life does with the tutorial flags.
    PrepareRecords();
    auto& cameraObject = engine.CreateGameObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    camera = &cameraObject.AddComponent<engine::Camera>();
    camera->SetOrthographicSize(5.4f);
    camera->SetScreenViewport({0, 0, 1920, 1080});
    GameMenu::Actions actions;
    actions.lifeRecord = [this] { return &life; };
    actions.buildStage = [this](GameMenu& menu, engine::GameObject& parent) {
      auto& object = engine.CreateGameObject("GameController", &parent.transform());
      auto& c = object.AddComponent<GameController>(life, game, menu, random);
      // Set before the menu receives the controller, so the stage takes its walk from the fixture
      // from the start.
      c.SetControlSource(&walk);
      return &c;
    };
    actions.saveLife = [this] { ++lifeSaves; };
    actions.saveGame = [this] { ++gameSaves; };
    actions.wallClock = [] { return std::int64_t{1'700'000'000}; };
    GameMenu::RegisterTemplate(engine.resources(), actions);
    OverlayChoices::RegisterPauseTemplate(engine.resources());
    OverlayChoices::RegisterGameOverTemplate(engine.resources());
    main->ChangeScreen(UIMenus::GameMenu, 1.0f, 0.2f);
    // Waits out both of the stage's opening delays with 1.5 seconds to spare; the player is looked
    // up only after that.
    Seconds(GameController::kPrepareDelay + GameController::kStartDelay + 1.5f);
    hud = dynamic_cast<GameMenu*>(main->currentScreen());
    ASSERT_NE(hud, nullptr);
    controller = hud->Controller();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->Player(), nullptr);
    Step({engine::PadDeviceEvent{kPad, true, engine::PadType::Xbox, "pad"}});
  }
  // A fixture's own changes to the records before the HUD opens over them.
  virtual void PrepareRecords() {}

  void TearDown() override {
    // A test may end with the time stopped by a pop-up or tutorial, so the scale is put back
    // first.
    engine.time().SetTimeScale(1.0f);
    porting.reset();
    ScreensRun::TearDown();
    Textos::Reset();
  }

  void Step(std::initializer_list<engine::InputEvent> input = {}) {
    Frame(input);
    porting->Update();
  }
  void Seconds(float seconds) {
    // Counts a step as 0.02 seconds and rounds up: 0.05 takes three steps, at 0, 0.02 and 0.04.
    for (float t = 0.0f; t < seconds; t += 0.02f) Step();
  }
  void Key(int scancode) {
    // Press and release go in separate frames, so the press is seen on its own and the same key
    // can be pressed again.
    Step({engine::KeyEvent{scancode, true}});
    Step({engine::KeyEvent{scancode, false}});
  }
  void PadButton(int button) {
    Step({engine::PadButtonEvent{kPad, button, true}});
    Step({engine::PadButtonEvent{kPad, button, false}});
  }
  void Click(const CharacterManager& character) {
    engine::Vec3 at = character.transform().position();
    at.y += 0.8f;
    ClickAt(at);
  }
  // A click at a point of the world.
  void ClickAt(engine::Vec3 at) {
    const engine::Vec3 screen = camera->WorldToScreenPoint(at);
    const engine::Vec2 point{screen.x, screen.y};
    // The move comes before the press, so the pointer is already in place when the button goes
    // down.
    Step({engine::MouseMoveEvent{point}, engine::MouseButtonEvent{1, true, point}});
    Step({engine::MouseButtonEvent{1, false, point}});
  }
  // An NPC turnip of `relation` standing still at x.
  ZevovaManager& AddTurnip(RelationshipType relation, float x, Hats hat = Hats::NO_HAT) {
    life.AddZevova(0, relation, 20, 30, true, x, hat);
    auto& turnip = static_cast<ZevovaManager&>(*controller->AddZevovaFromData(*life.zevovaList.back()));
    turnip.Zevova().canMove = false;
    return turnip;
  }

  // Chooses physical contact with `other`, its need of it met and angry with the player, until a
  // failure offers the panel.
  bool PlayUntilOffered(ZevovaManager& other) {
    // Each round sets the need, mood and relation again, since the interaction before may have
    // changed them. `other` must be the first choice to the right. The check for a finished round
    // starts at i = 51, leaving the interaction time to begin; after 30 rounds without an offer
    // the result is false.
    for (int round = 0; round < 30; ++round) {
      other.Zevova().physicalContact = 100;
      other.Zevova().mood = Mood::Angry;
      other.Zevova().relationshipType = RelationshipType::Enemies;
      Key(SDL_SCANCODE_RIGHT);
      Key(SDL_SCANCODE_A);
      for (int i = 0; i < 400; ++i) {
        Step();
        if (controller->CounterReactionOffered()) return true;
        if (!controller->InteractionInProgress() && controller->Player()->ControlEnabled() && i > 50) break;
      }
    }
    return false;
  }

  TempFolder folder;
  std::unique_ptr<Porting> porting;
  GameData game;
  LifeData life;
  RandomSource random{17};
  HeldWalk walk;
  // These three point at objects the engine and its screens hold; they are not to be used after
  // TearDown.
  engine::Camera* camera = nullptr;
  GameMenu* hud = nullptr;
  GameController* controller = nullptr;
  int lifeSaves = 0;
  int gameSaves = 0;
};

}  // namespace sprigel::testing
