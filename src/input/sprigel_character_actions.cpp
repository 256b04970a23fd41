/*
 * Builds the seven in-game actions with their keyboard and pad bindings and updates them together
 * from one frame's input. The bindings of an action are alternatives: any one of them drives it.
 */
#include "input/sprigel_character_actions.hpp"

#include <SDL_scancode.h>

namespace sprigel {
namespace {
Binding Key(int scancode) {
  return Binding::Key(scancode);
}
Binding Pad(PadControl control) {
  return Binding::Pad(control);
}
}  // namespace

// RightTrigger is an axis, so it presses Pause once on passing the press point, not on each frame
// it is held.
SprigelCharacterActions::SprigelCharacterActions()
    : SelectRight("SelectRight", {Key(SDL_SCANCODE_RIGHT), Pad(PadControl::LeftStickRight),
                                  Pad(PadControl::DPadRight), Pad(PadControl::RightBumper)}),
      SelectLeft("SelectLeft", {Key(SDL_SCANCODE_LEFT), Pad(PadControl::LeftStickLeft),
                                Pad(PadControl::DPadLeft), Pad(PadControl::LeftBumper)}),
      Walk("Walk", {Key(SDL_SCANCODE_SPACE), Pad(PadControl::Action4)}),
      Action1("Action1", {Key(SDL_SCANCODE_A), Pad(PadControl::Action1)}),
      Action2("Action2", {Key(SDL_SCANCODE_W), Pad(PadControl::Action2)}),
      Action3("Action3", {Key(SDL_SCANCODE_D), Pad(PadControl::Action3)}),
      // Menu, Plus and Options are one physical control on SDL pads.
      Pause("Pause", {Key(SDL_SCANCODE_ESCAPE), Pad(PadControl::Menu), Pad(PadControl::RightTrigger)}) {}

// Call once per frame: a second call would compare the frame with itself and lose analog presses
// and releases.
void SprigelCharacterActions::Update(const InputFrame& frame) {
  for (InputAction* a : actions()) a->Update(frame);
}

}  // namespace sprigel
