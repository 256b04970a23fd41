/*
 * Runs one row of the hats panel: fills in its texts and lock, shows or hides its highlight and
 * pad prompt, and passes selections and clicks on to the panel. Init must come first, since it
 * stores the panel the handlers go through; without one they do nothing. On an event the row does
 * not highlight itself but calls the panel's SetSelectHat; SetSelected draws the state it is
 * given.
 */
#include "screens/item_hat_scroll.hpp"

#include "data/game_data.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "input/pad_prompts.hpp"
#include "input/sprigel_input_manager.hpp"
#include "lib/textos.hpp"
#include "screens/hats_panel.hpp"

#include <string>

namespace sprigel {

void ItemHatScroll::Awake() {
  if (auto* button = gameObject().GetComponent<engine::ui::Button>()) {
    // The listener holds a handle, not `this`, so a click that arrives after the row is gone does
    // nothing.
    engine::Handle<ItemHatScroll> self(this);
    button->onClick().AddListener([self] {
      if (ItemHatScroll* me = self.get()) me->OnClick();
    });
  }
}

void ItemHatScroll::Init(HatsPanel& panel) {
  hatsPanel = &panel;
  ResetTexts();
  const GameData* game = panel.game();
  // Without game data every hat but NO_HAT counts as locked. This is settled before SetSelected
  // below, which reads IsLocked.
  IsLocked = hat != Hats::NO_HAT && (game == nullptr || !game->IsHatUnlocked(hat));
  if (engine::GameObject* lock = goLocked.get()) lock->SetActive(IsLocked);
  SetSelected(false);
}

void ItemHatScroll::ResetTexts() {
  // The enum's number picks the texts: a hat of value 2 reads "txtGorro2Title" and
  // "txtGorro2Description".
  const std::string key = "txtGorro" + std::to_string(static_cast<int>(hat));
  if (engine::ui::Text* title = txtTitle.get()) title->SetText(Textos::getText(key + "Title"));
  if (engine::ui::Text* description = txtDescription.get())
    description->SetText(Textos::getText(key + "Description"));
}

void ItemHatScroll::SetSelected(bool isSelect) {
  IsSelect = isSelect;
  if (engine::ui::Image* prompt = imgButton.get()) {
    const engine::Sprite* picture = nullptr;
    if (isSelect && !IsLocked) {
      SprigelInputManager& input = SprigelInputManager::Instance(engine());
      const ControlType type = input.ControlType();
      if (PadPrompts::ShowsPictures(input.GamePadPresent(), type)) {
        picture = PadPrompts::Image(type, type == ControlType::Switch ? Controls::Action3 : Controls::Walk);
      }
    }
    if (picture != nullptr) {
      // The pictures belong to the control pictures' library, which outlives the panel.
      prompt->SetSprite(std::shared_ptr<const engine::Sprite>(std::shared_ptr<void>(), picture));
    }
    prompt->gameObject().SetActive(picture != nullptr);
  }
  if (engine::GameObject* highlight = imgSelected.get()) highlight->SetActive(isSelect);
}

void ItemHatScroll::OnSelect(const engine::ui::BaseEventData&) {
  if (_pointerSelecting) return;
  if (HatsPanel* panel = hatsPanel.get()) panel->SetSelectHat(*this, false);
}

void ItemHatScroll::OnPointerEnter(const engine::ui::PointerEventData&) {
  HatsPanel* panel = hatsPanel.get();
  if (panel == nullptr || !panel->buttonsEnabled) return;
  // Selecting this object can call OnSelect on it; the flag mutes that call, so the panel hears of
  // the row once, with true for the pointer.
  _pointerSelecting = true;
  // The keyboard and pads go on from the row under the pointer.
  if (auto* events = engine::ui::EventSystem::Of(engine())) events->SetSelectedGameObject(&gameObject());
  _pointerSelecting = false;
  panel->SetSelectHat(*this, true);
}

void ItemHatScroll::OnClick() {
  HatsPanel* panel = hatsPanel.get();
  if (panel == nullptr || !panel->buttonsEnabled) return;
  // A tap picks the row it lands on, hovered or not.
  if (!IsSelect) panel->SetSelectHat(*this, true);
  panel->CheckChangeHat();
}

}  // namespace sprigel
