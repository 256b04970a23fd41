/*
 * Builds a timeline of input and application events, keyed by loop frame, for a headless run to
 * play back. The named helpers pack their arguments into an event and hand it to At, which stores
 * it; they return the script, so calls can be chained. HeadlessPlatform reads the timeline through
 * ForFrame, once per loop frame.
 */
#include "engine/platform/headless/input_script.hpp"

#include <utility>

namespace sprigel::engine {

InputScript& InputScript::At(std::int64_t frame, InputEvent event) {
  // emplace puts an entry after those already at the same frame, so events of one frame play in
  // the order they were scripted.
  entries_.emplace(frame, Entry(std::move(event)));
  return *this;
}

InputScript& InputScript::At(std::int64_t frame, AppEvent event) {
  entries_.emplace(frame, Entry(event));
  return *this;
}

InputScript& InputScript::KeyDown(std::int64_t frame, int scancode, bool alt) {
  return At(frame, KeyEvent{scancode, true, false, alt});
}

InputScript& InputScript::KeyUp(std::int64_t frame, int scancode) {
  return At(frame, KeyEvent{scancode, false, false, false});
}

InputScript& InputScript::KeyPress(std::int64_t frame, int scancode) {
  // The press spans two frames: at frame 5 the key goes down, at frame 6 it comes up, so the game
  // has one frame with it held.
  KeyDown(frame, scancode);
  return KeyUp(frame + 1, scancode);
}

InputScript& InputScript::PointerMove(std::int64_t frame, Vec2 position) {
  return At(frame, MouseMoveEvent{position});
}

InputScript& InputScript::PointerDown(std::int64_t frame, Vec2 position, int button) {
  return At(frame, MouseButtonEvent{button, true, position});
}

InputScript& InputScript::PointerUp(std::int64_t frame, Vec2 position, int button) {
  return At(frame, MouseButtonEvent{button, false, position});
}

InputScript& InputScript::Click(std::int64_t frame, Vec2 position, int button) {
  PointerDown(frame, position, button);
  return PointerUp(frame + 1, position, button);
}

InputScript& InputScript::Touch(std::int64_t frame, std::int64_t finger, TouchPhase phase, Vec2 position) {
  return At(frame, TouchEvent{finger, phase, position});
}

InputScript& InputScript::PadAdded(std::int64_t frame, int padId, PadType type, std::string name) {
  return At(frame, PadDeviceEvent{padId, true, type, std::move(name)});
}

InputScript& InputScript::PadRemoved(std::int64_t frame, int padId) {
  // Type and name are placeholders, as in the removal event SdlInput sends; the id tells which pad
  // went.
  return At(frame, PadDeviceEvent{padId, false, PadType::Other, {}});
}

InputScript& InputScript::PadButton(std::int64_t frame, int padId, int button, bool down) {
  return At(frame, PadButtonEvent{padId, button, down});
}

InputScript& InputScript::PadAxis(std::int64_t frame, int padId, int axis, float value) {
  // The value is stored as given, while SdlInput clamps real axes to -1..1.
  return At(frame, PadAxisEvent{padId, axis, value});
}

InputScript& InputScript::Text(std::int64_t frame, std::string utf8) {
  return At(frame, TextInputEvent{std::move(utf8)});
}

InputScript& InputScript::Focus(std::int64_t frame, bool focused) {
  return At(frame, AppEvent{AppEventKind::Focus, focused});
}

InputScript& InputScript::Pause(std::int64_t frame, bool paused) {
  // HeadlessPlatform hands this to AppStateTracker as the background state, not to the input.
  return At(frame, AppEvent{AppEventKind::Pause, paused});
}

void InputScript::ForFrame(std::int64_t frame, const std::function<void(const Entry&)>& visit) const {
  // Only exact matches are visited, so an entry added for a frame already played is not caught up
  // later.
  auto [first, last] = entries_.equal_range(frame);
  for (auto it = first; it != last; ++it) visit(it->second);
}

}  // namespace sprigel::engine
