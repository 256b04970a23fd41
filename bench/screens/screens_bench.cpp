// One frame of a busy screen run by the screen manager: 200 controls (100 game buttons, 60 images,
// 20 text fields changing every frame, 20 panels with groups), 50 running tweens, the OK/KO pop-up
// open in front and the selection keeper at work, on the headless backend, drawn or not.

#include "engine/core/engine_context.hpp"
#include "engine/core/engine_loop.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/headless/headless_platform.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tween_install.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "input/hm_button.hpp"
#include "screens/hm_screen.hpp"
#include "screens/main_screens.hpp"
#include "screens/overlay_popup_ok_ko.hpp"
#include "screens/ui_button_bridge.hpp"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace sprigel;
using namespace sprigel::engine;

// Times whole engine frames with a screen of 200 controls opened through Main and a pop-up shown
// over it. The constructor wires Main to its three containers and registers the templates, then
// opens the screen and the pop-up with a second of untimed frames after each. Build fills the
// screen when its template is used, and Frame changes the texts it collected and steps the loop.
// Templates and tweens have to be in place before ChangeScreen, because Build starts tweens.
struct BusyScreens {
  explicit BusyScreens(IntSize screen) : platform(HeadlessOptions{screen, screen, 1.0 / 60}) {
    engine.SetRenderer(&platform.renderer());
    GameObject& cam = engine.CreateGameObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<Camera>();
    tweens = &InstallTweens(engine, loop);
    GameObject& root = engine.CreateGameObject("Canvas");
    root.AddComponent<ui::Canvas>();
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
    // A static member, so this stays in force after the struct is gone; the lambda captures
    // nothing that could dangle. It drops the messages, which keeps log output out of the timing.
    Main::logSink = [](const std::string&) {};
    OverlayPopupOkKo::RegisterTemplate(engine.resources());
    // The lambda keeps `this`, so the struct must stay at one address for as long as the template
    // can be used.
    engine.resources().RegisterTemplate("Menus/MainMenu",
                                        [this](GameObject& screenRoot) { Build(screenRoot); });

    main->ChangeScreen(UIMenus::MainMenu, 1.0f, 0.1f);
    // 60 steps of 1/60 s give the screen change one second of engine time before the pop-up is
    // asked for.
    for (int i = 0; i < 60; ++i) Frame(false);
    main->ShowOverlayPopupOkKo({}, "Leave this life?", "Yes", "No");
    for (int i = 0; i < 60; ++i) Frame(false);
  }

  void Build(GameObject& screenRoot) {
    ui::EnsureRectTransform(screenRoot).Stretch();
    HMScreen& screen = screenRoot.AddComponent<HMScreen>();
    for (int i = 0; i < 200; ++i) {
      GameObject& o = engine.CreateGameObject("control" + std::to_string(i), &screenRoot.transform());
      ui::RectTransform& rt = ui::EnsureRectTransform(o);
      rt.SetSizeDelta({160, 60});
      rt.SetAnchoredPosition(
          {static_cast<float>(i % 10) * 180.0f - 810.0f, static_cast<float>(i / 10) * 50.0f - 480.0f});
      if (i < 100) {
        o.AddComponent<ui::Image>().SetColor(Color::FromRgb(0x9CFF96));
        o.AddComponent<ui::Button>();
        o.AddComponent<UiButtonBridge>();
        o.AddComponent<HMButton>();
        // Names control 0, the first button, as the screen's starting selection.
        if (i == 0) screen.firstButtonToSelect = &o;
      } else if (i < 160) {
        o.AddComponent<ui::Image>().SetColor(Color::FromRgb(0xFFD27F));
      } else if (i < 180) {
        counters.push_back(&o.AddComponent<ui::Text>("0"));
      } else {
        o.AddComponent<ui::CanvasGroup>();
        o.AddComponent<ui::Image>().SetColor(Color::FromRgb(0xFA7474));
      }
      // Every fourth control gets a tween, 50 in all: multiples of 8 slide sideways (25) and the
      // rest fade (25). Each control has an image or a text by now, which the unchecked Graphic
      // lookup relies on.
      if (i % 4 == 0 && i < 200) {
        if (i % 8 == 0) {
          ui::DoAnchorPosX(*tweens, rt, rt.anchoredPosition().x + 40.0f, 0.7f).SetLoops(-1, LoopType::Yoyo);
        } else {
          ui::DoFade(*tweens, *o.GetComponent<ui::Graphic>(), 0.3f, 1.1f).SetLoops(-1, LoopType::Yoyo);
        }
      }
    }
  }

  void Frame(bool draw) {
    ++frame;
    // Does nothing while `counters` is empty, so Frame can run before Build has filled it.
    for (std::size_t i = 0; i < counters.size(); ++i) {
      counters[i]->SetText(std::to_string(frame * 7 + static_cast<long>(i)));
    }
    // Input is opened for the frame but no event is applied, so nothing here presses the pop-up's
    // buttons.
    engine.input().BeginFrame();
    loop.Step(1.0 / 60.0, draw);
  }

  // Declared before the engine, which holds a pointer to its renderer, so that it is destroyed
  // after it. The loop likewise comes after the engine it refers to.
  HeadlessPlatform platform;
  EngineContext engine;
  EngineLoop loop{engine};
  TweenManager* tweens = nullptr;
  Main* main = nullptr;
  std::vector<ui::Text*> counters;
  long frame = 0;
};

void BM_BusyScreenFrame(benchmark::State& state) {
  const bool draw = state.range(0) != 0;
  // The constructor has already run 120 frames, so the first timed one is frame 121 and sets the
  // first text to 847.
  BusyScreens screens(IntSize{1280, 720});
  for (auto _ : state) screens.Frame(draw);
  state.counters["tweens"] = static_cast<double>(screens.tweens->ActiveCount());
  // Read after the timed frames, so it shows whether the pop-up was still open at the end.
  state.counters["overlays"] = static_cast<double>(screens.main->overlays().size());
  state.SetLabel(draw ? "logic and drawing" : "logic only");
}
BENCHMARK(BM_BusyScreenFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
