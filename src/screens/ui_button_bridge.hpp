#pragma once

// Joins an interface button of the canvas to the game's HMButton on the same object: the
// HMButton sees the canvas button through ButtonView and hears its hover and selection.
// EventSystemSelection offers the canvas event system as the SelectionView service.

#include "engine/core/component.hpp"
#include "engine/ui/event_handlers.hpp"
#include "input/ui_views.hpp"

namespace sprigel::engine {
class EngineContext;
}  // namespace sprigel::engine

namespace sprigel::engine::ui {
class Button;
}  // namespace sprigel::engine::ui

namespace sprigel {

class HMButton;

class UiButtonBridge : public engine::Component,
                       public ButtonView,
                       public engine::ui::ISelectHandler,
                       public engine::ui::IDeselectHandler,
                       public engine::ui::IPointerEnterHandler,
                       public engine::ui::IPointerExitHandler {
 public:
  bool interactable() const override;
  void SetInteractable(bool value) override;
  void SetButtonEnabled(bool value) override;
  std::uint64_t AddClickListener(std::function<void()> listener) override;
  void RemoveClickListener(std::uint64_t id) override;
  void RemoveAllClickListeners() override;
  void Click() override;
  void Deselect() override {}

  void OnSelect(const engine::ui::BaseEventData& eventData) override;
  void OnDeselect(const engine::ui::BaseEventData& eventData) override;
  void OnPointerEnter(const engine::ui::PointerEventData& eventData) override;
  void OnPointerExit(const engine::ui::PointerEventData& eventData) override;

 private:
  engine::ui::Button* uiButton() const;
  HMButton* hmButton() const;
};

class EventSystemSelection : public SelectionView {
 public:
  explicit EventSystemSelection(engine::EngineContext& engine) : engine_(&engine) {}
  engine::GameObject* currentSelectedGameObject() const override;
  bool alreadySelecting() const override;
  void SetSelectedGameObject(engine::GameObject* object) override;

 private:
  engine::EngineContext* engine_;
};

}  // namespace sprigel
