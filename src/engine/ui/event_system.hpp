#pragma once

// Turns the frame's raw input into interface events. Pointers (the mouse and
// each finger) are hit-tested against the canvases, front-most first, and
// their enter, exit, down, up, click, drag and scroll go to the nearest
// handler up the hierarchy of the object hit. Keys and pads move the
// selection between controls by position, submit and cancel. The selected
// object gets select and deselect; while a change of selection is being
// told, alreadySelecting() is true and further changes are refused.

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/event_handlers.hpp"

#include <map>
#include <vector>

namespace sprigel::engine {
class EngineContext;
}

namespace sprigel::engine::ui {

class EventSystem final : public Component {
 public:
  // The live event system of the context, or nullptr.
  static EventSystem* Of(EngineContext& engine);

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  void SetSelectedGameObject(GameObject* object);
  bool alreadySelecting() const { return alreadySelecting_; }
  // Selected when navigation starts with nothing selected.
  GameObject* firstSelectedGameObject() const { return firstSelected_.get(); }
  void SetFirstSelectedGameObject(GameObject* object) { firstSelected_ = object; }
  // Keys and pads move, submit and cancel (on by default).
  bool sendNavigationEvents() const { return sendNavigation_; }
  void SetSendNavigationEvents(bool v) { sendNavigation_ = v; }
  // Pixels a pressed pointer travels before it drags.
  float dragThreshold() const { return dragThreshold_; }
  void SetDragThreshold(float px) { dragThreshold_ = px; }

  // The front-most object whose graphic takes the pointer at a screen point, or nullptr.
  GameObject* Raycast(Vec2 screen) const;
  // Every such object, front-most first.
  std::vector<GameObject*> RaycastAll(Vec2 screen) const;
  // The deepest object the mouse is over (nullptr over nothing).
  GameObject* hoveredObject() const;
  // Whether the mouse is over an interface object.
  bool IsPointerOverGameObject() const { return hoveredObject() != nullptr; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct PointerState {
    std::vector<Handle<GameObject>> hovered;  // the hit object and its ancestors
    Handle<GameObject> press, click, drag;
    Vec2 pressPosition, lastPosition;
    bool held = false;
    bool dragging = false;
  };

  void ProcessPointer(int id, Vec2 position, bool pressed, bool released, bool lifted, Vec2 scroll);
  void UpdateHover(PointerState& s, GameObject* hit, const PointerEventData& data);
  void ProcessNavigation();
  MoveDirection ReadMove();

  Handle<GameObject> selected_;
  Handle<GameObject> firstSelected_;
  bool alreadySelecting_ = false;
  bool sendNavigation_ = true;
  float dragThreshold_ = 10.0f;
  std::map<int, PointerState> pointers_;
  MoveDirection heldMove_ = MoveDirection::None;
  double nextRepeat_ = 0.0;
};

}  // namespace sprigel::engine::ui
