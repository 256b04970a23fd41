#pragma once

// Stacks the active children of its object top to bottom with padding and
// spacing: each child keeps its own height (or the LayoutElement's preferred
// height), is stretched to the inner width when asked, and, when fitting is
// on, the object's height grows or shrinks to hold them all (the content of
// a scroll list).

#include "engine/core/component.hpp"

namespace sprigel::engine::ui {

struct Padding {
  float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
};

// Sizes a child of a layout asks for; values < 0 are unset.
class LayoutElement final : public Component {
 public:
  float preferredHeight() const { return preferredHeight_; }
  void SetPreferredHeight(float h) { preferredHeight_ = h; }
  bool ignoreLayout() const { return ignoreLayout_; }
  void SetIgnoreLayout(bool v) { ignoreLayout_ = v; }

 private:
  float preferredHeight_ = -1.0f;
  bool ignoreLayout_ = false;
};

class VerticalLayoutGroup final : public Component {
 public:
  Padding padding() const { return padding_; }
  void SetPadding(Padding p) { padding_ = p; }
  float spacing() const { return spacing_; }
  void SetSpacing(float s) { spacing_ = s; }
  // Children as wide as the inner width; otherwise kept and aligned left.
  bool childControlWidth() const { return controlWidth_; }
  void SetChildControlWidth(bool v) { controlWidth_ = v; }
  // The object's height follows its content.
  bool fitHeight() const { return fitHeight_; }
  void SetFitHeight(bool v) { fitHeight_ = v; }

  // The content's height: padding, children and spacing.
  float preferredHeight() const;
  // Places the children now (the interface does it every frame before drawing).
  void SetLayoutVertical();

 private:
  Padding padding_;
  float spacing_ = 0.0f;
  bool controlWidth_ = true;
  bool fitHeight_ = true;
};

}  // namespace sprigel::engine::ui
