/*
 * Turns mouse, touch, keyboard and pad input into handler calls on interface objects. Each Update
 * runs the mouse and then every touch through ProcessPointer, which hit-tests the canvases,
 * updates hover and follows press, drag and release in a PointerState kept per pointer id. After
 * that the selected object gets its update call and, if enabled, navigation. Handlers are found by
 * walking up from the hit object, and selection changes go through SetSelectedGameObject.
 */
#include "engine/ui/event_system.hpp"

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_system.hpp"

#include <SDL_gamecontroller.h>
#include <SDL_scancode.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace sprigel::engine::ui {

namespace {

constexpr float kStickDeadZone = 0.5f;
constexpr double kRepeatDelay = 0.4;
constexpr double kRepeatRate = 0.12;

// The live components of `object` that handle T.
template <typename T>
std::vector<T*> HandlersOn(GameObject* object) {
  // The list is complete before Send makes its first call, so a handler component added during the
  // event does not receive it.
  std::vector<T*> out;
  if (object == nullptr || !object->activeInHierarchy()) return out;
  for (const auto& c : object->components()) {
    if (!c->isActiveAndEnabled()) continue;
    if (auto* h = dynamic_cast<T*>(c.get())) out.push_back(h);
  }
  return out;
}

// The nearest object from `object` up that handles T.
template <typename T>
GameObject* HandlerUp(GameObject* object) {
  for (GameObject* o = object; o != nullptr;) {
    // An inactive object yields no handlers, so the search passes over it to its parent.
    if (!HandlersOn<T>(o).empty()) return o;
    Transform* p = o->transform().parent();
    o = p != nullptr ? &p->gameObject() : nullptr;
  }
  return nullptr;
}

template <typename T, typename F>
void Send(GameObject* object, F&& call) {
  for (T* h : HandlersOn<T>(object)) call(*h);
}

}  // namespace

EventSystem* EventSystem::Of(EngineContext& engine) {
  return UiSystem::Of(engine).eventSystem();
}

void EventSystem::OnEnable() {
  UiSystem& ui = UiSystem::Of(engine());
  if (ui.eventSystem() != nullptr && ui.eventSystem() != this) {
    spdlog::warn("[EventSystem] A second event system takes over from '{}'",
                 ui.eventSystem()->gameObject().name());
  }
  ui.SetEventSystem(this);
}

void EventSystem::OnDisable() {
  UiSystem& ui = UiSystem::Of(engine());
  // Clears the registration only if it is still this one, so disabling a replaced event system
  // leaves its successor in place.
  if (ui.eventSystem() == this) ui.SetEventSystem(nullptr);
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
  // Handlers called below may try to select something themselves; the flag refuses that, so two
  // changes cannot interleave.
  if (alreadySelecting_) {
    spdlog::warn("[EventSystem] Selection of '{}' refused while the selection is changing",
                 object != nullptr ? object->name() : std::string("nothing"));
    return;
  }
  if (object == selected_.get()) return;
  alreadySelecting_ = true;
  BaseEventData data{this};
  GameObject* old = selected_.get();
  Send<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(data); });
  // Assigned between the two events: OnDeselect still sees the old selection, OnSelect already
  // sees the new one.
  selected_ = object;
  Send<ISelectHandler>(object, [&](ISelectHandler& h) { h.OnSelect(data); });
  alreadySelecting_ = false;
}

std::vector<GameObject*> EventSystem::RaycastAll(Vec2 screen) const {
  std::vector<GameObject*> hits;
  std::vector<Canvas::Entry> entries;
  for (Canvas* canvas : UiSystem::Of(engine()).CanvasesFrontToBack()) {
    entries.clear();
    canvas->CollectGraphics(entries);
    // Entries come in drawing order, so reading them backwards puts the topmost graphic first,
    // which is the one Raycast returns.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
      Graphic* g = it->graphic;
      if (!g->raycastTarget() || !it->blocksPointer) continue;
      if (it->clipped && !it->clip.Contains(screen)) continue;
      if (g->Raycast(screen)) hits.push_back(&g->gameObject());
    }
  }
  return hits;
}

GameObject* EventSystem::Raycast(Vec2 screen) const {
  const auto hits = RaycastAll(screen);
  return hits.empty() ? nullptr : hits.front();
}

GameObject* EventSystem::hoveredObject() const {
  auto it = pointers_.find(-1);
  if (it == pointers_.end() || it->second.hovered.empty()) return nullptr;
  // The list is stored deepest first, so its front is the object directly under the mouse, not one
  // of its ancestors.
  return it->second.hovered.front().get();
}

