/*
 * Feeds scripted input to a real engine and input manager, so that tests can state what happened
 * in a frame and then ask the manager about it. Frame carries the events through the engine's
 * input into one loop step, and the static helpers build those events. The platform is set on
 * construction, before any frame runs.
 */
#pragma once

// An engine whose input events are fed frame by frame, as the platform would.

#include "engine/core/engine_context.hpp"
#include "engine/core/engine_loop.hpp"
#include "engine/input/input.hpp"
#include "input/sprigel_input_manager.hpp"

#include <SDL_gamecontroller.h>
#include <SDL_keyboard.h>
#include <SDL_scancode.h>

#include <initializer_list>
#include <string>

namespace sprigel::testing {

struct InputRun {
  // Declared first because the loop and the manager are both built from it, and members are
  // initialised in this order.
  engine::EngineContext engine;
  engine::EngineLoop loop{engine};
  SprigelInputManager& manager = SprigelInputManager::Instance(engine);

  explicit InputRun(RuntimePlatform platform = RuntimePlatform::Desktop) { manager.SetPlatform(platform); }

  // One frame with these events; the queries then answer for that frame.
  void Frame(std::initializer_list<engine::InputEvent> events = {}) {
    // The new frame is opened before its events are applied, so they count as belonging to it, and
    // the step comes last so that components see them. Tests that hold their events in a vector
    // repeat these three steps.
    engine.input().BeginFrame();
    for (const engine::InputEvent& e : events) engine.input().Apply(e);
    loop.Step(0.02, false);
  }
  static engine::InputEvent Key(int scancode, bool down = true) { return engine::KeyEvent{scancode, down}; }
  // Tests of pads of type Other should pass a name, as the manager's answer can depend on it.
  static engine::InputEvent PadAdded(int id, engine::PadType type, std::string name = "Test pad") {
    return engine::PadDeviceEvent{id, true, type, std::move(name)};
  }
  static engine::InputEvent PadRemoved(int id) {
    return engine::PadDeviceEvent{id, false, engine::PadType::Other, {}};
  }
  static engine::InputEvent Button(int id, int button, bool down = true) {
    return engine::PadButtonEvent{id, button, down};
  }
  static engine::InputEvent Axis(int id, int axis, float value) {
    return engine::PadAxisEvent{id, axis, value};
  }
  static engine::InputEvent Touch(std::int64_t finger, engine::TouchPhase phase) {
    return engine::TouchEvent{finger, phase, {10.0f, 10.0f}};
  }
  static engine::InputEvent Click(bool down = true) {
    return engine::MouseButtonEvent{1, down, {5.0f, 5.0f}};
  }
};

}  // namespace sprigel::testing
