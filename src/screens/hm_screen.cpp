/*
 * Common behaviour of a screen: it finds its buttons, listens to them, switches them on and off
 * together and decides which control gets the selection. Init resets the texts, attaches the
 * listeners, leaves the buttons disabled and then reports ready, so EnableButtons has to follow
 * before the player can press anything. The last selected button is remembered for
 * GetFirstOrLastButton.
 */
#include "screens/hm_screen.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/selectable.hpp"
#include "input/hm_button.hpp"
#include "screens/resettable_text.hpp"

#include <utility>

namespace sprigel {

bool IsSelectableNow(const engine::GameObject& object) {
  if (!object.activeInHierarchy()) return false;
  const engine::ui::Selectable* control = object.GetComponent<engine::ui::Selectable>();
  return control != nullptr && control->IsInteractable();
}

const std::vector<engine::Handle<HMButton>>& HMScreen::buttons() {
  // Gathered on first use, inactive buttons included, and then kept: a button added later is not
  // picked up. A destroyed one leaves an empty handle, which the loops skip.
  if (!buttonsGathered_) {
    for (HMButton* b : gameObject().GetComponentsInChildren<HMButton>(true)) _buttons.emplace_back(b);
    buttonsGathered_ = true;
  }
  return _buttons;
}

void HMScreen::Init(std::span<const std::any> /*parameters*/) {
  lastSelectedButton = nullptr;
  ResetTexts();
  // The callbacks hold a handle and not a bare this, so a button that outlives the screen calls
  // nothing.
  engine::Handle<HMScreen> self(this);
  AddButtonsListeners([self](HMButton& b) {
    if (HMScreen* me = self.get()) me->OnButtonPressed(b);
  });
  // Both switches in turn leave every button off, whatever state it was in.
  EnableButtons();
  // EnableButtons returns early if the flag is already set, but then this call still does its
  // work, so the buttons are switched off either way.
  DisableButtons();
  if (onReady) {
    // Called through a copy, so the callback may replace or clear onReady while it runs.
    auto ready = onReady;
    ready();
  }
}

void HMScreen::AddButtonsListeners(std::function<void(HMButton&)> listener) {
  engine::Handle<HMScreen> self(this);
  for (const auto& handle : buttons()) {
    HMButton* b = handle.get();
    if (b == nullptr) continue;
    b->AddButtonListener(listener);
    // Selection callbacks pile up with each call until RemoveButtonsListeners clears them.
    b->OnButtonSelected.push_back([self](HMButton& selected) {
      if (HMScreen* me = self.get()) me->OnButtonSelected(selected);
    });
  }
}

void HMScreen::RemoveButtonsListeners() {
  for (const auto& handle : buttons()) {
    HMButton* b = handle.get();
    if (b == nullptr) continue;
    b->RemoveButtonListener();
    // Empties the whole list, including callbacks that others have added to the button.
    b->OnButtonSelected.clear();
  }
}

void HMScreen::EnableButtons() {
  if (buttonsEnabled) return;
  buttonsEnabled = true;
  for (const auto& handle : buttons()) {
    if (HMButton* b = handle.get()) b->EnableButton();
  }
}

void HMScreen::DisableButtons() {
  if (!buttonsEnabled) return;
  buttonsEnabled = false;
  for (const auto& handle : buttons()) {
    if (HMButton* b = handle.get()) b->DisableButton();
  }
}

// Has no animation to wait for, so it completes at once.
void HMScreen::EndAnim(std::function<void()> onComplete) {
  if (onComplete) onComplete();
}

void HMScreen::OnButtonSelected(HMButton& button) {
  lastSelectedButton = &button.gameObject();
}

// Prefers the last selected button, then the first one, then any usable control on the screen.
// Without a firstButtonToSelect the search is skipped and the result is null.
engine::GameObject* HMScreen::GetFirstOrLastButton() {
  if (engine::GameObject* last = lastSelectedButton.get(); last != nullptr && IsSelectableNow(*last))
    return last;
  engine::GameObject* first = firstButtonToSelect.get();
  if (first == nullptr) return nullptr;
  if (IsSelectableNow(*first)) return first;
  for (engine::ui::Selectable* control :
       gameObject().GetComponentsInChildren<engine::ui::Selectable>(false)) {
    // Controls that navigation cannot leave or reach are passed over, as the selection would get
    // stuck there.
    if (control->navigationMode() == engine::ui::NavigationMode::None) continue;
    if (IsSelectableNow(control->gameObject())) return &control->gameObject();
  }
  return nullptr;
}

void HMScreen::ResetTexts() {
  // Includes inactive objects, so texts on hidden panels are reset before they are shown.
  for (ResettableText* text : gameObject().GetComponentsInChildren<ResettableText>(true)) text->ResetText();
}

}  // namespace sprigel
