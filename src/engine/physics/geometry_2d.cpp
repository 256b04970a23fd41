/*
 * Holds the stateless maths behind collider queries: exact tests of rays and points, plus a
 * bounding box and a quick ray test against it. Ray functions take a unit direction, so the ray
 * parameter is a distance, and they write the result only on a hit.
 */
#include "engine/physics/geometry_2d.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sprigel::engine::geometry2d {
namespace {

float Cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

}  // namespace

bool PointInPolygon(Vec2 p, std::span<const Vec2> polygon) {
  bool inside = false;
  const std::size_t n = polygon.size();
  if (n < 3) return false;
  // j trails i by one and starts at the last point, so the closing edge is covered.
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const Vec2 a = polygon[i];
    const Vec2 b = polygon[j];
    // The one-sided comparison counts a shared vertex once and skips horizontal edges, so the
    // division below never sees equal y values. For a square from 0 to 4 and p (1, 2), only the
    // edge at x 4 lies to the right: one toggle, inside.
    if ((a.y > p.y) != (b.y > p.y)) {
      const float x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
      if (p.x < x) inside = !inside;
    }
  }
  return inside;
}

bool RaySegments(Vec2 origin, Vec2 dir, float maxDistance, std::span<const Vec2> points, bool closed,
                 RayResult& out) {
  const std::size_t n = points.size();
  if (n < 2) return false;
  // A two-point path has a single segment even when closed, as the way back would be the same
  // line.
  const std::size_t segments = closed && n > 2 ? n : n - 1;
  float best = std::numeric_limits<float>::infinity();
  Vec2 bestEdge;
  for (std::size_t i = 0; i < segments; ++i) {
    const Vec2 a = points[i];
    const Vec2 e = points[(i + 1) % n] - a;
    // Solves origin + dir * t = a + e * u. From (0, 0) along (1, 0), with a (5, -1) and e (0, 4),
    // denom is 4, t is 5 and u is 0.25.
    const float denom = Cross(dir, e);
    if (std::abs(denom) < 1e-12f) continue;  // parallel
    const Vec2 ao = a - origin;
    const float t = Cross(ao, e) / denom;    // along the ray
    const float u = Cross(ao, dir) / denom;  // along the segment
    if (t < 0.0f || t > maxDistance || u < 0.0f || u > 1.0f) continue;
    if (t < best) {
      best = t;
      bestEdge = e;
    }
  }
  if (!std::isfinite(best)) return false;
  Vec2 normal = Vec2{-bestEdge.y, bestEdge.x}.normalized();
  // The perpendicular's side depends on the winding of the path, so it is flipped to face the ray.
  if (Vec2::Dot(normal, dir) > 0.0f) normal = -normal;
  out = {best, normal};
  return true;
}

bool RayCircle(Vec2 origin, Vec2 dir, float maxDistance, Vec2 centre, float radius, RayResult& out) {
  const Vec2 oc = origin - centre;
  const float b = Vec2::Dot(oc, dir);
  const float c = oc.sqrMagnitude() - radius * radius;
  const float disc = b * b - c;
  if (disc < 0.0f) return false;
  // The nearer root of the quadratic. Origin (0, 0), centre (5, 0) and radius 2 give b -5, c 21,
  // disc 4 and t 3. From inside the circle this root is negative, so no hit is reported.
  const float t = -b - std::sqrt(disc);
  if (t < 0.0f || t > maxDistance) return false;
  out = {t, (origin + dir * t - centre).normalized()};
  return true;
}

Rect BoundsOf(std::span<const Vec2> points) {
  if (points.empty()) return {};
  float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
  for (const Vec2 p : points) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool RayMayHit(Vec2 origin, Vec2 dir, float maxDistance, const Rect& bounds) {
  // Slab test, with the reach clamped to something finite.
  float t0 = 0.0f;
  float t1 = std::isfinite(maxDistance) ? maxDistance : std::numeric_limits<float>::max();
  const float o[2] = {origin.x, origin.y};
  const float d[2] = {dir.x, dir.y};
  const float lo[2] = {bounds.x, bounds.y};
  const float hi[2] = {bounds.xMax(), bounds.yMax()};
  for (int axis = 0; axis < 2; ++axis) {
    // A ray parallel to this axis's bounds never crosses them, so its origin must already lie
    // between them.
    if (std::abs(d[axis]) < 1e-12f) {
      if (o[axis] < lo[axis] || o[axis] > hi[axis]) return false;
      continue;
    }
    float a = (lo[axis] - o[axis]) / d[axis];
    float b = (hi[axis] - o[axis]) / d[axis];
    // A negative direction meets the high side first; the swap keeps a as entry and b as exit.
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    if (t0 > t1) return false;
  }
  return true;
}

}  // namespace sprigel::engine::geometry2d
