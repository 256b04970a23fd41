/*
 * Stacks children from the top edge down by computing their anchored positions. SetLayoutVertical
 * first fits the object's own height to preferredHeight, then walks the children once with a
 * running top edge. Both steps use InLayout and ChildHeight, so the fitted height and the placed
 * stack agree.
 */
#include "engine/ui/vertical_layout_group.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace sprigel::engine::ui {

namespace {

bool InLayout(const GameObject& child) {
  if (!child.activeSelf() || child.GetComponent<RectTransform>() == nullptr) return false;
  const LayoutElement* e = child.GetComponent<LayoutElement>();
  return e == nullptr || !e->ignoreLayout();
}

// Meant for children that passed InLayout, since it relies on the RectTransform being there. A
// preferred height of 0 counts as set.
float ChildHeight(const GameObject& child) {
  const LayoutElement* e = child.GetComponent<LayoutElement>();
  if (e != nullptr && e->preferredHeight() >= 0.0f) return e->preferredHeight();
  return child.GetComponent<RectTransform>()->size().y;
}

}  // namespace

float VerticalLayoutGroup::preferredHeight() const {
  float h = padding_.top + padding_.bottom;
  int n = 0;
  for (Transform* t : transform().children()) {
    if (!InLayout(t->gameObject())) continue;
    h += ChildHeight(t->gameObject());
    ++n;
  }
  // Gaps lie between children: three children with spacing 5 add 10, a single child adds none.
  if (n > 1) h += spacing_ * static_cast<float>(n - 1);
  return h;
}

void VerticalLayoutGroup::SetLayoutVertical() {
  RectTransform& self = EnsureRectTransform(gameObject());
  if (fitHeight_) {
    const float want = preferredHeight();
    if (self.size().y != want) self.SetSizeWithCurrentAnchors({self.size().x, want});
  }
  // Read after the fit, so yMax already reflects the new height.
  const Rect r = self.rect();
  const float innerWidth = r.width - padding_.left - padding_.right;
  float y = r.yMax() - padding_.top;  // the next child's top edge, in this object's space
  for (Transform* t : transform().children()) {
    GameObject& child = t->gameObject();
    if (!InLayout(child)) continue;
    RectTransform& rt = *child.GetComponent<RectTransform>();
    const float h = ChildHeight(child);
    // Hang every child from the top-left corner; the pivot stays the child's own.
    rt.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    const float w = controlWidth_ ? innerWidth : rt.size().x;
    if (rt.sizeDelta() != Vec2{w, h}) rt.SetSizeDelta({w, h});
    // Top padding 10, height 40 and pivot 0.5 give y = -10 - 20 = -30; with spacing 5 the next
    // child's top edge is then 55 below the corner.
    const Vec2 pivot = rt.pivot();
    // Offsets from the top-left corner to the child's pivot.
    rt.SetAnchoredPosition({padding_.left + w * pivot.x, (y - r.yMax()) - h * (1.0f - pivot.y)});
    y -= h + spacing_;
  }
}

}  // namespace sprigel::engine::ui
