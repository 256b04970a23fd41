#pragma once

// The engine's raw input state for the current frame: keys, mouse, touches,
// game pads and typed text. The platform feeds events; BeginFrame clears the
// edges (pressed/released this frame) before the next frame's events.

#include <array>
#include <bitset>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/input/input_event.hpp"

namespace sprigel::engine {

struct Touch {
  std::int64_t fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

struct PadState {
  int id = 0;
  PadType type = PadType::Other;
  std::string name;
  std::bitset<32> held;
  std::bitset<32> pressed;
  std::bitset<32> released;
  std::array<float, 8> axes{};
};

class Input {
 public:
  static constexpr int kKeyCount = 512;

  void BeginFrame();
  void Apply(const InputEvent& event);

  bool GetKey(int scancode) const { return Valid(scancode) && held_[static_cast<std::size_t>(scancode)]; }
  bool GetKeyDown(int scancode) const { return Valid(scancode) && pressed_[static_cast<std::size_t>(scancode)]; }
  bool GetKeyUp(int scancode) const { return Valid(scancode) && released_[static_cast<std::size_t>(scancode)]; }
  bool anyKeyDown() const { return pressed_.any() || mousePressed_.any(); }

  Vec2 mousePosition() const { return mouse_; }
  bool GetMouseButton(int button) const { return ValidButton(button) && mouseHeld_[static_cast<std::size_t>(button)]; }
  bool GetMouseButtonDown(int button) const {
    return ValidButton(button) && mousePressed_[static_cast<std::size_t>(button)];
  }
  bool GetMouseButtonUp(int button) const {
    return ValidButton(button) && mouseReleased_[static_cast<std::size_t>(button)];
  }
  Vec2 mouseScrollDelta() const { return wheel_; }

  const std::vector<Touch>& touches() const { return touches_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }

  const std::map<int, PadState>& pads() const { return pads_; }
  const PadState* pad(int id) const;
  // Any attached pad: button held/pressed this frame.
  bool GetPadButton(int button) const;
  bool GetPadButtonDown(int button) const;
  // Pad attach/detach events since the last frame, for the game's device list.
  bool padsChanged() const { return padsChanged_; }

  // Text typed this frame (UTF-8).
  const std::string& inputString() const { return text_; }
  // What an input method is composing now (kept across frames until committed or cancelled).
  const std::string& compositionString() const { return composition_; }

 private:
  static bool Valid(int sc) { return sc >= 0 && sc < kKeyCount; }
  static bool ValidButton(int b) { return b >= 0 && b < 8; }

  std::bitset<kKeyCount> held_, pressed_, released_;
  std::bitset<8> mouseHeld_, mousePressed_, mouseReleased_;
  Vec2 mouse_;
  Vec2 wheel_;
  std::vector<Touch> touches_;
  std::map<int, PadState> pads_;
  bool padsChanged_ = false;
  std::string text_;
  std::string composition_;
};

}  // namespace sprigel::engine
