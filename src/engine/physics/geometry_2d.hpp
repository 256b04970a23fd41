#pragma once

// Ray and point tests against circles and point paths (closed polygons or
// open polylines), in world units.

#include "engine/core/math.hpp"

#include <span>

namespace sprigel::engine::geometry2d {

struct RayResult {
  float distance = 0.0f;
  Vec2 normal;  // faces the ray's origin
};

// Crossing-number test; points on the boundary may go either way.
bool PointInPolygon(Vec2 p, std::span<const Vec2> polygon);
// The nearest crossing of the ray (unit `dir`) with the path's segments within `maxDistance`.
bool RaySegments(Vec2 origin, Vec2 dir, float maxDistance, std::span<const Vec2> points, bool closed,
                 RayResult& out);
bool RayCircle(Vec2 origin, Vec2 dir, float maxDistance, Vec2 centre, float radius, RayResult& out);
// Bounds of a set of points; empty span gives an empty rect at the origin.
Rect BoundsOf(std::span<const Vec2> points);
// Whether the ray's reach can touch `bounds` (a cheap reject before exact tests).
bool RayMayHit(Vec2 origin, Vec2 dir, float maxDistance, const Rect& bounds);

}  // namespace sprigel::engine::geometry2d
