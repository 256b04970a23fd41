// One frame of a busy interface: 200 controls (buttons, images, captions), 50
// running tweens, 20 text fields whose text changes every frame, a moving
// pointer, on the headless backend; with and without drawing.

#include "engine/core/engine_context.hpp"
#include "engine/core/engine_loop.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/headless/headless_platform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_world.hpp"
#include "engine/tween/tween_install.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/ui/ui_tweens.hpp"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace sprigel::engine;

// Runs whole engine frames over a canvas of 200 controls and times them with or without drawing.
// The constructor sets up renderer, camera, tweens and canvas, fills `controls` in index order,
// then picks every fourth control from it to carry an endless tween. Frame is the single step that
// both the constructor and the benchmark use: it changes the texts, feeds the pointer, then lets
// the loop advance the engine. The tweens must be installed before any is started, and the stored
// component pointers are good only while their objects live.
struct BusyInterface {
  explicit BusyInterface(IntSize screen) : platform(HeadlessOptions{screen, screen, 1.0 / 60}) {
    engine.SetRenderer(&platform.renderer());
    GameObject& cam = engine.CreateGameObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<Camera>();
    tweens = &InstallTweens(engine, loop);
    GameObject& root = engine.CreateGameObject("Canvas");
    root.AddComponent<ui::Canvas>();
    engine.CreateGameObject("EventSystem").AddComponent<ui::EventSystem>();
    // 100 buttons with a caption each, 60 images, 20 changing text fields, 20 panels with groups.
    for (int i = 0; i < 200; ++i) {
      GameObject& o = engine.CreateGameObject("control" + std::to_string(i), &root.transform());
      ui::RectTransform& rt = o.AddComponent<ui::RectTransform>();
      rt.SetSizeDelta({160, 60});
      // Ten columns 180 apart, from -810 to 810, and twenty rows 50 apart, from -480 to 470; i /
      // 10 is a whole-number division that gives the row.
      rt.SetAnchoredPosition(
          {static_cast<float>(i % 10) * 180.0f - 810.0f, static_cast<float>(i / 10) * 50.0f - 480.0f});
      if (i < 100) {
        o.AddComponent<ui::Image>().SetColor(Color::FromRgb(0x9CFF96));
        o.AddComponent<ui::Button>();
        // Captions go to buttons 0, 5, 10 and so on up to 95, twenty in all.
        if (i % 5 == 0) {
          GameObject& label = engine.CreateGameObject("label", &o.transform());
          label.AddComponent<ui::RectTransform>().Stretch();
          label.AddComponent<ui::Text>("Play").SetFontSize(24);
        }
      } else if (i < 160) {
        auto& img = o.AddComponent<ui::Image>();
        img.SetType(ui::ImageType::Filled);
        img.SetFillAmount(0.7f);
      } else if (i < 180) {
        auto& t = o.AddComponent<ui::Text>("0");
        t.SetFontSize(28);
        counters.push_back(&t);
      } else {
        o.AddComponent<ui::CanvasGroup>();
        o.AddComponent<ui::Image>().SetColor(Color::FromRgb(0xFA7474));
      }
      controls.push_back(&rt);
    }
    // 50 endless tweens: fades, slides, colours, fills and scales.
    for (int i = 0; i < 50; ++i) {
      // Takes controls 0, 4, 8 up to 196, so no control gets two tweens and each of the five cases
      // below gets ten. The endless loops keep all 50 running however long the benchmark lasts.
      ui::RectTransform& rt = *controls[static_cast<std::size_t>(i * 4)];
      GameObject& o = rt.gameObject();
      switch (i % 5) {
        case 0:
          // Of the controls that land here (0, 20, up to 180) only 180 is a panel that already has
          // a group; the others get one now.
          if (auto* g = o.GetComponent<ui::CanvasGroup>()) {
            ui::DoFade(*tweens, *g, 0.2f, 1.0f).SetLoops(-1, LoopType::Yoyo);
          } else {
            ui::DoFade(*tweens, o.AddComponent<ui::CanvasGroup>(), 0.2f, 1.0f).SetLoops(-1, LoopType::Yoyo);
          }
          break;
        case 1:
          ui::DoAnchorPosX(*tweens, rt, rt.anchoredPosition().x + 40.0f, 0.7f).SetLoops(-1, LoopType::Yoyo);
          break;
        case 2:
          // The lookup is not checked for null: it relies on every control having an image or a
          // text, both found as a Graphic.
          ui::DoColor(*tweens, *o.GetComponent<ui::Graphic>(), Color::FromRgb(0x92C5FC), 0.9f)
              .SetLoops(-1, LoopType::Yoyo);
          break;
        case 3:
          // Control 172 is a text with no image, so it alone takes the fade instead.
          if (auto* img = o.GetComponent<ui::Image>()) {
            ui::DoFillAmount(*tweens, *img, 0.1f, 1.1f).SetLoops(-1, LoopType::Yoyo);
          } else {
            ui::DoFade(*tweens, *o.GetComponent<ui::Graphic>(), 0.3f, 1.1f).SetLoops(-1, LoopType::Yoyo);
          }
          break;
        default:
          tweens->LocalScale(o.transform(), 1.05f, 0.2f).SetLoops(-1, LoopType::Yoyo);
          break;
      }
    }
    // One frame without drawing, so the first frame's work stays out of the timing.
    Frame(false);
  }

  void Frame(bool draw) {
    ++frame;
    for (std::size_t i = 0; i < counters.size(); ++i)
      counters[i]->SetText(std::to_string(frame * 7 + static_cast<long>(i)));
    engine.input().BeginFrame();
    // The pointer moves 13 pixels a frame along the middle of the screen and wraps at the edge: at
    // width 1280, frame 98 gives 1274 and frame 99 gives 7.
    const float x = static_cast<float>((frame * 13) % static_cast<long>(platform.options().size.width));
    engine.input().Apply(MouseMoveEvent{{x, static_cast<float>(platform.options().size.height) * 0.5f}});
    loop.Step(1.0 / 60.0, draw);
  }

  // The order of these members matters. The loop is built on the engine, and the engine holds a
  // pointer to the platform's renderer, so the platform must be built first and destroyed last.
  HeadlessPlatform platform;
  EngineContext engine;
  EngineLoop loop{engine};
  TweenManager* tweens = nullptr;
  std::vector<ui::RectTransform*> controls;
  std::vector<ui::Text*> counters;
  long frame = 0;
};

void BM_BusyInterfaceFrame(benchmark::State& state) {
  const bool draw = state.range(0) != 0;
  BusyInterface ui(IntSize{static_cast<int>(state.range(1)), static_cast<int>(state.range(2))});
  for (auto _ : state) ui.Frame(draw);
  state.counters["tweens"] = static_cast<double>(ui.tweens->ActiveCount());
  state.counters["textures"] = static_cast<double>(ui.platform.sdlRenderer().textureCount());
  state.SetLabel(draw ? "logic and drawing" : "logic only");
}
BENCHMARK(BM_BusyInterfaceFrame)
    ->Args({0, 1280, 720})
    ->Args({1, 1280, 720})
    ->Args({1, 1920, 1080})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
