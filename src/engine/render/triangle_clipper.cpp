/*
 * Classifies the corners of each triangle by the sides of the rectangle they lie beyond, then
 * keeps, drops or cuts the triangle. When every vertex is inside, the caller's own spans go back
 * untouched. Otherwise the vertices are copied into the clipper's buffer, whole triangles keep
 * their indices, and cut ones append new vertices behind the copies. The working polygon and its
 * scratch buffer trade places after each side, so their memory is reused from one triangle to the
 * next.
 */
#include "engine/render/triangle_clipper.hpp"

#include <cmath>
#include <cstddef>
#include <utility>

namespace sprigel::engine {

namespace {

// One bit per side, so the codes of several corners combine with OR and AND. Top is the smaller y.
enum Side : unsigned { kLeft = 1, kRight = 2, kTop = 4, kBottom = 8 };

// The sides of `bounds` that `p` lies beyond (NaN: all of them).
unsigned Outcode(Vec2 p, const Rect& bounds) {
  // The comparisons are negated because a NaN fails every comparison. A point exactly on an edge
  // gets no bit and counts as inside.
  unsigned code = 0;
  if (!(p.x >= bounds.x)) code |= kLeft;
  if (!(p.x <= bounds.xMax())) code |= kRight;
  if (!(p.y >= bounds.y)) code |= kTop;
  if (!(p.y <= bounds.yMax())) code |= kBottom;
  return code;
}

float EdgeValue(unsigned side, const Rect& bounds) {
  switch (side) {
    case kLeft:
      return bounds.x;
    case kRight:
      return bounds.xMax();
    case kTop:
      return bounds.y;
    default:
      return bounds.yMax();
  }
}

// Where the segment a-b crosses the line of `side`; a and b lie on either side
// of it. The same point comes out whichever way round the segment is given,
// so two triangles sharing an edge are cut alike.
Vertex Cut(const Vertex& a, const Vertex& b, unsigned side, const Rect& bounds) {
  // Interpolating from the other end could round differently, so the end with the smaller x (then
  // the smaller y) always comes first.
  const bool swap =
      b.position.x < a.position.x || (b.position.x == a.position.x && b.position.y < a.position.y);
  const Vertex& p = swap ? b : a;
  const Vertex& q = swap ? a : b;
  const bool vertical = side == kLeft || side == kRight;
  const float value = EdgeValue(side, bounds);
  // One end is inside and the other beyond this side, so they differ on this axis and the divisor
  // is not zero. With the edge at 0, p.x = -2 and q.x = 6, t is 2 / 8 = 0.25.
  const float t = vertical ? (value - p.position.x) / (q.position.x - p.position.x)
                           : (value - p.position.y) / (q.position.y - p.position.y);
  Vertex v{Vec2::Lerp(p.position, q.position, t), Color::Lerp(p.color, q.color, t),
           Vec2::Lerp(p.uv, q.uv, t)};
  (vertical ? v.position.x : v.position.y) = value;  // exactly on the edge
  return v;
}

// Shoelace sum, whose sign follows the winding: (0,0), (2,0), (0,2) gives 4 for an area of 2.
float TwiceArea(const std::vector<Vertex>& polygon) {
  float sum = 0.0f;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i].position;
    const Vec2 b = polygon[(i + 1) % polygon.size()].position;
    sum += a.x * b.y - b.x * a.y;
  }
  return sum;
}

}  // namespace

TriangleClipper::Result TriangleClipper::Clip(std::span<const Vertex> vertices, std::span<const int> indices,
                                              const Rect& bounds) {
  // Vertices that no index refers to are tested as well, so a single stray one is enough to leave
  // the shortcut.
  bool allInside = true;
  for (const Vertex& v : vertices) {
    if (Outcode(v.position, bounds) != 0) {
      allInside = false;
      break;
    }
  }
  if (allInside) return {vertices, indices};

  // All the input vertices are copied, in order, so the original indices of uncut triangles stay
  // valid.
  vertices_.assign(vertices.begin(), vertices.end());
  indices_.clear();
  // Leftover entries that make no full triangle are ignored: 8 indices give 6.
  const std::size_t count = (indices.empty() ? vertices.size() : indices.size()) / 3 * 3;
  const auto at = [&](std::size_t k) { return indices.empty() ? static_cast<int>(k) : indices[k]; };
  for (std::size_t k = 0; k < count; k += 3) {
    const int corner[3] = {at(k), at(k + 1), at(k + 2)};
    // `any` gathers the sides at least one corner is beyond, `all` those that every corner is
    // beyond. Codes 1, 5, 1 leave all = 1: dropped. Codes 1, 0, 4 give any = 5, all = 0: cut at
    // left and top only.
    unsigned any = 0;
    unsigned all = kLeft | kRight | kTop | kBottom;
    bool valid = true;
    for (int i : corner) {
      if (i < 0 || static_cast<std::size_t>(i) >= vertices.size()) {
        valid = false;
        break;
      }
      const unsigned code = Outcode(vertices[static_cast<std::size_t>(i)].position, bounds);
      any |= code;
      all &= code;
    }
    if (!valid || all != 0) continue;  // bad index, or wholly beyond one side
    if (any == 0) {
      indices_.insert(indices_.end(), corner, corner + 3);
      continue;
    }
    polygon_.assign({vertices[static_cast<std::size_t>(corner[0])],
                     vertices[static_cast<std::size_t>(corner[1])],
                     vertices[static_cast<std::size_t>(corner[2])]});
    // Sutherland-Hodgman: each pass cuts the result of the previous one against one side. A convex
    // polygon gains at most one corner per side, so a triangle ends with seven at most.
    for (unsigned side : {kLeft, kRight, kTop, kBottom}) {
      if ((any & side) == 0) continue;
      scratch_.clear();
      for (std::size_t i = 0; i < polygon_.size(); ++i) {
        const Vertex& previous = polygon_[(i + polygon_.size() - 1) % polygon_.size()];
        const Vertex& current = polygon_[i];
        const bool currentIn = (Outcode(current.position, bounds) & side) == 0;
        const bool previousIn = (Outcode(previous.position, bounds) & side) == 0;
        // The crossing goes in before the current corner to keep the winding. With A and C inside
        // and B outside, the output is A, cut AB, cut BC, C.
        if (currentIn != previousIn) scratch_.push_back(Cut(previous, current, side, bounds));
        if (currentIn) scratch_.push_back(current);
      }
      std::swap(polygon_, scratch_);
      if (polygon_.size() < 3) break;
    }
    if (polygon_.size() < 3 || !(std::fabs(TwiceArea(polygon_)) >= 1e-6f))
      continue;  // nothing to see, or NaN
    // The clipped polygon is convex, so a fan from its first corner covers it. Five corners at
    // base 10 give (10,11,12), (10,12,13), (10,13,14).
    const int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), polygon_.begin(), polygon_.end());
    for (int i = 1; i + 1 < static_cast<int>(polygon_.size()); ++i) {
      indices_.insert(indices_.end(), {base, base + i, base + i + 1});
    }
  }
  // The vertices are left out too, since vertices with no indices would read as consecutive
  // triples.
  if (indices_.empty()) return {};
  return {vertices_, indices_};
}

}  // namespace sprigel::engine
