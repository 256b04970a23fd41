#pragma once

// A list seen through a viewport: dragging or the wheel moves the content
// vertically, kept inside the viewport's bounds (no overshoot).
// verticalNormalizedPosition is 1 at the top of the content and 0 at its
// bottom. Put a RectMask on the viewport to clip what lies outside it.

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/event_handlers.hpp"
#include "engine/ui/ui_event.hpp"

namespace sprigel::engine::ui {

class RectTransform;

class ScrollRect final : public Component, public IDragHandler, public IScrollHandler {
 public:
  RectTransform* content() const { return content_.get(); }
  void SetContent(RectTransform* c) { content_ = c; }
  // The visible window; the object's own rectangle when unset.
  RectTransform* viewport() const;
  void SetViewport(RectTransform* v) { viewport_ = v; }
  bool vertical() const { return vertical_; }
  void SetVertical(bool v) { vertical_ = v; }
  // Canvas units moved per wheel step.
  float scrollSensitivity() const { return scrollSensitivity_; }
  void SetScrollSensitivity(float s) { scrollSensitivity_ = s; }

  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float v);
  // How far the content can move: its height beyond the viewport's (0 when it fits).
  float scrollableHeight() const;
  UiEvent<float>& onValueChanged() { return onValueChanged_; }

  void OnBeginDrag(const PointerEventData& eventData) override;
  void OnDrag(const PointerEventData& eventData) override;
  void OnScroll(const PointerEventData& eventData) override;
  void LateUpdate() override;

 private:
  // The content's top edge below the viewport's top edge, in canvas units (0 at the top).
  float Offset() const;
  void SetOffset(float offset);

  Handle<RectTransform> content_;
  Handle<RectTransform> viewport_;
  bool vertical_ = true;
  float scrollSensitivity_ = 40.0f;
  UiEvent<float> onValueChanged_;
};

}  // namespace sprigel::engine::ui
