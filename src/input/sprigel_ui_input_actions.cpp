/*
 * Gives the menu's input actions their default keyboard, pad and mouse bindings and turns the four
 * direction actions into one vector. An input frame passes through Update into the actions, and
 * Move then reads the pressed state of Left, Right, Up and Down, so Update should run before Move
 * in a frame.
 */
#include "input/sprigel_ui_input_actions.hpp"

#include <SDL_scancode.h>

namespace sprigel {
namespace {
Binding Key(int scancode) {
  return Binding::Key(scancode);
}
Binding Pad(PadControl control) {
  return Binding::Pad(control);
}
Binding Mouse(MouseControl control) {
  return Binding::Mouse(control);
}
}  // namespace

// Cancel starts with an empty binding list, so no default key or button drives it. The vertical
// mouse actions count y downwards (up is MoveYNegative), while Move counts y upwards.
SprigelUIInputActions::SprigelUIInputActions()
    : Submit("Submit", {Key(SDL_SCANCODE_RETURN), Key(SDL_SCANCODE_SPACE), Pad(PadControl::Action4)}),
      Cancel("Cancel", {}),
      Left("Move Left", {Key(SDL_SCANCODE_LEFT), Key(SDL_SCANCODE_A), Pad(PadControl::LeftStickLeft),
                         Pad(PadControl::DPadLeft)}),
      Right("Move Right", {Key(SDL_SCANCODE_RIGHT), Key(SDL_SCANCODE_D), Pad(PadControl::LeftStickRight),
                           Pad(PadControl::DPadRight)}),
      Up("Move Up",
         {Key(SDL_SCANCODE_UP), Key(SDL_SCANCODE_W), Pad(PadControl::LeftStickUp), Pad(PadControl::DPadUp)}),
      Down("Move Down", {Key(SDL_SCANCODE_DOWN), Key(SDL_SCANCODE_S), Pad(PadControl::LeftStickDown),
                         Pad(PadControl::DPadDown)}),
      UnPause("UnPause", {Key(SDL_SCANCODE_ESCAPE), Pad(PadControl::Menu), Pad(PadControl::RightTrigger)}),
      HatsPanel_("HatsPanel", {Key(SDL_SCANCODE_TAB), Pad(PadControl::View), Pad(PadControl::LeftTrigger)}),
      MouseMoveXLeft("MouseMoveXLeft", {Mouse(MouseControl::MoveXLeft)}),
      MouseMoveXRigth("MouseMoveXRigth", {Mouse(MouseControl::MoveXRight)}),
      MouseMoveXUp("MouseMoveXUp", {Mouse(MouseControl::MoveYNegative)}),
      MouseMoveXDown("MouseMoveXDown", {Mouse(MouseControl::MoveYPositive)}),
      MouseMoveClick("MouseMoveClick", {Mouse(MouseControl::LeftButton)}) {}

engine::Vec2 SprigelUIInputActions::Move() const {
  const auto axis = [](const InputAction& minus, const InputAction& plus) {
    // Opposite directions held together cancel out, 1 - 1 = 0. Diagonals are not normalised: Right
    // and Up give (1, 1), about 1.41 long.
    return (plus.IsPressed() ? 1.0f : 0.0f) - (minus.IsPressed() ? 1.0f : 0.0f);
  };
  return {axis(Left, Right), axis(Down, Up)};
}

void SprigelUIInputActions::Update(const InputFrame& frame) {
  // An action left out of the array in actions() would get no frames, so a new member must be
  // added there and its size raised.
  for (InputAction* a : actions()) a->Update(frame);
}

}  // namespace sprigel
