/*
 * Turns the confirm or cancel control into a click on the neighbouring HMButton and swaps that
 * button's picture. Awake finds the button and registers with the input manager, which calls
 * CheckControlType when pads come or go, while Update polls the control. Both paths ask PadPrompts
 * for the control, so the picture shown and the control that clicks agree.
 */
#include "input/hm_game_pad_button.hpp"

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "input/hm_button.hpp"
#include "input/pad_prompts.hpp"
#include "input/sprigel_input_manager.hpp"

#include <SDL_scancode.h>

namespace sprigel {

void HMGamePadButton::Awake() {
  // Mobile is the starting point that CheckControlType compares with, so its first call leaves the
  // icon alone when the type really is Mobile.
  _controlType = ControlType::Mobile;
  _button = gameObject().GetComponent<HMButton>();
  engine::Handle<HMGamePadButton> self(this);
  SprigelInputManager::Instance(engine()).AddDeviceChangeListener(
      [self] {
        if (HMGamePadButton* me = self.get()) me->CheckControlType();
      },
      engine::Handle<engine::Tracked>(this));
  CheckControlType();
}

void HMGamePadButton::CheckControlType() {
  SprigelInputManager& input = SprigelInputManager::Instance(engine());
  const ControlType current = input.ControlType();
  if (current == _controlType) return;
  // Stored before the button check, so controlType() is right even without an HMButton.
  _controlType = current;
  if (_button == nullptr) return;
  if (!PadPrompts::ShowsPictures(input.GamePadPresent(), current)) {
    _button->SetIcon(nullptr);
    return;
  }
  _button->SetIcon(PadPrompts::Image(current, PadPrompts::PromptControl(type, current)));
}

void HMGamePadButton::Update() {
  if (_button == nullptr || !gameObject().activeInHierarchy() || !_button->ButtonEnabled()) return;
  SprigelInputManager& input = SprigelInputManager::Instance(engine());
  const ControlType current = input.ControlType();
  // Phones go on without a pad, so Escape can still click a cancel button there.
  if (!PadPrompts::ShowsPictures(input.GamePadPresent(), current) && !IsPhone(input.platform())) return;
  const bool escape = engine().input().GetKey(SDL_SCANCODE_ESCAPE);
  if (!PadPrompts::Pressed(type, current, input, escape)) return;
  if (ButtonView* view = _button->button()) view->Click();
}

}  // namespace sprigel
