#pragma once

// Position, rotation about z and scale of a GameObject, relative to its parent.
// World values are computed from the parent chain and cached until something
// in the chain moves.

#include "engine/core/math.hpp"

#include <string_view>
#include <vector>

namespace sprigel::engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : gameObject_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;
  ~Transform();

  GameObject& gameObject() const { return *gameObject_; }

  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p);
  Vec3 position() const;
  void SetPosition(Vec3 p);
  void Translate(Vec3 delta) { SetPosition(position() + delta); }

  // Rotation about z in degrees; euler reads are in [0, 360).
  float localRotationZ() const { return localRotation_; }
  void SetLocalRotationZ(float degrees);
  Vec3 localEulerAngles() const { return {0.0f, 0.0f, NormalizeDegrees(localRotation_)}; }
  void SetLocalEulerAngles(Vec3 e) { SetLocalRotationZ(e.z); }
  Quaternion localRotation() const { return Quaternion::AngleZ(localRotation_); }
  void SetLocalRotation(Quaternion q) { SetLocalRotationZ(q.ZDegrees()); }
  float rotationZ() const;
  void SetRotationZ(float degrees);
  Vec3 eulerAngles() const { return {0.0f, 0.0f, NormalizeDegrees(rotationZ())}; }
  void SetEulerAngles(Vec3 e) { SetRotationZ(e.z); }
  Quaternion rotation() const { return Quaternion::AngleZ(rotationZ()); }
  void SetRotation(Quaternion q) { SetRotationZ(q.ZDegrees()); }

  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s);
  // The product of the scales up the chain.
  Vec3 lossyScale() const;

  Transform* parent() const { return parent_; }
  Transform& root();
  // Re-parents; with worldPositionStays the object keeps its world position,
  // rotation and scale, otherwise its local values.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  bool IsChildOf(const Transform& other) const;

  int childCount() const { return static_cast<int>(children_.size()); }
  Transform& GetChild(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
  const std::vector<Transform*>& children() const { return children_; }
  // A direct child by name, or a path "a/b/c" of children; nullptr when missing.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // Local space of this transform to world space, and back.
  const Affine2& localToWorldMatrix() const;
  Affine2 worldToLocalMatrix() const { return worldToLocal(); }
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec2 TransformVector(Vec2 local) const { return localToWorldMatrix().ApplyVector(local); }

 private:
  void MarkDirty();
  // The inverse of localToWorldMatrix, kept until the chain moves.
  const Affine2& worldToLocal() const;

  GameObject* gameObject_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{};
  float localRotation_ = 0.0f;
  Vec3 localScale_{1.0f, 1.0f, 1.0f};
  mutable Affine2 world_{};
  mutable Affine2 inverse_{};
  mutable float worldZ_ = 0.0f;
  mutable bool dirty_ = true;
  mutable bool inverseDirty_ = true;
};

}  // namespace sprigel::engine
