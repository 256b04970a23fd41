/*
 * Drags, wheel steps and normalized positions all become a target offset, which SetOffset clamps
 * and turns into a move of the content. The offset is measured from the two Transforms each time
 * instead of being stored, so moves made elsewhere are picked up, and LateUpdate brings the
 * content back into range after them.
 */
#include "engine/ui/scroll_rect.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/rect_transform.hpp"

#include <algorithm>

namespace sprigel::engine::ui {

RectTransform* ScrollRect::viewport() const {
  if (RectTransform* v = viewport_.get()) return v;
  return gameObject().GetComponent<RectTransform>();
}

float ScrollRect::scrollableHeight() const {
  const RectTransform* c = content_.get();
  const RectTransform* v = viewport();
  if (c == nullptr || v == nullptr) return 0.0f;
  return std::max(0.0f, c->size().y - v->size().y);
}

float ScrollRect::Offset() const {
  const RectTransform* c = content_.get();
  const RectTransform* v = viewport();
  if (c == nullptr || v == nullptr) return 0.0f;
  const Vec3 topWorld = c->transform().TransformPoint({0.0f, c->rect().yMax(), 0.0f});
  // Positive once the content's top has risen above the viewport's: tops at 190 and 150 give 40.
  return v->transform().InverseTransformPoint(topWorld).y - v->rect().yMax();
}

void ScrollRect::SetOffset(float offset) {
  RectTransform* c = content_.get();
  RectTransform* v = viewport();
  if (c == nullptr || v == nullptr) return;
  offset = std::clamp(offset, 0.0f, scrollableHeight());
  // With content 500 high in a viewport of 300, a request for 250 is clamped to 200; from an
  // offset of 150 the move is then 50.
  const float move = offset - Offset();
  // Dragging on at either end stops here, so listeners aren't called when nothing moves.
  if (std::abs(move) < 1e-4f) return;
  // The move in the viewport's space, carried into the content's parent space.
  const Vec2 world = v->transform().TransformVector({0.0f, move});
  const Transform* parent = c->transform().parent();
  const Vec2 local = parent != nullptr ? parent->worldToLocalMatrix().ApplyVector(world) : world;
  c->SetAnchoredPosition(c->anchoredPosition() + local);
  onValueChanged_.Invoke(verticalNormalizedPosition());
}

float ScrollRect::verticalNormalizedPosition() const {
  const float range = scrollableHeight();
  // Content that fits counts as being at the top, which also avoids dividing by zero.
  if (range <= 0.0f) return 1.0f;
  return 1.0f - std::clamp(Offset() / range, 0.0f, 1.0f);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
  SetOffset((1.0f - std::clamp(value, 0.0f, 1.0f)) * scrollableHeight());
}

void ScrollRect::OnBeginDrag(const PointerEventData&) {}

void ScrollRect::OnDrag(const PointerEventData& eventData) {
  RectTransform* v = viewport();
  if (!vertical_ || v == nullptr) return;
  const Vec2 local = v->transform().worldToLocalMatrix().ApplyVector(eventData.delta);
  SetOffset(Offset() + local.y);
}

void ScrollRect::OnScroll(const PointerEventData& eventData) {
  if (!vertical_) return;
  // A positive wheel delta goes back towards the top: at sensitivity 40, a delta of 1 takes offset
  // 100 to 60.
  SetOffset(Offset() - eventData.scrollDelta.y * scrollSensitivity_);
}

void ScrollRect::LateUpdate() {
  // Content that shrank or a viewport that grew never leaves a gap.
  const float o = Offset();
  const float clamped = std::clamp(o, 0.0f, scrollableHeight());
  if (clamped != o) SetOffset(clamped);
}

}  // namespace sprigel::engine::ui
