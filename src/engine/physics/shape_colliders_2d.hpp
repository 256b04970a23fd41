#pragma once

// The concrete 2D colliders: box, circle, polygon and edge.

#include "engine/physics/collider_2d.hpp"

#include <span>
#include <vector>

namespace sprigel::engine {

// An axis-aligned box in local space (it turns and scales with the object).
class BoxCollider2D final : public PathCollider2D {
 public:
  BoxCollider2D() = default;
  explicit BoxCollider2D(Vec2 size, Vec2 offset = {}) : size_(size) { SetOffset(offset); }
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size) {
    size_ = size;
    ShapeChanged();
  }

 protected:
  void BuildLocalPath(std::vector<Vec2>& out) const override;

 private:
  Vec2 size_{1.0f, 1.0f};
};

// A closed polygon (convex or not) of local points.
class PolygonCollider2D final : public PathCollider2D {
 public:
  PolygonCollider2D() = default;
  explicit PolygonCollider2D(std::vector<Vec2> points) : points_(std::move(points)) {}
  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::span<const Vec2> points) {
    points_.assign(points.begin(), points.end());
    ShapeChanged();
  }

 protected:
  void BuildLocalPath(std::vector<Vec2>& out) const override { out = points_; }

 private:
  std::vector<Vec2> points_;
};

// An open chain of segments (a floor line); rays hit it from either side,
// points never overlap it.
class EdgeCollider2D final : public PathCollider2D {
 public:
  EdgeCollider2D() = default;
  explicit EdgeCollider2D(std::vector<Vec2> points) : points_(std::move(points)) {}
  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::span<const Vec2> points) {
    points_.assign(points.begin(), points.end());
    ShapeChanged();
  }

 protected:
  void BuildLocalPath(std::vector<Vec2>& out) const override { out = points_; }
  bool closed() const override { return false; }

 private:
  std::vector<Vec2> points_;
};

// A circle; its radius scales with the larger of the object's world scales.
class CircleCollider2D final : public Collider2D {
 public:
  CircleCollider2D() = default;
  explicit CircleCollider2D(float radius, Vec2 offset = {}) : radius_(radius) { SetOffset(offset); }
  float radius() const { return radius_; }
  void SetRadius(float radius) { radius_ = radius; }

  Vec2 worldCentre() const;
  float worldRadius() const;
  bool OverlapPoint(Vec2 worldPoint) const override;
  bool Raycast(Vec2 origin, Vec2 dir, float maxDistance, RaycastHit2D& hit) const override;
  Rect worldBounds() const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace sprigel::engine
