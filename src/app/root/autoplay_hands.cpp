/*
 * Sends presses and clicks to the sink at once and remembers them, so that the next BeginFrame, or
 * for holds Hold or LetGoAll, can send the matching release.
 */
#include "app/root/autoplay_hands.hpp"

namespace sprigel {

void AutoplayHands::BeginFrame() {
  for (int key : _tapped) {
    // A key tapped while held stays down after its tap.
    if (!_held.contains(key)) _sink(engine::KeyEvent{key, false});
  }
  _tapped.clear();
  if (_clicked) _sink(engine::MouseButtonEvent{1, false, *_clicked});
  _clicked.reset();
}

void AutoplayHands::Tap(int scancode) {
  if (_held.contains(scancode)) _sink(engine::KeyEvent{scancode, false});
  _sink(engine::KeyEvent{scancode, true});
  _tapped.push_back(scancode);
}

void AutoplayHands::Hold(int scancode, bool held) {
  // Repeating the same state every frame sends nothing; only a change does.
  if (held == Held(scancode)) return;
  _sink(engine::KeyEvent{scancode, held});
  if (held) {
    _held.insert(scancode);
  } else {
    _held.erase(scancode);
  }
}

void AutoplayHands::Click(engine::Vec2 screen) {
  _sink(engine::MouseMoveEvent{screen});
  _sink(engine::MouseButtonEvent{1, true, screen});
  _clicked = screen;
}

void AutoplayHands::LetGoAll() {
  for (int key : _held) _sink(engine::KeyEvent{key, false});
  _held.clear();
}

}  // namespace sprigel
