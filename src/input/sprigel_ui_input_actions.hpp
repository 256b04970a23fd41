#pragma once

// The menu action set with its default bindings.

#include "engine/core/math.hpp"
#include "input/input_action.hpp"

#include <array>

namespace sprigel {

class SprigelUIInputActions {
 public:
  SprigelUIInputActions();

  InputAction Submit;
  InputAction Cancel;
  InputAction Left;
  InputAction Right;
  InputAction Up;
  InputAction Down;
  InputAction UnPause;
  InputAction HatsPanel_;
  InputAction MouseMoveXLeft;
  InputAction MouseMoveXRigth;
  InputAction MouseMoveXUp;
  InputAction MouseMoveXDown;
  InputAction MouseMoveClick;

  // The two-axis move made of Left/Right and Down/Up (y up), each -1, 0 or 1.
  engine::Vec2 Move() const;

  void Update(const InputFrame& frame);
  std::array<InputAction*, 13> actions() {
    return {&Submit,       &Cancel,         &Left,          &Right,          &Up,
            &Down,         &UnPause,        &HatsPanel_,    &MouseMoveXLeft, &MouseMoveXRigth,
            &MouseMoveXUp, &MouseMoveXDown, &MouseMoveClick};
  }
};

}  // namespace sprigel
