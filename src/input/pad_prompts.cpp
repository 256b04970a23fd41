/*
 * Maps confirm and cancel to in-game controls and fetches pictures through one shared lookup.
 * Image and SetImageLookup meet in lookup(); Pressed goes through PromptControl, so prompt and
 * input follow the same swap.
 */
#include "input/pad_prompts.hpp"

#include "input/sprigel_input_manager.hpp"

#include <utility>

namespace sprigel {

PadPrompts::ImageLookup& PadPrompts::lookup() {
  // Built on first use, so it exists whichever caller comes first.
  static ImageLookup images;
  return images;
}

const engine::Sprite* PadPrompts::Image(ControlType type, Controls control) {
  const ImageLookup& images = lookup();
  return images ? images(type, control) : nullptr;
}

void PadPrompts::SetImageLookup(ImageLookup images) {
  lookup() = std::move(images);
}

Controls PadPrompts::PromptControl(GamePadButtonType type, ControlType controlType) {
  const bool confirm = type == GamePadButtonType::Ok;
  // A cancel button on Switch gives Walk; on other controllers it gives Action3.
  if (controlType == ControlType::Switch) return confirm ? Controls::Action3 : Controls::Walk;
  return confirm ? Controls::Walk : Controls::Action3;
}

bool PadPrompts::Pressed(GamePadButtonType type, ControlType controlType, SprigelInputManager& input,
                         bool escapeHeld) {
  const Controls control = PromptControl(type, controlType);
  // PromptControl returns only Walk or Action3, so two cases are enough.
  const bool pressed = control == Controls::Walk ? input.Walk() : input.Action3Input();
  if (controlType != ControlType::Switch && type == GamePadButtonType::Ko) return pressed || escapeHeld;
  return pressed;
}

}  // namespace sprigel
