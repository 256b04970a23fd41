/*
 * Passes calls in two directions between a canvas button and the HMButton on the same object.
 * State changes, listeners and clicks go to the canvas button, while selection and hover events go
 * to the HMButton. The second class does similar work for selection, forwarding to the engine's
 * event system. The targets are looked up at each call, and a missing one turns the call into a
 * no-op or a neutral result.
 */
#include "screens/ui_button_bridge.hpp"

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/event_system.hpp"
#include "input/hm_button.hpp"

#include <utility>

namespace sprigel {

// Not cached, so the components can be added in any order and no pointer is kept to one that has
// been removed.
engine::ui::Button* UiButtonBridge::uiButton() const {
  return gameObject().GetComponent<engine::ui::Button>();
}

HMButton* UiButtonBridge::hmButton() const {
  return gameObject().GetComponent<HMButton>();
}

// A missing button counts as not interactable.
bool UiButtonBridge::interactable() const {
  const engine::ui::Button* b = uiButton();
  return b != nullptr && b->interactable();
}

void UiButtonBridge::SetInteractable(bool value) {
  if (engine::ui::Button* b = uiButton()) b->SetInteractable(value);
}

// Switches the button component itself on or off, which is separate from its interactable state.
void UiButtonBridge::SetButtonEnabled(bool value) {
  if (engine::ui::Button* b = uiButton()) b->SetEnabled(value);
}

// The returned number is the one RemoveClickListener expects. Without a button the listener is
// dropped and 0 is returned.
std::uint64_t UiButtonBridge::AddClickListener(std::function<void()> listener) {
  engine::ui::Button* b = uiButton();
  if (b == nullptr) return 0;
  return static_cast<std::uint64_t>(b->onClick().AddListener(std::move(listener)));
}

void UiButtonBridge::RemoveClickListener(std::uint64_t id) {
  if (engine::ui::Button* b = uiButton()) b->onClick().RemoveListener(id);
}

void UiButtonBridge::RemoveAllClickListeners() {
  if (engine::ui::Button* b = uiButton()) b->onClick().RemoveAllListeners();
}

void UiButtonBridge::Click() {
  if (engine::ui::Button* b = uiButton()) b->Press();
}

// The event data is left out here and in the three handlers below, because HMButton's methods take
// none.
void UiButtonBridge::OnSelect(const engine::ui::BaseEventData& /*eventData*/) {
  if (HMButton* h = hmButton()) h->OnSelect();
}

void UiButtonBridge::OnDeselect(const engine::ui::BaseEventData& /*eventData*/) {
  if (HMButton* h = hmButton()) h->OnDeselect();
}

void UiButtonBridge::OnPointerEnter(const engine::ui::PointerEventData& /*eventData*/) {
  if (HMButton* h = hmButton()) h->OnPointerEnter();
}

void UiButtonBridge::OnPointerExit(const engine::ui::PointerEventData& /*eventData*/) {
  if (HMButton* h = hmButton()) h->OnPointerExit();
}

// Null can mean that nothing is selected or that there is no event system.
engine::GameObject* EventSystemSelection::currentSelectedGameObject() const {
  engine::ui::EventSystem* events = engine::ui::EventSystem::Of(*engine_);
  return events == nullptr ? nullptr : events->currentSelectedGameObject();
}

// With no event system no selection can be under way, so the answer is false.
bool EventSystemSelection::alreadySelecting() const {
  engine::ui::EventSystem* events = engine::ui::EventSystem::Of(*engine_);
  return events != nullptr && events->alreadySelecting();
}

void EventSystemSelection::SetSelectedGameObject(engine::GameObject* object) {
  if (engine::ui::EventSystem* events = engine::ui::EventSystem::Of(*engine_))
    events->SetSelectedGameObject(object);
}

}  // namespace sprigel
