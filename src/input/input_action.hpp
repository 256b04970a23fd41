#pragma once

// One logical action (walk, pause, move left...) with its bindings. Updated
// once per frame; answers whether it went down this frame, is held, or was
// let go, and which device last drove it.

#include "input/input_binding.hpp"

#include <bitset>
#include <string>
#include <utility>
#include <vector>

namespace sprigel {

class InputAction {
 public:
  static constexpr std::size_t kMaxBindings = 16;

  InputAction(std::string name, std::vector<Binding> bindings);

  const std::string& name() const { return name_; }
  const std::vector<Binding>& bindings() const { return bindings_; }
  bool WasPressedThisFrame() const { return pressed_; }
  bool IsPressed() const { return held_; }
  bool WasReleasedThisFrame() const { return released_; }
  // The device class (and pad id, for pads) that last pressed the action.
  DeviceClass lastDevice() const { return lastDevice_; }
  int lastPadId() const { return lastPadId_; }

  void Update(const InputFrame& frame);

  // The keyboard keys (SDL scancodes) among the bindings.
  std::vector<int> keys() const;
  // Replaces the keyboard bindings by `scancode`; pad and mouse bindings stay.
  void SetKey(int scancode);

 private:
  std::string name_;
  std::vector<Binding> bindings_;
  std::bitset<kMaxBindings> heldBefore_;
  bool held_ = false;
  bool pressed_ = false;
  bool released_ = false;
  DeviceClass lastDevice_ = DeviceClass::None;
  int lastPadId_ = -1;
};

}  // namespace sprigel
