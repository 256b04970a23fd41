#pragma once

// What an input action listens to: a key, a pad control or the mouse. Pad
// controls are named by position (SDL game-controller layout), so the bottom
// face button is Action1 whatever its label on a given pad.

#include "engine/core/math.hpp"

#include <cstdint>

namespace sprigel::engine {
class Input;
}

namespace sprigel {

enum class PadControl {
  Action1,  // bottom face button
  Action2,  // right
  Action3,  // left
  Action4,  // top
  Menu,     // Start; Plus on Nintendo pads, Options on PlayStation pads
  View,     // Back; Minus on Nintendo pads
  LeftBumper,
  RightBumper,
  LeftTrigger,
  RightTrigger,
  DPadUp,
  DPadDown,
  DPadLeft,
  DPadRight,
  LeftStickUp,
  LeftStickDown,
  LeftStickLeft,
  LeftStickRight,
  Plus = Menu,
  Options = Menu,
  Minus = View,
};

enum class MouseControl { LeftButton, MoveXLeft, MoveXRight, MoveYNegative, MoveYPositive };

// The kind of device an input came from.
enum class DeviceClass { None, Keyboard, Mouse, Gamepad, Touchscreen };

struct Binding {
  enum class Source : std::uint8_t { Key, Pad, Mouse };
  Source source = Source::Key;
  int code = 0;  // SDL scancode, PadControl or MouseControl

  static Binding Key(int scancode) { return {Source::Key, scancode}; }
  static Binding Pad(PadControl control) { return {Source::Pad, static_cast<int>(control)}; }
  static Binding Mouse(MouseControl control) { return {Source::Mouse, static_cast<int>(control)}; }
  DeviceClass device() const;
  // Read from an axis (stick, trigger, mouse movement) rather than a button.
  bool analog() const;
};

// What the bindings are read against in one frame.
struct InputFrame {
  const engine::Input* input = nullptr;
  engine::Vec2 mouseDelta;
};

// Stick directions and triggers count as held past this much travel.
inline constexpr float kAxisPressPoint = 0.5f;

// The binding is held; `padId` receives the pad that holds it.
bool BindingHeld(const Binding& binding, const InputFrame& frame, int* padId = nullptr);
// A button of the binding went down this frame (analog bindings answer false:
// their edges come from comparing frames).
bool BindingWentDown(const Binding& binding, const InputFrame& frame, int* padId = nullptr);
// Whether a pad of the engine's input holds `control`.
bool PadControlHeld(const engine::Input& input, int padId, PadControl control);

}  // namespace sprigel
