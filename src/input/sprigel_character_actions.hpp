#pragma once

// The in-game action set with its default bindings.

#include "input/input_action.hpp"

#include <array>

namespace sprigel {

class SprigelCharacterActions {
 public:
  SprigelCharacterActions();

  InputAction SelectRight;
  InputAction SelectLeft;
  InputAction Walk;
  InputAction Action1;
  InputAction Action2;
  InputAction Action3;
  InputAction Pause;

  void Update(const InputFrame& frame);
  // Every action, in creation order.
  std::array<InputAction*, 7> actions() {
    return {&SelectRight, &SelectLeft, &Walk, &Action1, &Action2, &Action3, &Pause};
  }
};

}  // namespace sprigel
