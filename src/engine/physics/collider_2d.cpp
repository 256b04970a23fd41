/*
 * Ties colliders to the physics world while they are live and answers queries for path shapes.
 * Each query first calls Refresh, which rebuilds the local path after a shape change and the world
 * path after a matrix change, then rejects by bounds where it can before the exact test.
 */
#include "engine/physics/collider_2d.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics/geometry_2d.hpp"
#include "engine/physics/physics_2d.hpp"

namespace sprigel::engine {
namespace {

bool SameMatrix(const Affine2& x, const Affine2& y) {
  return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}

}  // namespace

void Collider2D::EngineLiveChanged(bool live) {
  if (live) {
    world_ = &PhysicsWorld2D::Of(engine());
    world_->Add(*this);
  } else if (world_ != nullptr) {
    // Goes to the world remembered from Add; a null world_ means the collider is not live, so
    // layer changes are then ignored.
    world_->Remove(*this);
    world_ = nullptr;
  }
}

void Collider2D::EngineLayerChanged() {
  if (world_ != nullptr) world_->Refile(*this);
}

void PathCollider2D::Refresh() const {
  const Affine2& m = transform().localToWorldMatrix();
  if (!localValid_) {
    local_.clear();
    BuildLocalPath(local_);
    for (Vec2& p : local_) p += offset();
    localValid_ = true;
    // The matrix may be unchanged, so without this the check below would keep world points of the
    // old shape.
    worldValid_ = false;
  }
  // Movement is found by comparing matrices, not by a notice from the transform.
  if (worldValid_ && SameMatrix(m, matrix_)) return;
  matrix_ = m;
  world_.resize(local_.size());
  for (std::size_t i = 0; i < local_.size(); ++i) world_[i] = m.Apply(local_[i]);
  bounds_ = geometry2d::BoundsOf(world_);
  worldValid_ = true;
}

const std::vector<Vec2>& PathCollider2D::worldPoints() const {
  Refresh();
  return world_;
}

Rect PathCollider2D::worldBounds() const {
  Refresh();
  return bounds_;
}

bool PathCollider2D::OverlapPoint(Vec2 worldPoint) const {
  if (!closed()) return false;  // an edge has no inside
  Refresh();
  if (worldPoint.x < bounds_.x || worldPoint.x > bounds_.xMax() || worldPoint.y < bounds_.y ||
      worldPoint.y > bounds_.yMax()) {
    return false;
  }
  return geometry2d::PointInPolygon(worldPoint, world_);
}

bool PathCollider2D::Raycast(Vec2 origin, Vec2 dir, float maxDistance, RaycastHit2D& hit) const {
  Refresh();
  if (!geometry2d::RayMayHit(origin, dir, maxDistance, bounds_)) return false;
  // Only a closed path has an inside to start from; an open one goes straight to its segments.
  if (closed() && geometry2d::PointInPolygon(origin, world_)) {
    hit = {const_cast<PathCollider2D*>(this), origin, -dir, 0.0f, 0.0f};
    return true;
  }
  geometry2d::RayResult r;
  if (!geometry2d::RaySegments(origin, dir, maxDistance, world_, closed(), r)) return false;
  // The fraction stays 0 here; PhysicsWorld2D fills it in.
  hit = {const_cast<PathCollider2D*>(this), origin + dir * r.distance, r.normal, r.distance, 0.0f};
  return true;
}

}  // namespace sprigel::engine
