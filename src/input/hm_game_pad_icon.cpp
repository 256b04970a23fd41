/*
 * Shows or hides its own object and picks its sprite from the kind of controller in use. Awake
 * hides it and registers with the input manager; from then on CheckControlType runs on pad changes
 * and acts only when the type differs from the stored one.
 */
#include "input/hm_game_pad_icon.hpp"

#include "engine/core/game_object.hpp"
#include "input/pad_prompts.hpp"
#include "input/sprigel_input_manager.hpp"
#include "input/ui_views.hpp"

namespace sprigel {

void HMGamePadIcon::Awake() {
  _controlType = ControlType::Mobile;
  gameObject().SetActive(false);
  engine::Handle<HMGamePadIcon> self(this);
  // The manager holds the callback, so it reaches this component while its object is inactive and
  // can show it again.
  SprigelInputManager::Instance(engine()).AddDeviceChangeListener(
      [self] {
        if (HMGamePadIcon* me = self.get()) me->CheckControlType();
      },
      engine::Handle<engine::Tracked>(this));
  CheckControlType();
}

void HMGamePadIcon::CheckControlType() {
  SprigelInputManager& input = SprigelInputManager::Instance(engine());
  const ControlType current = input.ControlType();
  if (current == _controlType) return;
  _controlType = current;
  if (!PadPrompts::ShowsPictures(input.GamePadPresent(), current)) {
    gameObject().SetActive(false);
    return;
  }
  // The sprite is set before the object is shown, so the previous controller's picture does not
  // appear.
  if (IconView* image = gameObject().GetComponent<IconView>())
    image->SetSprite(PadPrompts::Image(current, control));
  gameObject().SetActive(true);
}

}  // namespace sprigel
