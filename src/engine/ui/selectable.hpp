#pragma once

// The base of controls the player can select with the pointer, the keyboard
// or a pad: interactable (and allowed by the groups above), a colour tint of
// its target graphic per state, and its neighbours for navigation, found by
// position (the nearest control in the pressed direction) or set by hand.

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/event_handlers.hpp"
#include "engine/ui/graphic.hpp"

namespace sprigel::engine::ui {

class Graphic;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
enum class Transition { None, ColorTint };
enum class NavigationMode { None, Automatic, Explicit };

struct ColorBlock {
  Color normalColor = Color::White();
  Color highlightedColor = Color::FromRgb(0xF5F5F5);
  Color pressedColor = Color::FromRgb(0xC8C8C8);
  Color selectedColor = Color::FromRgb(0xF5F5F5);
  Color disabledColor = Color::FromRgb(0xC8C8C8, 0.5f);
  float colorMultiplier = 1.0f;
};

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool v);
  // Interactable and no group above forbids it.
  bool IsInteractable() const;

  Graphic* targetGraphic() const { return targetGraphic_.get(); }
  void SetTargetGraphic(Graphic* g) { targetGraphic_ = g; }
  Transition transition() const { return transition_; }
  void SetTransition(Transition t) { transition_ = t; }
  const ColorBlock& colors() const { return colors_; }
  void SetColors(const ColorBlock& c) { colors_ = c; }

  NavigationMode navigationMode() const { return navigation_; }
  void SetNavigationMode(NavigationMode m) { navigation_ = m; }
  // Neighbours for Explicit navigation (nullptr: none that way).
  void SetExplicitNeighbours(Selectable* up, Selectable* down, Selectable* left, Selectable* right);

  // The control that navigation in `direction` (a unit vector, y up) reaches, or nullptr.
  Selectable* FindSelectable(Vec2 direction) const;
  Selectable* FindSelectableOnUp() const;
  Selectable* FindSelectableOnDown() const;
  Selectable* FindSelectableOnLeft() const;
  Selectable* FindSelectableOnRight() const;

  SelectionState currentSelectionState() const;
  // Asks the event system to select this control.
  virtual void Select();

  void OnPointerEnter(const PointerEventData& eventData) override;
  void OnPointerExit(const PointerEventData& eventData) override;
  void OnPointerDown(const PointerEventData& eventData) override;
  void OnPointerUp(const PointerEventData& eventData) override;
  void OnSelect(const BaseEventData& eventData) override;
  void OnDeselect(const BaseEventData& eventData) override;
  void OnMove(const AxisEventData& eventData) override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 protected:
  void ApplyTransition();
  // The centre of the control's rectangle in world space.
  Vec2 WorldCenter() const;

  bool isPointerInside_ = false;
  bool isPointerDown_ = false;
  bool hasSelection_ = false;

 private:
  bool interactable_ = true;
  Handle<Graphic> targetGraphic_;
  Transition transition_ = Transition::ColorTint;
  ColorBlock colors_;
  NavigationMode navigation_ = NavigationMode::Automatic;
  Handle<Selectable> up_, down_, left_, right_;
};

}  // namespace sprigel::engine::ui
