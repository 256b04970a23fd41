/*
 * Sets up the scene and input that the interface tests share. The constructor fixes the screen
 * size, then creates the canvas and the event system, and Node hangs rectangles below that canvas.
 * Frame feeds raw events and steps the loop, Click and Key are built from two such frames, and
 * Refresh updates the interface without stepping the loop.
 */
#pragma once

// An engine with one overlay canvas at 1920 x 1080 reference, a screen of a
// chosen size (no renderer), an event system, and helpers to build rectangles
// and run frames with raw input.

#include "engine/core/engine_context.hpp"
#include "engine/core/engine_loop.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace sprigel::engine::ui::testing {

class UiFixture : public ::testing::Test {
 protected:
  explicit UiFixture(Vec2 screen = {1920.0f, 1080.0f}) {
    UiSystem::Of(engine).SetFallbackScreenSize(screen);
    GameObject& c = engine.CreateGameObject("Canvas");
    canvas = &c.AddComponent<Canvas>();
    eventSystem = &engine.CreateGameObject("EventSystem").AddComponent<EventSystem>();
  }

  // A rectangle under `parent` (the canvas when null).
  RectTransform& Node(const std::string& name, Vec2 anchoredPosition, Vec2 size,
                      RectTransform* parent = nullptr, Vec2 anchorMin = {0.5f, 0.5f},
                      Vec2 anchorMax = {0.5f, 0.5f}, Vec2 pivot = {0.5f, 0.5f}) {
    Transform* p = parent != nullptr ? &parent->transform() : &canvas->transform();
    GameObject& o = engine.CreateGameObject(name, p);
    RectTransform& rt = o.AddComponent<RectTransform>();
    rt.SetAnchors(anchorMin, anchorMax);
    rt.SetPivot(pivot);
    // The size delta is added to the span between the anchors. With equal anchors it is the size
    // itself; stretched over a 400 x 200 parent, a delta of (-20, -40) gives 380 x 160.
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(anchoredPosition);
    return rt;
  }
  Image& Panel(const std::string& name, Vec2 anchoredPosition, Vec2 size, RectTransform* parent = nullptr) {
    return Node(name, anchoredPosition, size, parent).gameObject().AddComponent<Image>();
  }

  void Refresh() { UiSystem::Of(engine).Refresh(); }

  // One frame with these raw events.
  void Frame(std::initializer_list<InputEvent> events = {}) {
    // The input frame is opened before the events go in and the loop steps last, so components see
    // these events as belonging to this frame.
    engine.input().BeginFrame();
    for (const auto& e : events) engine.input().Apply(e);
    loop.Step(1.0 / 60.0, false);
  }
  void Click(Vec2 at) {
    // Press and release fall in separate frames, so the button is seen held for one whole step.
    Frame({MouseMoveEvent{at}, MouseButtonEvent{1, true, at}});
    Frame({MouseButtonEvent{1, false, at}});
  }
  void Key(int scancode) {
    Frame({KeyEvent{scancode, true}});
    Frame({KeyEvent{scancode, false}});
  }

  EngineContext engine;
  // Declared after the engine it refers to, so it is constructed later and destroyed earlier.
  EngineLoop loop{engine};
  Canvas* canvas = nullptr;
  EventSystem* eventSystem = nullptr;
};

inline void ExpectNear(Vec2 got, Vec2 want, const std::string& what, float tol = 1e-3f) {
  EXPECT_NEAR(got.x, want.x, tol) << what;
  EXPECT_NEAR(got.y, want.y, tol) << what;
}

}  // namespace sprigel::engine::ui::testing