void EventSystem::Update() {
  UiSystem::Of(engine()).Refresh();
  const Input& input = engine().input();
  ProcessPointer(-1, input.mousePosition(), input.GetMouseButtonDown(1), input.GetMouseButtonUp(1), false,
                 input.mouseScrollDelta());
  for (const Touch& t : input.touches()) {
    const bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    ProcessPointer(static_cast<int>(t.fingerId), t.position, t.phase == TouchPhase::Began, ended, ended, {});
    // A finished finger drops its state, so the map does not grow with each new finger id.
    if (ended) pointers_.erase(static_cast<int>(t.fingerId));
  }
  if (GameObject* s = selected_.get(); s != nullptr && s->activeInHierarchy()) {
    BaseEventData data{this};
    Send<IUpdateSelectedHandler>(s, [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
  }
  if (sendNavigation_) ProcessNavigation();
}

void EventSystem::UpdateHover(PointerState& s, GameObject* hit, const PointerEventData& data) {
  // Hover covers the hit object and all its ancestors. Moving from one child of a panel to another
  // exits the first and enters the second, while the panel, present in both chains, hears nothing.
  std::vector<GameObject*> chain;
  for (GameObject* o = hit; o != nullptr;) {
    chain.push_back(o);
    Transform* p = o->transform().parent();
    o = p != nullptr ? &p->gameObject() : nullptr;
  }
  auto contains = [](const auto& list, const GameObject* o) {
    return std::any_of(list.begin(), list.end(), [&](const auto& x) {
      if constexpr (std::is_pointer_v<std::decay_t<decltype(x)>>) {
        return x == o;
      } else {
        return x.get() == o;
      }
    });
  };
  // Left objects hear it deepest first, newly entered ones outermost first.
  for (const auto& old : s.hovered) {
    GameObject* o = old.get();
    if (o != nullptr && !contains(chain, o))
      Send<IPointerExitHandler>(o, [&](auto& h) { h.OnPointerExit(data); });
  }
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!contains(s.hovered, *it)) Send<IPointerEnterHandler>(*it, [&](auto& h) { h.OnPointerEnter(data); });
  }
  s.hovered.assign(chain.begin(), chain.end());
}

void EventSystem::ProcessPointer(int id, Vec2 position, bool pressed, bool released, bool lifted,
                                 Vec2 scroll) {
  PointerState& s = pointers_[id];
  PointerEventData data;
  data.pointerId = id;
  data.position = position;
  // Movement since this pointer's previous call, which is why lastPosition is updated only at the
  // very end.
  data.delta = position - s.lastPosition;
  data.pressPosition = s.pressPosition;
  data.scrollDelta = scroll;
  GameObject* hit = Raycast(position);
  UpdateHover(s, hit, data);

  if (pressed) {
    s.held = true;
    s.dragging = false;
    s.pressPosition = position;
    data.pressPosition = position;
    GameObject* selectTarget = HandlerUp<ISelectHandler>(hit);
    // A press outside the selected object clears the selection. The new target is not selected
    // here; that is left to its handlers.
    if (selectTarget != selected_.get()) SetSelectedGameObject(nullptr);
    GameObject* press = HandlerUp<IPointerDownHandler>(hit);
    s.click = HandlerUp<IPointerClickHandler>(hit);
    // With no down handler, the click handler counts as the pressed object and so still receives
    // pointer up, though no OnPointerDown is sent.
    s.press = press != nullptr ? press : s.click.get();
    s.drag = HandlerUp<IDragHandler>(hit);
    data.pointerPress = s.press.get();
    Send<IPointerDownHandler>(press, [&](auto& h) { h.OnPointerDown(data); });
  }
  data.pointerPress = s.press.get();
  if (s.held && !pressed && s.drag.get() != nullptr) {
    // With a threshold of 10, a press at (100, 100) becomes a drag at (106, 108), exactly 10 away.
    // OnBeginDrag comes first, and OnDrag can follow in the same call.
    if (!s.dragging && (position - s.pressPosition).magnitude() >= dragThreshold_) {
      s.dragging = true;
      data.dragging = true;
      Send<IDragHandler>(s.drag.get(), [&](auto& h) { h.OnBeginDrag(data); });
    }
    data.dragging = s.dragging;
    if (s.dragging && data.delta != Vec2{})
      Send<IDragHandler>(s.drag.get(), [&](auto& h) { h.OnDrag(data); });
  }
  if (released && s.held) {
    Send<IPointerUpHandler>(s.press.get(), [&](auto& h) { h.OnPointerUp(data); });
    GameObject* clickNow = HandlerUp<IPointerClickHandler>(hit);
    // A click needs press and release to resolve to the same handler object, so letting go over a
    // different child of one button still counts. A drag cancels the click, but only where a drag
    // handler exists, since dragging is otherwise never set.
    if (!s.dragging && s.click.get() != nullptr && clickNow == s.click.get()) {
      Send<IPointerClickHandler>(clickNow, [&](auto& h) { h.OnPointerClick(data); });
    }
    if (s.dragging) Send<IDragHandler>(s.drag.get(), [&](auto& h) { h.OnEndDrag(data); });
    s.held = false;
    s.dragging = false;
    s.press.reset();
    s.click.reset();
    s.drag.reset();
  }
  if (scroll != Vec2{})
    Send<IScrollHandler>(HandlerUp<IScrollHandler>(hit), [&](auto& h) { h.OnScroll(data); });
  // A lifted finger no longer hovers anywhere, so every object it was over gets its exit. The
  // mouse passes false and keeps its hover after a release.
  if (lifted) UpdateHover(s, nullptr, data);
  s.lastPosition = position;
}

