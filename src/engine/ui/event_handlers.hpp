#pragma once

// What the event system tells interface objects. A component takes part by
// deriving from the handler kinds it cares about; events go to every such
// component of the nearest object up the hierarchy that has one.

#include "engine/core/math.hpp"

namespace sprigel::engine {
class GameObject;
}

namespace sprigel::engine::ui {

class EventSystem;

struct PointerEventData {
  int pointerId = -1;  // -1 the mouse, otherwise a finger
  int button = 1;      // mouse button (1 left)
  Vec2 position;       // screen pixels, y up
  Vec2 delta;
  Vec2 pressPosition;
  Vec2 scrollDelta;
  GameObject* pointerPress = nullptr;  // the object that took the press
  bool dragging = false;
};

struct BaseEventData {
  EventSystem* eventSystem = nullptr;
};

enum class MoveDirection { Left, Up, Right, Down, None };

struct AxisEventData : BaseEventData {
  MoveDirection moveDir = MoveDirection::None;
};

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEventData& eventData) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEventData& eventData) = 0;
};
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& /*eventData*/) {}
  virtual void OnDrag(const PointerEventData& eventData) = 0;
  virtual void OnEndDrag(const PointerEventData& /*eventData*/) {}
};
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(const PointerEventData& eventData) = 0;
};
class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect(const BaseEventData& eventData) = 0;
};
class IDeselectHandler {
 public:
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect(const BaseEventData& eventData) = 0;
};
class ISubmitHandler {
 public:
  virtual ~ISubmitHandler() = default;
  virtual void OnSubmit(const BaseEventData& eventData) = 0;
};
class ICancelHandler {
 public:
  virtual ~ICancelHandler() = default;
  virtual void OnCancel(const BaseEventData& eventData) = 0;
};
class IMoveHandler {
 public:
  virtual ~IMoveHandler() = default;
  virtual void OnMove(const AxisEventData& eventData) = 0;
};
class IUpdateSelectedHandler {
 public:
  virtual ~IUpdateSelectedHandler() = default;
  virtual void OnUpdateSelected(const BaseEventData& eventData) = 0;
};

}  // namespace sprigel::engine::ui
