/*
 * Pointer clicks with button 1 and submits both end in Press, which invokes onClick_ only when
 * active and interactable.
 */
#include "engine/ui/button.hpp"

namespace sprigel::engine::ui {

void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick_.Invoke();
}

void Button::OnPointerClick(const PointerEventData& eventData) {
  if (eventData.button != 1) return;
  Press();
}

void Button::OnSubmit(const BaseEventData&) {
  Press();
}

}  // namespace sprigel::engine::ui
