#pragma once

// One row of the hats panel: the hat's picture, title and description, the highlight, the lock
// over a hat not won yet, and the pad prompt of the confirm control while it is highlighted.
// Keyboard or pad navigation onto the row and the pointer entering it highlight it; a click or a
// submit picks it.

#include "data/enums.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/event_handlers.hpp"

namespace sprigel::engine::ui {
class Image;
class Text;
}  // namespace sprigel::engine::ui

namespace sprigel {

class HatsPanel;

class ItemHatScroll : public engine::Component,
                      public engine::ui::ISelectHandler,
                      public engine::ui::IPointerEnterHandler {
 public:
  engine::Handle<engine::ui::Image> imgIcon;
  engine::Handle<engine::ui::Text> txtTitle;
  engine::Handle<engine::ui::Text> txtDescription;
  engine::Handle<engine::ui::Image> imgButton;
  engine::Handle<engine::GameObject> imgSelected;
  engine::Handle<engine::GameObject> goLocked;
  Hats hat = Hats::NO_HAT;
  engine::Handle<HatsPanel> hatsPanel;
  bool IsLocked = false;
  bool IsSelect = false;

  Hats HatId() const { return hat; }

  // Locked unless it is no hat or a hat of the record's unlocked ones; deselected.
  void Init(HatsPanel& panel);
  void ResetTexts();
  void SetSelected(bool isSelect);

  void Awake() override;
  void OnSelect(const engine::ui::BaseEventData& eventData) override;
  void OnPointerEnter(const engine::ui::PointerEventData& eventData) override;

 private:
  void OnClick();
  bool _pointerSelecting = false;
};

}  // namespace sprigel
