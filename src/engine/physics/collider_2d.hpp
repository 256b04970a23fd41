#pragma once

// The base of 2D colliders: a shape on a GameObject that follows its
// transform, with an offset in the object's local space. Colliders do not
// move anything; they answer ray and point queries (Physics2D). A collider
// takes part while it is live (enabled, object active in the hierarchy). The
// object's tag and layer are the collider's.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

#include <cstdint>
#include <vector>

namespace sprigel::engine {

class Collider2D;
class PhysicsWorld2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point;
  Vec2 normal;
  float distance = 0.0f;
  float fraction = 0.0f;  // distance / the ray's reach (0 for an endless ray)

  explicit operator bool() const { return collider != nullptr; }
};

class Collider2D : public Component {
 public:
  Collider2D() { SkipFrameCalls(); }
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 offset) {
    offset_ = offset;
    ShapeChanged();
  }

  // World-space tests; `dir` is a unit vector. A ray starting inside a solid
  // shape hits at its origin with distance 0 and the normal facing back.
  virtual bool OverlapPoint(Vec2 worldPoint) const = 0;
  virtual bool Raycast(Vec2 origin, Vec2 dir, float maxDistance, RaycastHit2D& hit) const = 0;
  virtual Rect worldBounds() const = 0;

 protected:
  // Called when a shape parameter changes, so cached world shapes rebuild.
  virtual void ShapeChanged() {}
  void EngineLiveChanged(bool live) override;
  void EngineLayerChanged() override;

 private:
  friend class PhysicsWorld2D;
  Vec2 offset_;
  PhysicsWorld2D* world_ = nullptr;
  // Where the world keeps it: the layer it is filed under and when it became live.
  int filedLayer_ = -1;
  std::uint64_t liveSeq_ = 0;
};

// Colliders made of a path of local points: boxes, polygons (closed) and
// edges (open). The world path is cached until the transform moves.
class PathCollider2D : public Collider2D {
 public:
  bool OverlapPoint(Vec2 worldPoint) const override;
  bool Raycast(Vec2 origin, Vec2 dir, float maxDistance, RaycastHit2D& hit) const override;
  Rect worldBounds() const override;
  // The path in world space.
  const std::vector<Vec2>& worldPoints() const;

 protected:
  virtual void BuildLocalPath(std::vector<Vec2>& out) const = 0;
  virtual bool closed() const { return true; }
  void ShapeChanged() override { localValid_ = false; }

 private:
  void Refresh() const;

  mutable std::vector<Vec2> local_;
  mutable std::vector<Vec2> world_;
  mutable Rect bounds_;
  mutable Affine2 matrix_{};
  mutable bool localValid_ = false;
  mutable bool worldValid_ = false;
};

}  // namespace sprigel::engine
