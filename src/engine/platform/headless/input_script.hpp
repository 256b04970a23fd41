#pragma once

// Input for headless runs: key, pad, pointer, touch and text events, and focus
// and pause changes, each at a given frame of the loop (frame 1 is the first).

#include "engine/input/input_event.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace sprigel::engine {

enum class AppEventKind { Focus, Pause };

struct AppEvent {
  AppEventKind kind = AppEventKind::Focus;
  bool value = true;
};

class InputScript {
 public:
  using Entry = std::variant<InputEvent, AppEvent>;

  InputScript& At(std::int64_t frame, InputEvent event);
  InputScript& At(std::int64_t frame, AppEvent event);

  InputScript& KeyDown(std::int64_t frame, int scancode, bool alt = false);
  InputScript& KeyUp(std::int64_t frame, int scancode);
  // Down at `frame`, up at the next frame.
  InputScript& KeyPress(std::int64_t frame, int scancode);
  // Pointer positions in screen pixels of the game's viewport, y up.
  InputScript& PointerMove(std::int64_t frame, Vec2 position);
  InputScript& PointerDown(std::int64_t frame, Vec2 position, int button = 1);
  InputScript& PointerUp(std::int64_t frame, Vec2 position, int button = 1);
  // Down at `frame`, up at the next frame.
  InputScript& Click(std::int64_t frame, Vec2 position, int button = 1);
  InputScript& Touch(std::int64_t frame, std::int64_t finger, TouchPhase phase, Vec2 position);
  InputScript& PadAdded(std::int64_t frame, int padId, PadType type, std::string name = "Scripted pad");
  InputScript& PadRemoved(std::int64_t frame, int padId);
  InputScript& PadButton(std::int64_t frame, int padId, int button, bool down);
  InputScript& PadAxis(std::int64_t frame, int padId, int axis, float value);
  InputScript& Text(std::int64_t frame, std::string utf8);
  InputScript& Focus(std::int64_t frame, bool focused);
  InputScript& Pause(std::int64_t frame, bool paused);

  // Calls `visit` for each entry of `frame`, in the order they were added.
  void ForFrame(std::int64_t frame, const std::function<void(const Entry&)>& visit) const;
  std::size_t size() const { return entries_.size(); }
  // The last frame with an entry (0 when empty).
  std::int64_t lastFrame() const { return entries_.empty() ? 0 : entries_.rbegin()->first; }
  void Clear() { entries_.clear(); }

 private:
  std::multimap<std::int64_t, Entry> entries_;  // equal frames keep insertion order
};

}  // namespace sprigel::engine
