/*
 * Places interface rectangles from anchors, pivot and size delta, and answers questions about
 * their corners and hits. The Transform's local position holds the actual place, and anchorPoint_
 * remembers the anchor it was measured from, so the anchored offset is their difference. Setters
 * that change the shape go through Apply, which moves this object and continues into its children
 * when its rectangle changed. Neighbours and drawing parts are cached along with the hierarchy
 * version at which they were found.
 */
#include "engine/ui/rect_transform.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_mask.hpp"

#include <algorithm>

namespace sprigel::engine::ui {

void RectTransform::SetAnchorMin(Vec2 v) {
  anchorMin_ = v;
  Apply();
}

void RectTransform::SetAnchorMax(Vec2 v) {
  anchorMax_ = v;
  Apply();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  Apply();
}

void RectTransform::SetPivot(Vec2 v) {
  pivot_ = v;
  Apply();
}

Vec2 RectTransform::anchoredPosition() const {
  return transform().localPosition().xy() - anchorPoint_;
}

// Recomputes the anchor first, so the offset counts from the parent's present rectangle. Children
// are not visited: they are placed relative to this object, and its size and pivot stay the same.
void RectTransform::SetAnchoredPosition(Vec2 v) {
  anchorPoint_ = AnchorPoint();
  const Vec3 old = transform().localPosition();
  const Vec2 p = anchorPoint_ + v;
  if (old.x != p.x || old.y != p.y) transform().SetLocalPosition({p.x, p.y, old.z});
}

void RectTransform::SetSizeDelta(Vec2 v) {
  sizeDelta_ = v;
  Apply();
}

void RectTransform::SetSizeWithCurrentAnchors(Vec2 target) {
  // The part of the size that comes from the anchors. With a parent 400 wide and anchors 0 to 1 it
  // is 400, so a target of 300 stores a delta of -100.
  const Vec2 spread = size() - sizeDelta_;
  SetSizeDelta(target - spread);
}

void RectTransform::Stretch() {
  anchorMin_ = {0.0f, 0.0f};
  anchorMax_ = {1.0f, 1.0f};
  sizeDelta_ = {};
  Apply();
  // Apply keeps the old anchored offset, so it has to be cleared separately.
  SetAnchoredPosition({});
}

// Looks at direct neighbours: a parent without a RectTransform counts as none, even if one exists
// further up. The child list is refilled in place, which the loops by index rely on.
void RectTransform::RefreshNeighbours() const {
  Transform* p = transform().parent();
  parentRect_ = p != nullptr ? p->gameObject().GetComponent<RectTransform>() : nullptr;
  childRects_.clear();
  for (Transform* child : transform().children()) {
    if (RectTransform* rt = child->gameObject().GetComponent<RectTransform>()) childRects_.push_back(rt);
  }
  neighboursVersion_ = gameObject().sceneManager().hierarchyVersion();
}

// Computed anew up the parent chain on each call. Equal anchors, or no parent rectangle, leave the
// size delta alone as the size.
Vec2 RectTransform::size() const {
  Vec2 spread{};
  if (const RectTransform* parent = parentRect()) {
    const Vec2 ps = parent->size();
    spread = {(anchorMax_.x - anchorMin_.x) * ps.x, (anchorMax_.y - anchorMin_.y) * ps.y};
  }
  return spread + sizeDelta_;
}

// The pivot is the origin: a 200 x 100 rectangle with pivot 0.5, 0.5 starts at -100, -50.
Rect RectTransform::rect() const {
  const Vec2 s = size();
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

void RectTransform::Apply() {
  if (PlaceSelf()) ApplyChildren();
}

// The point between the two anchors chosen by this rectangle's own pivot, in the parent's space.
// If the parent spans -200..200, anchors 0 and 1 with pivot 0.25 give x = -100.
Vec2 RectTransform::AnchorPoint() const {
  const RectTransform* parent = parentRect();
  if (parent == nullptr) return {};
  const Rect pr = parent->rect();
  const Vec2 lo{pr.x + pr.width * anchorMin_.x, pr.y + pr.height * anchorMin_.y};
  const Vec2 hi{pr.x + pr.width * anchorMax_.x, pr.y + pr.height * anchorMax_.y};
  return {lo.x + (hi.x - lo.x) * pivot_.x, lo.y + (hi.y - lo.y) * pivot_.y};
}

bool RectTransform::PlaceSelf() {
  // Must be read before anchorPoint_ is replaced, as it is measured from the old one. If the
  // anchor moves from -50 to -100, a local x of -30 becomes -80 and the offset stays 20.
  const Vec2 anchored = anchoredPosition();
  anchorPoint_ = AnchorPoint();
  Transform& t = transform();
  const Vec3 old = t.localPosition();
  const Vec2 p = anchorPoint_ + anchored;
  if (old.x != p.x || old.y != p.y) t.SetLocalPosition({p.x, p.y, old.z});
  // Children hang from this rect's edges: they move when its size or pivot does.
  const Rect r = rect();
  const bool changed = r != lastRect_;
  lastRect_ = r;
  return changed;
}

// By index: the list stays the same object, though a change of the tree may refill it.
void RectTransform::ApplyTree() {
  // The result is ignored on purpose: after a tree change a child may need placing although this
  // rectangle is the same as before.
  PlaceSelf();
  const std::vector<RectTransform*>& children = childRects();
  for (std::size_t i = 0; i < children.size(); ++i) children[i]->ApplyTree();
}

void RectTransform::ApplyChildren() {
  const std::vector<RectTransform*>& children = childRects();
  for (std::size_t i = 0; i < children.size(); ++i) children[i]->Apply();
}

std::array<Vec2, 4> RectTransform::GetLocalCorners() const {
  const Rect r = rect();
  return {Vec2{r.x, r.y}, Vec2{r.x, r.yMax()}, Vec2{r.xMax(), r.yMax()}, Vec2{r.xMax(), r.y}};
}

// Same order as the local corners: bottom-left, top-left, top-right, bottom-right.
std::array<Vec2, 4> RectTransform::GetWorldCorners() const {
  auto corners = GetLocalCorners();
  const Affine2& m = transform().localToWorldMatrix();
  for (Vec2& c : corners) c = m.Apply(c);
  return corners;
}

// The axis-aligned box around the corners, so a rotated rectangle gets a larger one: a square of
// side 100 turned by 45 degrees gives about 141.
Rect RectTransform::worldRect() const {
  const auto c = GetWorldCorners();
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vec2 p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// Tests in local space, so rotation is respected, unlike with worldRect. Points on the edges count
// as inside.
bool RectTransform::ContainsWorldPoint(Vec2 world) const {
  const Vec2 local = transform().localToWorldMatrix().Inverse().Apply(world);
  const Rect r = rect();
  return local.x >= r.x && local.x <= r.xMax() && local.y >= r.y && local.y <= r.yMax();
}

void RectTransform::FindParts() const {
  partsVersion_ = gameObject().sceneManager().hierarchyVersion();
  const auto& components = gameObject().components();
  // Compares component tokens first, so a hierarchy change elsewhere costs no dynamic casts.
  // Disabled components stay listed, and users of the parts must check for that themselves.
  bool same = partsValid_ && components.size() == partsOf_.size();
  for (std::size_t i = 0; same && i < components.size(); ++i) same = components[i]->token() == partsOf_[i];
  if (!same) {
    parts_ = {};
    partsOf_.clear();
    for (const auto& c : components) {
      Component* raw = c.get();
      partsOf_.push_back(c->token());
      if (auto* g = dynamic_cast<Graphic*>(raw)) {
        parts_.graphics.push_back(g);
      } else if (auto* cg = dynamic_cast<CanvasGroup*>(raw)) {
        // The first mask on the object is kept; later ones are ignored.
        parts_.groups.push_back(cg);
      } else if (auto* m = dynamic_cast<RectMask*>(raw); m != nullptr && parts_.mask == nullptr) {
        parts_.mask = m;
      }
    }
    partsValid_ = true;
  }
}

RectTransform& EnsureRectTransform(GameObject& object) {
  if (RectTransform* rt = object.GetComponent<RectTransform>()) return *rt;
  return object.AddComponent<RectTransform>();
}

}  // namespace sprigel::engine::ui
