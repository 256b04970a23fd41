/*
 * Keeps pointer and selection flags and turns them into one state, whose colour tints the target
 * graphic. The pointer and selection handlers end in ApplyTransition, which works the state out
 * afresh, and Update repeats it. OnEnable registers the control with UiSystem, whose list
 * FindSelectable searches; OnMove looks up a neighbour and calls its Select, which passes the
 * request to EventSystem. Select doesn't set hasSelection_ itself: OnSelect and OnDeselect do.
 */
#include "engine/ui/selectable.hpp"

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"

#include <cmath>
#include <limits>

namespace sprigel::engine::ui {

void Selectable::Awake() {
  EnsureRectTransform(gameObject());
  // A graphic assigned before Awake is kept. If the object has none either, the control works
  // without a tint.
  if (!targetGraphic_) targetGraphic_ = gameObject().GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  UiSystem::Of(engine()).AddSelectable(*this);
  ApplyTransition();
}

void Selectable::OnDisable() {
  UiSystem::Of(engine()).RemoveSelectable(*this);
  // Cleared so that a control disabled while hovered, held or selected doesn't show that state
  // when it is enabled again.
  isPointerInside_ = false;
  isPointerDown_ = false;
  hasSelection_ = false;
  ApplyTransition();
}

void Selectable::Update() {
  // Groups above can change without telling: follow them.
  ApplyTransition();
}

void Selectable::SetInteractable(bool v) {
  interactable_ = v;
  if (!v) {
    // Only a selection held by this object is dropped; another control's selection stays.
    if (EventSystem* es = EventSystem::Of(engine());
        es != nullptr && es->currentSelectedGameObject() == &gameObject()) {
      es->SetSelectedGameObject(nullptr);
    }
  }
  ApplyTransition();
}

bool Selectable::IsInteractable() const {
  return interactable_ && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::SetExplicitNeighbours(Selectable* up, Selectable* down, Selectable* left,
                                       Selectable* right) {
  navigation_ = NavigationMode::Explicit;
  up_ = up;
  down_ = down;
  left_ = left;
  right_ = right;
}

SelectionState Selectable::currentSelectionState() const {
  // The order of these tests is the priority: a selected control under the pointer shows Selected,
  // not Highlighted, and a disabled one ignores all three flags.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (isPointerDown_) return SelectionState::Pressed;
  if (hasSelection_) return SelectionState::Selected;
  if (isPointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::ApplyTransition() {
  Graphic* g = targetGraphic_.get();
  // When the transition is switched to None, the graphic keeps the tint it last received.
  if (g == nullptr || transition_ != Transition::ColorTint) return;
  Color c = colors_.normalColor;
  switch (currentSelectionState()) {
    case SelectionState::Highlighted:
      c = colors_.highlightedColor;
      break;
    case SelectionState::Pressed:
      c = colors_.pressedColor;
      break;
    case SelectionState::Selected:
      c = colors_.selectedColor;
      break;
    case SelectionState::Disabled:
      c = colors_.disabledColor;
      break;
    case SelectionState::Normal:
      break;
  }
  // The multiplier scales alpha too: the default disabled alpha of 0.5 becomes 1 with a multiplier
  // of 2.
  const float m = colors_.colorMultiplier;
  g->SetTint({c.r * m, c.g * m, c.b * m, c.a * m});
}

Vec2 Selectable::WorldCenter() const {
  if (const RectTransform* rt = gameObject().GetComponent<RectTransform>()) return rt->worldRect().center();
  return transform().position().xy();
}

Selectable* Selectable::FindSelectable(Vec2 dir) const {
  dir = dir.normalized();
  const Vec2 from = WorldCenter();
  // Controls within 45 degrees of the direction come first; the rest of the half-plane only
  // when there are none. Among them, straight ahead wins over nearer ones off to the side.
  Selectable* inCone = nullptr;
  Selectable* inHalf = nullptr;
  float coneCost = std::numeric_limits<float>::max();
  float halfCost = coneCost;
  for (Selectable* s : UiSystem::Of(engine()).selectables()) {
    if (s == this || !s->isActiveAndEnabled() || !s->IsInteractable() ||
        s->navigation_ == NavigationMode::None) {
      continue;
    }
    const Vec2 v = s->WorldCenter() - from;
    const float along = Vec2::Dot(v, dir);
    // Drops controls behind or exactly beside this one, and those sharing its centre.
    if (along <= 1e-3f) continue;
    // The size of the cross product is the sideways distance, since dir has unit length; along and
    // across are therefore in the same units and can be compared.
    const float across = std::abs(v.x * dir.y - v.y * dir.x);
    // Going right, a control at (100, 0) costs 100 and one at (60, 30) costs 60 + 2 * 30 = 120, so
    // the farther one straight ahead wins. Equal costs keep the control that comes first in the
    // list.
    const float cost = along + 2.0f * across;
    if (across <= along && cost < coneCost) {
      coneCost = cost;
      inCone = s;
    }
    // Controls in the cone compete here as well, but this result is used only when the cone is
    // empty.
    if (cost < halfCost) {
      halfCost = cost;
      inHalf = s;
    }
  }
  return inCone != nullptr ? inCone : inHalf;
}

Selectable* Selectable::FindSelectableOnUp() const {
  // An unset explicit neighbour means no move that way; there is no fallback to the search by
  // position.
  if (navigation_ == NavigationMode::Explicit) return up_.get();
  return navigation_ == NavigationMode::None ? nullptr : FindSelectable({0.0f, 1.0f});
}
Selectable* Selectable::FindSelectableOnDown() const {
  if (navigation_ == NavigationMode::Explicit) return down_.get();
  return navigation_ == NavigationMode::None ? nullptr : FindSelectable({0.0f, -1.0f});
}
Selectable* Selectable::FindSelectableOnLeft() const {
  if (navigation_ == NavigationMode::Explicit) return left_.get();
  return navigation_ == NavigationMode::None ? nullptr : FindSelectable({-1.0f, 0.0f});
}
Selectable* Selectable::FindSelectableOnRight() const {
  if (navigation_ == NavigationMode::Explicit) return right_.get();
  return navigation_ == NavigationMode::None ? nullptr : FindSelectable({1.0f, 0.0f});
}

void Selectable::Select() {
  EventSystem* es = EventSystem::Of(engine());
  // A request made while the event system is already changing the selection is dropped, not
  // queued.
  if (es == nullptr || es->alreadySelecting()) return;
  es->SetSelectedGameObject(&gameObject());
}

void Selectable::OnPointerEnter(const PointerEventData&) {
  isPointerInside_ = true;
  ApplyTransition();
}

void Selectable::OnPointerExit(const PointerEventData&) {
  isPointerInside_ = false;
  ApplyTransition();
}

void Selectable::OnPointerDown(const PointerEventData& eventData) {
  if (eventData.button != 1) return;
  if (IsInteractable()) Select();
  // Recorded even when the control isn't interactable; the state stays Disabled until that
  // changes.
  isPointerDown_ = true;
  ApplyTransition();
}

void Selectable::OnPointerUp(const PointerEventData& eventData) {
  if (eventData.button != 1) return;
  // Cleared without asking IsInteractable, so a control disabled in the middle of a press doesn't
  // stay pressed.
  isPointerDown_ = false;
  ApplyTransition();
}

void Selectable::OnSelect(const BaseEventData&) {
  hasSelection_ = true;
  ApplyTransition();
}

void Selectable::OnDeselect(const BaseEventData&) {
  hasSelection_ = false;
  ApplyTransition();
}

void Selectable::OnMove(const AxisEventData& eventData) {
  Selectable* next = nullptr;
  switch (eventData.moveDir) {
    case MoveDirection::Up:
      next = FindSelectableOnUp();
      break;
    case MoveDirection::Down:
      next = FindSelectableOnDown();
      break;
    case MoveDirection::Left:
      next = FindSelectableOnLeft();
      break;
    case MoveDirection::Right:
      next = FindSelectableOnRight();
      break;
    case MoveDirection::None:
      break;
  }
  // Explicit neighbours haven't been filtered as the search results have. One that is inactive or
  // not interactable stops the move; nothing beyond it is tried.
  if (next != nullptr && next->isActiveAndEnabled() && next->IsInteractable()) next->Select();
}

}  // namespace sprigel::engine::ui
