#pragma once

// A clickable control: a pointer click or a submit (keyboard or pad) on an
// interactable button calls onClick.

#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace sprigel::engine::ui {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  UiEvent<>& onClick() { return onClick_; }

  // Clicks as the player would (nothing when not interactable).
  void Press();

  void OnPointerClick(const PointerEventData& eventData) override;
  void OnSubmit(const BaseEventData& eventData) override;

 private:
  UiEvent<> onClick_;
};

}  // namespace sprigel::engine::ui
