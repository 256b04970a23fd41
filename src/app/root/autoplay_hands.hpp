#pragma once

// The hands of the input-driven player: key presses and holds, pointer moves and clicks, handed as
// raw input events to the coming frame through the same path the platform's own events take.

#include "engine/core/math.hpp"
#include "engine/input/input_event.hpp"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace sprigel {

class AutoplayHands {
 public:
  // Delivers an event to the next frame's input.
  using Sink = std::function<void(const engine::InputEvent&)>;

  explicit AutoplayHands(Sink sink) : _sink(std::move(sink)) {}

  // Lets go of the keys tapped and the button clicked in the frame before.
  void BeginFrame();
  // Down in the coming frame, up in the one after; a held key is let go and pressed again.
  void Tap(int scancode);
  void Hold(int scancode, bool held);
  bool Held(int scancode) const { return _held.contains(scancode); }
  // The pointer moves to `screen` (pixels of the game's viewport, y up) and clicks there.
  void Click(engine::Vec2 screen);
  // Text typed into the focused field.
  void Type(const std::string& utf8) { _sink(engine::TextInputEvent{utf8}); }
  // Every key held is let go.
  void LetGoAll();

 private:
  Sink _sink;
  std::set<int> _held;
  std::vector<int> _tapped;
  std::optional<engine::Vec2> _clicked;
};

}  // namespace sprigel
