#pragma once

// The rectangle of an interface object, attached beside its Transform. The
// rectangle hangs from anchors in the parent's rectangle (0..1 per axis); the
// pivot (0..1 of the own size) is the object's origin, and the Transform's
// local x, y are kept at the pivot's place in the parent: anchoredPosition is
// the pivot's offset from the anchor point, sizeDelta what the size adds to
// the distance between the anchors. The Transform holds the position, so
// moving it (a tween of the local position, say) moves anchoredPosition too;
// when the parent's rect changes, children keep their anchored positions.
// Objects of an overlay canvas live in screen pixels (y up) in world space.

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/scene_manager.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace sprigel::engine::ui {

class CanvasGroup;
class Graphic;
class RectMask;

// The interface components of one object, looked up once (type checks are dear).
struct UiParts {
  std::vector<Graphic*> graphics;
  std::vector<CanvasGroup*> groups;
  RectMask* mask = nullptr;
};

class RectTransform final : public Component {
 public:
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 anchoredPosition() const;
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vec2 v);
  void SetAnchorMax(Vec2 v);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 v);
  void SetAnchoredPosition(Vec2 v);
  void SetAnchoredPositionX(float x) { SetAnchoredPosition({x, anchoredPosition().y}); }
  void SetAnchoredPositionY(float y) { SetAnchoredPosition({anchoredPosition().x, y}); }
  void SetSizeDelta(Vec2 v);
  // Sets the size along the anchors' spread (sizeDelta follows).
  void SetSizeWithCurrentAnchors(Vec2 size);
  // Stretches over the whole parent: anchors 0..1, no offsets.
  void Stretch();

  // In the object's own space: origin at the pivot.
  Rect rect() const;
  Vec2 size() const;
  // Corners in world space: bottom-left, top-left, top-right, bottom-right.
  std::array<Vec2, 4> GetWorldCorners() const;
  std::array<Vec2, 4> GetLocalCorners() const;
  // The axis-aligned world rectangle around the corners.
  Rect worldRect() const;
  // Whether a world point falls inside the rectangle (rotation and scale respected).
  bool ContainsWorldPoint(Vec2 world) const;

  // The parent's RectTransform, if any.
  RectTransform* parentRect() const {
    if (!NeighboursKnown()) RefreshNeighbours();
    return parentRect_;
  }
  // The RectTransforms of the direct children, in sibling order (children without one left out).
  const std::vector<RectTransform*>& childRects() const {
    if (!NeighboursKnown()) RefreshNeighbours();
    return childRects_;
  }
  // Places this object (and its children when the size changed) from the parent's rect.
  void Apply();
  // Places the whole subtree again (after re-parenting or building a tree).
  void ApplyTree();

  // This object's graphics, groups and mask; found again whenever its components change.
  const UiParts& parts() const {
    if (!partsValid_ || partsVersion_ != gameObject().sceneManager().hierarchyVersion()) FindParts();
    return parts_;
  }

  void Awake() override { Apply(); }

 private:
  // The pivot's place in the parent before any anchored offset.
  Vec2 AnchorPoint() const;
  // Moves the Transform with the anchors, keeping the anchored position; true when the rect changed.
  bool PlaceSelf();
  void ApplyChildren();
  // Finds the parent's and the children's RectTransforms again when the object tree has changed.
  bool NeighboursKnown() const {
    return neighboursVersion_ == gameObject().sceneManager().hierarchyVersion();
  }
  void RefreshNeighbours() const;
  void FindParts() const;

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchorPoint_{};  // where the anchors put the pivot at the last placement
  Vec2 sizeDelta_{100.0f, 100.0f};
  Rect lastRect_{-1.0f, -1.0f, -1.0f, -1.0f};
  mutable std::uint64_t neighboursVersion_ = ~std::uint64_t{0};
  mutable RectTransform* parentRect_ = nullptr;
  mutable std::vector<RectTransform*> childRects_;
  mutable std::uint64_t partsVersion_ = ~std::uint64_t{0};
  mutable UiParts parts_;
  // The components the parts were found among; held tokens are never reused by new objects.
  mutable std::vector<std::shared_ptr<Tracked::Token>> partsOf_;
  mutable bool partsValid_ = false;
};

// The RectTransform of an object, added when it has none.
RectTransform& EnsureRectTransform(GameObject& object);

}  // namespace sprigel::engine::ui
