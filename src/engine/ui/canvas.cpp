/*
 * Fits a canvas to the screen and walks its objects for drawing and for pointer hits. Refresh sets
 * scale, size and position, and replaces the whole subtree when the scene's hierarchy version has
 * moved. LayOut runs the vertical groups. Draw and CollectGraphics share one depth-first walk,
 * which hands group alpha, pointer blocking and the clip rectangle down from parent to child. That
 * version number also guards the cached root flag and group list.
 */
#include "engine/ui/canvas.hpp"

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/ui/vertical_layout_group.hpp"

#include <algorithm>
#include <cmath>

namespace sprigel::engine::ui {

namespace {

// Passed by value down the walk, so what one object changes reaches its own graphics and its
// descendants but not its siblings.
struct WalkState {
  float alpha = 1.0f;
  bool blocks = true;
  bool clipped = false;
  Rect clip;
};

// Applies the groups and mask of one object to the state inherited from above.
WalkState Enter(const UiParts& parts, const RectTransform& rt, WalkState s) {
  for (CanvasGroup* g : parts.groups) {
    if (!g->enabled() || g->pendingDestroy()) continue;
    // Drops what was inherited, including from groups earlier on this same object. The clip stays,
    // since masks are separate from groups.
    if (g->ignoreParentGroups()) {
      s.alpha = 1.0f;
      s.blocks = true;
    }
    s.alpha *= g->alpha();
    s.blocks = s.blocks && g->blocksRaycasts();
  }
  if (RectMask* m = parts.mask; m != nullptr && m->enabled() && !m->pendingDestroy()) {
    const Rect r = rt.worldRect();
    if (!s.clipped) {
      s.clip = r;
    } else {
      // Nested masks intersect: x spans 0..100 and 60..200 leave 60..100. Spans that don't meet
      // get width or height 0, not a negative size.
      const float x0 = std::max(s.clip.x, r.x), y0 = std::max(s.clip.y, r.y);
      const float x1 = std::min(s.clip.xMax(), r.xMax()), y1 = std::min(s.clip.yMax(), r.yMax());
      s.clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    s.clipped = true;
  }
  return s;
}

// Objects without a RectTransform are no part of the interface: neither they nor their children draw.
template <typename Visit>
void Walk(const RectTransform& rt, WalkState state, Visit& visit) {
  // activeSelf is enough, because an inactive object ends the descent and its children are never
  // reached.
  if (!rt.gameObject().activeSelf()) return;
  const UiParts& parts = rt.parts();
  state = Enter(parts, rt, state);
  for (Graphic* g : parts.graphics) {
    if (g->isActiveAndEnabled()) visit(*g, state);
  }
  // By index: the list stays the same object, though a change of the tree may refill it.
  const std::vector<RectTransform*>& children = rt.childRects();
  for (std::size_t i = 0; i < children.size(); ++i) Walk(*children[i], state, visit);
}

// Starts from a fresh state, so groups and masks above the canvas object have no effect here.
template <typename Visit>
void Walk(const GameObject& object, Visit& visit) {
  if (const RectTransform* rt = object.GetComponent<RectTransform>()) Walk(*rt, WalkState{}, visit);
}

}  // namespace

// Blends the two ratios as logarithms, so doubling one and halving the other cancel out at match
// 0.5. A 1920 x 2160 screen against 1920 x 1080 gives logs 0 and 1, hence 2^0.5, about 1.41. Sizes
// of zero or less have no usable logarithm and give 1.
float Canvas::ComputeScale(Vec2 screen, Vec2 reference, float match) {
  if (reference.x <= 0.0f || reference.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f) return 1.0f;
  const float lw = std::log2(screen.x / reference.x);
  const float lh = std::log2(screen.y / reference.y);
  return std::exp2(lw + (lh - lw) * std::clamp(match, 0.0f, 1.0f));
}

bool Canvas::isRootCanvas() const {
  const std::uint64_t version = gameObject().sceneManager().hierarchyVersion();
  if (version != rootVersion_) {
    const Transform* p = transform().parent();
    root_ = p == nullptr || p->gameObject().GetComponentInParent<Canvas>() == nullptr;
    rootVersion_ = version;
  }
  return root_;
}

void Canvas::Awake() {
  RectTransform& rt = EnsureRectTransform(gameObject());
  if (!isRootCanvas()) return;  // a plain node of the canvas above
  rt.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  rt.SetPivot({0.5f, 0.5f});
  // No hierarchy version is expected to equal this value, so the Refresh below places the whole
  // subtree.
  placedVersion_ = ~std::uint64_t{0};
  Refresh(UiSystem::Of(engine()).screenSize());
}

void Canvas::OnEnable() {
  UiSystem::Of(engine()).AddCanvas(*this);
}

void Canvas::OnDisable() {
  UiSystem::Of(engine()).RemoveCanvas(*this);
}

void Canvas::Refresh(Vec2 screen) {
  if (scaleMode_ == CanvasScaleMode::ScaleWithScreenSize) {
    scaleFactor_ = ComputeScale(screen, referenceResolution_, match_);
  }
  // Keeps the divisions below away from a zero or negative factor.
  const float s = scaleFactor_ > 1e-6f ? scaleFactor_ : 1.0f;
  RectTransform& rt = EnsureRectTransform(gameObject());
  Transform& t = transform();
  const bool root = rt.parentRect() == nullptr;
  if (root) {
    const Vec3 ls = t.localScale();
    if (ls.x != s || ls.y != s) t.SetLocalScale({s, s, 1.0f});
    // Size in units times scale gives the screen in pixels again. With the pivot in the middle and
    // the position at half the screen, the rectangle runs from 0 to the screen size.
    rt.SetSizeDelta(screen / s);
    rt.SetAnchoredPosition(screen * 0.5f);
  }
  const std::uint64_t version = gameObject().sceneManager().hierarchyVersion();
  if (version == placedVersion_) return;
  placedVersion_ = version;
  rt.ApplyTree();
}

void Canvas::LayOut() {
  const std::uint64_t version = gameObject().sceneManager().hierarchyVersion();
  if (version != groupsVersion_) {
    groups_ = gameObject().GetComponentsInChildren<VerticalLayoutGroup>();
    groupsVersion_ = version;
  }
  // Inner lists first (the reverse of the depth-first order), so the outer ones see their final sizes.
  for (auto it = groups_.rbegin(); it != groups_.rend(); ++it) {
    // Tested on each pass, so a group switched off is skipped while it stays in the cached list.
    if ((*it)->isActiveAndEnabled()) (*it)->SetLayoutVertical();
  }
}

void Canvas::CollectGraphics(std::vector<Entry>& out) const {
  auto visit = [&](Graphic& g, const WalkState& s) { out.push_back({&g, s.blocks, s.clipped, s.clip}); };
  Walk(gameObject(), visit);
}

// Multiplies the group alpha into the alpha the caller passed in, then puts that back and turns
// clipping off so nothing leaks into what is drawn next with this context.
void Canvas::Draw(UiDrawContext& context) {
  const float baseAlpha = context.alpha;
  auto visit = [&](Graphic& g, const WalkState& s) {
    context.alpha = baseAlpha * s.alpha;
    context.clipped = s.clipped;
    context.clip = s.clip;
    context.scaleFactor = scaleFactor_;
    g.Populate(context);
  };
  Walk(gameObject(), visit);
  context.alpha = baseAlpha;
  context.clipped = false;
}

}  // namespace sprigel::engine::ui
