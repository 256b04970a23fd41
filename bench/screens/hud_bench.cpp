// One frame of a life under the in-game HUD: the stage with eleven turnips, the interaction panel open
// on one, floating relationship bars over the ten others, the other's needs panel and the relation counters
// open, on the headless backend, drawn or not.

#include "data/game_data.hpp"
#include "data/life_data.hpp"
#include "data/zevova_data.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/engine_loop.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/headless/headless_platform.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tween_install.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "lib/random.hpp"
#include "lib/random_source.hpp"
#include "screens/game_menu/game_menu.hpp"
#include "screens/main_screens.hpp"
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/zevova_manager.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace sprigel;
using namespace sprigel::engine;

// Building one gives a stage and HUD already settled, ready for Frame. The lambdas handed to the
// menu capture `this` and return pointers into it, so the object has to stay where it was built
// for as long as the engine lives.
struct HudLife {
  explicit HudLife(IntSize screen) : platform(HeadlessOptions{screen, screen, 1.0 / 60}) {
    // The engine gets its renderer, tweens and audio before the first scene object is created.
    engine.SetRenderer(&platform.renderer());
    InstallTweens(engine, loop);
    AudioSystem::Options audio;
    // No sound device is opened, so the frames don't depend on the machine's audio.
    audio.openDevice = false;
    AudioSystem::Install(engine, audio);
    GameObject& cam = engine.CreateGameObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<Camera>().SetOrthographicSize(5.4f);
    GameObject& root = engine.CreateGameObject("Canvas");
    root.AddComponent<ui::Canvas>();
    ui::EnsureRectTransform(root);
    engine.CreateGameObject("EventSystem").AddComponent<ui::EventSystem>();
    GameObject& menus = engine.CreateGameObject("menusCanvas", &root.transform());
    GameObject& overlays = engine.CreateGameObject("overlaysCanvas", &root.transform());
    GameObject& loader = engine.CreateGameObject("goLoader", &root.transform());
    for (GameObject* o : {&menus, &overlays, &loader}) ui::EnsureRectTransform(*o).Stretch();
    loader.AddComponent<ui::CanvasGroup>().SetAlpha(0.0f);
    loader.SetActive(false);
    main = &engine.CreateGameObject("Main").AddComponent<Main>();
    main->goLoader = &loader;
    main->menusCanvas = &menus;
    main->overlaysCanvas = &overlays;
    // An empty sink swallows Main's log lines, which would otherwise mix with the benchmark's
    // report.
    Main::logSink = [](const std::string&) {};

    // Fixed seeds, here and in `random`, keep the life comparable from run to run.
    Random::setSeed(9);
    RandomSource::Engine().Seed(9);
    game.tuto1 = game.tuto2 = game.tuto3 = game.tuto4 = true;
    life.CreateLife(GameMode::FreeLife, nullptr, game);
    life.zevovaData->name = "Sprout";
    life.zevovaData->born = true;
    life.zevovaData->ageYears = 20;
    // The records made by CreateLife are marked inactive with an activation time of 1000, so that
    // the turnips on stage are the eleven added below.
    for (auto& record : life.zevovaList) {
      record->active = false;
      record->timeActivation = 1000;
    }
    GameMenu::Actions actions;
    actions.lifeRecord = [this] { return &life; };
    actions.buildStage = [this](GameMenu& menu, GameObject& parent) {
      auto& object = engine.CreateGameObject("GameController", &parent.transform());
      return &object.AddComponent<GameController>(life, game, menu, random);
    };
    // The template has to be registered before ChangeScreen asks for the game menu.
    GameMenu::RegisterTemplate(engine.resources(), actions);
    main->ChangeScreen(UIMenus::GameMenu, 1.0f, 0.1f);
    // 200 frames are about 3.3 seconds of game time, enough for the change of screen to run
    // through. Only then is the current screen taken as the GameMenu and its controller used.
    for (int i = 0; i < 200; ++i) Frame(false);
    hud = dynamic_cast<GameMenu*>(main->currentScreen());
    GameController& c = *hud->Controller();
    for (int k = 0; k < 11; ++k) {
      // The eleven stand 1.5 apart, from x = 2 (k = 0) to x = 17 (k = 10). Each new record is the
      // last of the list, which is why `back()` is put on stage straight after.
      life.AddZevova(0, RelationshipType::Known, 20, 40, true, 2.0f + 1.5f * static_cast<float>(k),
                     Hats::NO_HAT);
      auto* turnip = static_cast<ZevovaManager*>(c.AddZevovaFromData(*life.zevovaList.back()));
      // Standing still, they keep the picture the same from frame to frame.
      turnip->Zevova().canMove = false;
    }
    hud->SelectRightNabo();
    for (CharacterManager* m : c.ListZevovas()) {
      // The selected turnip has the interaction panel, so it gets no bar: eleven less one leaves
      // ten.
      if (m != hud->Selected())
        hud->ShowRelationshipBar(m->Data(), BarRelationPointsType::AboutTime, 0, nullptr);
    }
    hud->ShowRelationCounters(false);
    // Another half second of game time passes before anything is timed, so the opening of the
    // panels is not measured.
    for (int i = 0; i < 30; ++i) Frame(false);
  }

  // Input is begun before the step that reads it. The step is a fixed sixtieth of a second, so an
  // iteration advances the game equally however long it takes to compute.
  void Frame(bool draw) {
    engine.input().BeginFrame();
    loop.Step(1.0 / 60.0, draw);
  }

  // Declared before `engine`, which holds a pointer to its renderer: members are destroyed in
  // reverse order, so the platform outlives the engine.
  HeadlessPlatform platform;
  EngineContext engine;
  EngineLoop loop{engine};
  Main* main = nullptr;
  GameData game;
  LifeData life;
  RandomSource random{21};
  GameMenu* hud = nullptr;
};

// The setup runs before the timed loop and is not counted. Choosing again is timed, but eight
// seconds are 480 frames, so it weighs little on the average.
void BM_HudFrame(benchmark::State& state) {
  const bool draw = state.range(0) != 0;
  HudLife life(IntSize{1280, 720});
  for (auto _ : state) {
    life.Frame(draw);
    // The panel closes eight seconds after a selection: choose again.
    if (life.hud->Selected() == nullptr) life.hud->SelectRightNabo();
  }
  // Read once after the last frame, these two tell whether the bars and the panel were still up at
  // the end of the run.
  state.counters["bars"] = static_cast<double>(life.hud->RelationshipBars().size());
  state.counters["panel"] = life.hud->Selected() != nullptr ? 1.0 : 0.0;
  state.SetLabel(draw ? "logic and drawing" : "logic only");
}
BENCHMARK(BM_HudFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