MoveDirection EventSystem::ReadMove() {
  const Input& in = engine().input();
  auto down = [&](int key, int button) { return in.GetKeyDown(key) || in.GetPadButtonDown(button); };
  // Keys and the d-pad come before the stick and move once per press; the timed repeat below is
  // for the stick alone.
  if (down(SDL_SCANCODE_UP, SDL_CONTROLLER_BUTTON_DPAD_UP)) return MoveDirection::Up;
  if (down(SDL_SCANCODE_DOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN)) return MoveDirection::Down;
  if (down(SDL_SCANCODE_LEFT, SDL_CONTROLLER_BUTTON_DPAD_LEFT)) return MoveDirection::Left;
  if (down(SDL_SCANCODE_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) return MoveDirection::Right;
  // The left stick moves once when pushed, then repeats while held.
  Vec2 stick{};
  for (const auto& [padId, pad] : in.pads()) {
    // SDL reports a stick pushed up as negative y, so the sign is turned to make up positive.
    const Vec2 v{pad.axes[SDL_CONTROLLER_AXIS_LEFTX], -pad.axes[SDL_CONTROLLER_AXIS_LEFTY]};
    // Among several pads, the stick pushed furthest decides.
    if (v.sqrMagnitude() > stick.sqrMagnitude()) stick = v;
  }
  MoveDirection dir = MoveDirection::None;
  if (std::abs(stick.x) > kStickDeadZone || std::abs(stick.y) > kStickDeadZone) {
    // An exact diagonal counts as vertical, because x must be strictly larger to win.
    if (std::abs(stick.x) > std::abs(stick.y)) {
      dir = stick.x > 0.0f ? MoveDirection::Right : MoveDirection::Left;
    } else {
      dir = stick.y > 0.0f ? MoveDirection::Up : MoveDirection::Down;
    }
  }
  const double now = time().unscaledTime();
  if (dir == MoveDirection::None) {
    // Forgetting the direction at rest makes the next push count as new and move at once.
    heldMove_ = dir;
    return dir;
  }
  if (dir != heldMove_) {
    heldMove_ = dir;
    // A push at 10.0 s moves immediately, again at 10.4 and then about every 0.12 s. Changing
    // direction starts the longer wait anew.
    nextRepeat_ = now + kRepeatDelay;
    return dir;
  }
  if (now >= nextRepeat_) {
    nextRepeat_ = now + kRepeatRate;
    return dir;
  }
  return MoveDirection::None;
}

void EventSystem::ProcessNavigation() {
  const Input& in = engine().input();
  const MoveDirection move = ReadMove();
  GameObject* s = selected_.get();
  if (s == nullptr || !s->activeInHierarchy()) {
    // With nothing active selected, the first move only picks the starting object; it is not also
    // sent as OnMove, and submit and cancel are dropped for this frame.
    if (move != MoveDirection::None && firstSelected_.get() != nullptr)
      SetSelectedGameObject(firstSelected_.get());
    return;
  }
  BaseEventData base{this};
  if (move != MoveDirection::None) {
    AxisEventData axis;
    axis.eventSystem = this;
    axis.moveDir = move;
    Send<IMoveHandler>(s, [&](auto& h) { h.OnMove(axis); });
  }
  const bool submit = in.GetKeyDown(SDL_SCANCODE_RETURN) || in.GetKeyDown(SDL_SCANCODE_KP_ENTER) ||
                      in.GetPadButtonDown(SDL_CONTROLLER_BUTTON_A);
  const bool cancel = in.GetKeyDown(SDL_SCANCODE_ESCAPE) || in.GetPadButtonDown(SDL_CONTROLLER_BUTTON_B);
  // Reads the selection again rather than using s, because OnMove may have changed it; a submit in
  // the same frame then goes to the newly selected object.
  if (submit) Send<ISubmitHandler>(selected_.get(), [&](auto& h) { h.OnSubmit(base); });
  if (cancel) Send<ICancelHandler>(selected_.get(), [&](auto& h) { h.OnCancel(base); });
}

}  // namespace sprigel::engine::ui
