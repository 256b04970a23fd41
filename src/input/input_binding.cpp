/*
 * Answers whether a binding is held or went down, by reading the engine's key, mouse and pad
 * state. PadButton splits pad controls in two: those with an SDL button are read from the pad's
 * button bits, the others from its axes through AxisHeld. BindingHeld covers both kinds, but
 * BindingWentDown knows only real buttons, so a caller must ask Binding::analog first and find the
 * edges of analog bindings itself.
 */
#include "input/input_binding.hpp"

#include "engine/input/input.hpp"

#include <SDL_gamecontroller.h>

namespace sprigel {
namespace {

// The SDL button of a pad control, or -1 for the analog ones.
int PadButton(PadControl control) {
  switch (control) {
    case PadControl::Action1:
      return SDL_CONTROLLER_BUTTON_A;
    case PadControl::Action2:
      return SDL_CONTROLLER_BUTTON_B;
    case PadControl::Action3:
      return SDL_CONTROLLER_BUTTON_X;
    case PadControl::Action4:
      return SDL_CONTROLLER_BUTTON_Y;
    case PadControl::Menu:
      return SDL_CONTROLLER_BUTTON_START;
    case PadControl::View:
      return SDL_CONTROLLER_BUTTON_BACK;
    case PadControl::LeftBumper:
      return SDL_CONTROLLER_BUTTON_LEFTSHOULDER;
    case PadControl::RightBumper:
      return SDL_CONTROLLER_BUTTON_RIGHTSHOULDER;
    case PadControl::DPadUp:
      return SDL_CONTROLLER_BUTTON_DPAD_UP;
    case PadControl::DPadDown:
      return SDL_CONTROLLER_BUTTON_DPAD_DOWN;
    case PadControl::DPadLeft:
      return SDL_CONTROLLER_BUTTON_DPAD_LEFT;
    case PadControl::DPadRight:
      return SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
    // Triggers and stick directions end here; the -1 is what PadHeld, Binding::analog and
    // BindingWentDown test to tell them from buttons.
    default:
      return -1;
  }
}

// The comparison is strict: a left stick y of -0.6 holds LeftStickUp, while exactly -0.5 does not.
// Controls that are buttons answer false.
bool AxisHeld(const engine::PadState& pad, PadControl control) {
  const auto axis = [&](int a) { return pad.axes[static_cast<std::size_t>(a)]; };
  switch (control) {
    case PadControl::LeftTrigger:
      return axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT) > kAxisPressPoint;
    case PadControl::RightTrigger:
      return axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > kAxisPressPoint;
    // SDL's stick y grows downwards.
    case PadControl::LeftStickUp:
      return axis(SDL_CONTROLLER_AXIS_LEFTY) < -kAxisPressPoint;
    case PadControl::LeftStickDown:
      return axis(SDL_CONTROLLER_AXIS_LEFTY) > kAxisPressPoint;
    case PadControl::LeftStickLeft:
      return axis(SDL_CONTROLLER_AXIS_LEFTX) < -kAxisPressPoint;
    case PadControl::LeftStickRight:
      return axis(SDL_CONTROLLER_AXIS_LEFTX) > kAxisPressPoint;
    default:
      return false;
  }
}

bool PadHeld(const engine::PadState& pad, PadControl control) {
  const int button = PadButton(control);
  if (button >= 0) return pad.held[static_cast<std::size_t>(button)];
  return AxisHeld(pad, control);
}

// Movement has no threshold: a delta of (-3, 0) holds MoveXLeft for that frame and neither Y
// direction. It ends as soon as the mouse rests.
bool MouseHeld(MouseControl control, const InputFrame& frame) {
  switch (control) {
    case MouseControl::LeftButton:
      return frame.input->GetMouseButton(1);
    case MouseControl::MoveXLeft:
      return frame.mouseDelta.x < 0.0f;
    case MouseControl::MoveXRight:
      return frame.mouseDelta.x > 0.0f;
    case MouseControl::MoveYNegative:
      return frame.mouseDelta.y < 0.0f;
    case MouseControl::MoveYPositive:
      return frame.mouseDelta.y > 0.0f;
  }
  return false;
}

}  // namespace

DeviceClass Binding::device() const {
  switch (source) {
    case Source::Key:
      return DeviceClass::Keyboard;
    case Source::Pad:
      return DeviceClass::Gamepad;
    case Source::Mouse:
      return DeviceClass::Mouse;
  }
  return DeviceClass::None;
}

// Mouse movement counts as analog because it has no button edge; only the left button does.
bool Binding::analog() const {
  if (source == Source::Pad) return PadButton(static_cast<PadControl>(code)) < 0;
  return source == Source::Mouse && code != static_cast<int>(MouseControl::LeftButton);
}

// An id with no pad behind it answers false, so callers may pass the id of a pad that has been
// detached.
bool PadControlHeld(const engine::Input& input, int padId, PadControl control) {
  const engine::PadState* pad = input.pad(padId);
  return pad != nullptr && PadHeld(*pad, control);
}

// `frame.input` must be set, as it is read unchecked. `padId` is written only when a pad holds the
// control, so for keys, the mouse or no match the caller's starting value stays.
bool BindingHeld(const Binding& binding, const InputFrame& frame, int* padId) {
  const engine::Input& input = *frame.input;
  switch (binding.source) {
    case Binding::Source::Key:
      return input.GetKey(binding.code);
    case Binding::Source::Mouse:
      return MouseHeld(static_cast<MouseControl>(binding.code), frame);
    case Binding::Source::Pad:
      // Every attached pad can drive the binding; the first one in the list that holds it is
      // reported.
      for (const auto& [id, pad] : input.pads()) {
        if (PadHeld(pad, static_cast<PadControl>(binding.code))) {
          if (padId != nullptr) *padId = id;
          return true;
        }
      }
      return false;
  }
  return false;
}

bool BindingWentDown(const Binding& binding, const InputFrame& frame, int* padId) {
  const engine::Input& input = *frame.input;
  switch (binding.source) {
    case Binding::Source::Key:
      return input.GetKeyDown(binding.code);
    case Binding::Source::Mouse:
      // Mouse movement answers false here even while BindingHeld says it is held.
      return binding.code == static_cast<int>(MouseControl::LeftButton) && input.GetMouseButtonDown(1);
    case Binding::Source::Pad: {
      const int button = PadButton(static_cast<PadControl>(binding.code));
      // The -1 of an analog control must not reach the index below, where the cast would make it a
      // huge number.
      if (button < 0) return false;
      for (const auto& [id, pad] : input.pads()) {
        if (pad.pressed[static_cast<std::size_t>(button)]) {
          if (padId != nullptr) *padId = id;
          return true;
        }
      }
      return false;
    }
  }
  return false;
}

}  // namespace sprigel
