/*
 * Keeps the transform tree and derives world values from local ones on demand. Setters store a
 * local value and mark the subtree dirty; the next matrix read brings the parent chain up to date
 * and caches the result, while the inverse waits until it is asked for. Z stays outside the 2D
 * matrix as a plain sum. World rotation and scale are not cached and walk the chain on each call.
 * A clean transform has clean ancestors, which lets marking and reading stop early.
 */
#include "engine/core/transform.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/scene_manager.hpp"

#include <algorithm>

namespace sprigel::engine {

Transform::~Transform() {
  // The scene manager destroys children first; detach whatever is left.
  if (parent_ != nullptr) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  for (Transform* child : children_) child->parent_ = nullptr;
}

void Transform::MarkDirty() {
  if (dirty_) return;  // descendants of a dirty transform are dirty already
  dirty_ = true;
  for (Transform* child : children_) child->MarkDirty();
}

const Affine2& Transform::localToWorldMatrix() const {
  if (dirty_) {
    const Affine2 local = Affine2::TRS(localPosition_.xy(), localRotation_, {localScale_.x, localScale_.y});
    if (parent_ != nullptr) {
      // The parent's matrix call also refreshes its worldZ_, so it must come before the sum below.
      // Scale does not touch z: a parent at 5 and a local z of -1 give 4.
      world_ = parent_->localToWorldMatrix() * local;
      worldZ_ = parent_->worldZ_ + localPosition_.z;
    } else {
      world_ = local;
      worldZ_ = localPosition_.z;
    }
    dirty_ = false;
    inverseDirty_ = true;
  }
  return world_;
}

const Affine2& Transform::worldToLocal() const {
  // Must run before the check, since recomputing the world matrix is what sets inverseDirty_.
  const Affine2& world = localToWorldMatrix();
  if (inverseDirty_) {
    inverse_ = world.Inverse();
    inverseDirty_ = false;
  }
  return inverse_;
}

void Transform::SetLocalPosition(Vec3 p) {
  localPosition_ = p;
  // Cleared first so that MarkDirty walks the children instead of returning early.
  dirty_ = false;
  MarkDirty();
}

Vec3 Transform::position() const {
  const Affine2& m = localToWorldMatrix();
  return {m.tx, m.ty, worldZ_};
}

void Transform::SetPosition(Vec3 p) {
  if (parent_ == nullptr) {
    SetLocalPosition(p);
    return;
  }
  const Vec2 local = parent_->worldToLocal().Apply(p.xy());
  // The parent's worldZ_ is current here because worldToLocal above refreshed it.
  SetLocalPosition({local.x, local.y, p.z - parent_->worldZ_});
}

void Transform::SetLocalRotationZ(float degrees) {
  localRotation_ = degrees;
  dirty_ = false;
  MarkDirty();
}

// Sums the degrees without wrapping, so 350 under a parent at 20 reads 370.
float Transform::rotationZ() const {
  float r = localRotation_;
  for (const Transform* t = parent_; t != nullptr; t = t->parent_) r += t->localRotation_;
  return r;
}

void Transform::SetRotationZ(float degrees) {
  SetLocalRotationZ(parent_ != nullptr ? degrees - parent_->rotationZ() : degrees);
}

void Transform::SetLocalScale(Vec3 s) {
  localScale_ = s;
  dirty_ = false;
  MarkDirty();
}

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  for (const Transform* t = parent_; t != nullptr; t = t->parent_) {
    s = {s.x * t->localScale_.x, s.y * t->localScale_.y, s.z * t->localScale_.z};
  }
  return s;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_ != nullptr) t = t->parent_;
  return *t;
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t != nullptr; t = t->parent_) {
    if (t == &other) return true;
  }
  return false;
}

// A move to the current parent, to itself or to a descendant is silently ignored. A new child goes
// last among its siblings.
void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  if (newParent != nullptr && newParent->IsChildOf(*this)) return;  // would make a cycle
  // The world values must be read while the old parent is still linked.
  const Vec3 worldPos = position();
  const float worldRot = rotationZ();
  const Vec3 worldScale = lossyScale();
  if (parent_ != nullptr) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = newParent;
  if (parent_ != nullptr) parent_->children_.push_back(this);
  dirty_ = false;
  MarkDirty();
  if (worldPositionStays) {
    SetRotationZ(worldRot);
    Vec3 ps = parent_ != nullptr ? parent_->lossyScale() : Vec3{1, 1, 1};
    // The local scale is the world one over the parent's: 2 under 4 gives 0.5. Where the parent's
    // is zero, the world value is taken as it is.
    auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
    SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    SetPosition(worldPos);
  }
  gameObject_->OnParentChanged();
}

Transform* Transform::Find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Transform* child : children_) {
    if (child->gameObject().name() != head) continue;
    if (slash == std::string_view::npos) return child;
    // Siblings may share a name: for "a/b", a first "a" without a "b" does not end the search, and
    // the next "a" is tried.
    if (Transform* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  if (parent_ == nullptr) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (parent_ == nullptr) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  // This transform is already out of the list, so the upper end means last: with three children,
  // SetAsLastSibling passes 3 and it becomes 2.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
  gameObject_->sceneManager().NoteHierarchyChanged();
}

void Transform::SetAsLastSibling() {
  if (parent_ != nullptr) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  const Vec2 p = localToWorldMatrix().Apply(local.xy());
  return {p.x, p.y, worldZ_ + local.z};
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  const Vec2 p = worldToLocal().Apply(world.xy());
  return {p.x, p.y, world.z - worldZ_};
}

}  // namespace sprigel::engine
