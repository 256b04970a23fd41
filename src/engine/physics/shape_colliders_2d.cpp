/*
 * Works out box corners and runs the circle's hit tests from its centre and radius in world space.
 * Each query derives these anew from the transform, so moving or scaling the object needs no
 * update call.
 */
#include "engine/physics/shape_colliders_2d.hpp"

#include "engine/core/transform.hpp"
#include "engine/physics/geometry_2d.hpp"

#include <algorithm>
#include <cmath>

namespace sprigel::engine {

void BoxCollider2D::BuildLocalPath(std::vector<Vec2>& out) const {
  const float hx = size_.x * 0.5f;
  const float hy = size_.y * 0.5f;
  out = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
}

Vec2 CircleCollider2D::worldCentre() const {
  return transform().localToWorldMatrix().Apply(offset());
}

float CircleCollider2D::worldRadius() const {
  // The circle stays round under uneven scale: radius 0.5 with scales (-3, 2) gives 1.5, as abs
  // drops the mirroring sign.
  const Vec3 s = transform().lossyScale();
  return radius_ * std::max(std::abs(s.x), std::abs(s.y));
}

bool CircleCollider2D::OverlapPoint(Vec2 worldPoint) const {
  const float r = worldRadius();
  return (worldPoint - worldCentre()).sqrMagnitude() <= r * r;
}

bool CircleCollider2D::Raycast(Vec2 origin, Vec2 dir, float maxDistance, RaycastHit2D& hit) const {
  // An origin inside the circle is a hit at distance 0, with the normal facing back along the ray.
  if (OverlapPoint(origin)) {
    hit = {const_cast<CircleCollider2D*>(this), origin, -dir, 0.0f, 0.0f};
    return true;
  }
  geometry2d::RayResult r;
  if (!geometry2d::RayCircle(origin, dir, maxDistance, worldCentre(), worldRadius(), r)) return false;
  hit = {const_cast<CircleCollider2D*>(this), origin + dir * r.distance, r.normal, r.distance, 0.0f};
  return true;
}

Rect CircleCollider2D::worldBounds() const {
  const Vec2 c = worldCentre();
  const float r = worldRadius();
  return {c.x - r, c.y - r, 2.0f * r, 2.0f * r};
}

}  // namespace sprigel::engine
