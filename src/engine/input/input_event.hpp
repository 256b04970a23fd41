#pragma once

// Raw input events, as the platform (SDL or a headless script) delivers them.
// Keys are SDL scancodes, pad buttons and axes SDL game-controller ones.

#include <cstdint>
#include <string>
#include <variant>

#include "engine/core/math.hpp"

namespace sprigel::engine {

enum class PadType { Xbox, PlayStation, Switch, Other };

struct KeyEvent {
  int scancode = 0;
  bool down = true;
  bool repeat = false;
  bool alt = false;
};
// Pointer positions are in screen pixels: origin at the bottom-left of the game's
// (letterboxed) viewport, y up, as cameras use them.
struct MouseMoveEvent {
  Vec2 position;
};
struct MouseButtonEvent {
  int button = 1;  // 1 left, 2 middle, 3 right
  bool down = true;
  Vec2 position;
};
struct MouseWheelEvent {
  Vec2 delta;
};
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
struct TouchEvent {
  std::int64_t fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;  // screen pixels
};
struct PadDeviceEvent {
  int padId = 0;
  bool added = true;
  PadType type = PadType::Other;
  std::string name;
};
struct PadButtonEvent {
  int padId = 0;
  int button = 0;
  bool down = true;
};
struct PadAxisEvent {
  int padId = 0;
  int axis = 0;
  float value = 0.0f;  // -1..1 (triggers 0..1)
};
struct TextInputEvent {
  std::string text;  // UTF-8
};
// The text an input method is still composing (shown at the caret, not yet typed); empty when done.
struct TextEditingEvent {
  std::string text;  // UTF-8
  int cursor = 0;    // in characters
};

using InputEvent = std::variant<KeyEvent, MouseMoveEvent, MouseButtonEvent, MouseWheelEvent, TouchEvent,
                                PadDeviceEvent, PadButtonEvent, PadAxisEvent, TextInputEvent, TextEditingEvent>;

}  // namespace sprigel::engine
