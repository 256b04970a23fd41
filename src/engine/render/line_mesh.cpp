#include "engine/render/line_mesh.hpp"

#include <algorithm>
#include <cmath>

namespace sprigel::engine {

namespace {

constexpr float kMinSegment = 1e-5f;
// An outer mitre longer than this many half-widths becomes a bevel.
constexpr float kMiterLimit = 2.0f;

Vec2 Left(Vec2 d) {
  return {-d.y, d.x};
}
float Cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}
float AngleOf(Vec2 v) {
  return std::atan2(v.y, v.x);
}

}  // namespace

int LineMeshBuilder::Push(Vec2 p, Color c, Vec2 uv) {
  vertices_->push_back({p, c, uv});
  return static_cast<int>(vertices_->size()) - 1;
}

// Triangles from `hub` over an arc of `steps` extra points between the
// vertices `from` and `to`.
void LineMeshBuilder::Fan(int hub, int from, int to, Vec2 center, float radius, float angleFrom, float sweep,
                          int steps, Color c, float u) {
  int prev = from;
  for (int j = 1; j <= steps; ++j) {
    const float a = angleFrom + sweep * static_cast<float>(j) / static_cast<float>(steps + 1);
    const int v = Push(center + Vec2{std::cos(a), std::sin(a)} * radius, c, {u, 0.5f});
    indices_->insert(indices_->end(), {hub, prev, v});
    prev = v;
  }
  indices_->insert(indices_->end(), {hub, prev, to});
}

void LineMeshBuilder::BuildJoint(std::size_t i, float hw, Color c, float u, Joint& joint) {
  const Vec2 p = points_[i];
  const Vec2 d0 = (p - points_[i - 1]).normalized();
  const Vec2 d1 = (points_[i + 1] - p).normalized();
  const Vec2 n0 = Left(d0), n1 = Left(d1);
  const float turn = Cross(d0, d1);
  const float lenPrev = lengths_[i] - lengths_[i - 1];
  const float lenNext = lengths_[i + 1] - lengths_[i];
  if (std::fabs(turn) < 1e-4f && Vec2::Dot(d0, d1) > 0.0f) {
    // Straight on: one pair of vertices shared by both segments.
    const Vec2 n = (n0 + n1).normalized();
    joint.inLeft = joint.outLeft = Push(p + n * hw, c, {u, 0.0f});
    joint.inRight = joint.outRight = Push(p - n * hw, c, {u, 1.0f});
    return;
  }
  // side +1: the turn is to the left, so the left side is the inner one.
  const float side = turn > 0.0f ? 1.0f : -1.0f;
  const Vec2 bis = (n0 + n1).normalized();  // towards the left, halfway
  const float cosHalf = Vec2::Dot(bis, n0);
  const float miterLen = cosHalf > 1e-3f ? hw / cosHalf : 0.0f;
  const bool innerMiter =
      miterLen > 0.0f && miterLen * std::fabs(Vec2::Dot(bis, d0)) <= std::min(lenPrev, lenNext);
  const float innerV = side > 0.0f ? 0.0f : 1.0f;
  int hub;
  int innerIn, innerOut;
  if (innerMiter) {
    hub = innerIn = innerOut = Push(p + bis * (side * miterLen), c, {u, innerV});
  } else {
    // Too sharp for a mitre: the segments overlap on the inner side.
    innerIn = Push(p + n0 * (side * hw), c, {u, innerV});
    innerOut = Push(p + n1 * (side * hw), c, {u, innerV});
    hub = Push(p, c, {u, 0.5f});
  }
  const Vec2 outer0 = p - n0 * (side * hw), outer1 = p - n1 * (side * hw);
  const int o0 = Push(outer0, c, {u, 1.0f - innerV});
  const int o1 = Push(outer1, c, {u, 1.0f - innerV});
  const int corners = style_->numCornerVertices;
  if (corners > 0) {
    const float a0 = AngleOf(outer0 - p);
    float sweep = AngleOf(outer1 - p) - a0;
    if (sweep > kPi) sweep -= 2.0f * kPi;
    if (sweep < -kPi) sweep += 2.0f * kPi;
    Fan(hub, o0, o1, p, hw, a0, sweep, corners, c, u);
  } else if (miterLen > 0.0f && miterLen <= kMiterLimit * hw) {
    const int tip = Push(p - bis * (side * miterLen), c, {u, 1.0f - innerV});
    indices_->insert(indices_->end(), {hub, o0, tip, hub, tip, o1});
  } else {
    indices_->insert(indices_->end(), {hub, o0, o1});
  }
  if (side > 0.0f) {
    joint = {innerIn, o0, innerOut, o1};
  } else {
    joint = {o0, innerIn, o1, innerOut};
  }
}

void LineMeshBuilder::Build(std::span<const Vec2> points, const LineStyle& style,
                            std::vector<Vertex>& vertices, std::vector<int>& indices) {
  vertices.clear();
  indices.clear();
  vertices_ = &vertices;
  indices_ = &indices;
  style_ = &style;
  points_.clear();
  for (const Vec2 p : points) {
    if (points_.empty() || Vec2::Distance(points_.back(), p) > kMinSegment) points_.push_back(p);
  }
  if (points_.size() < 2) return;
  lengths_.assign(points_.size(), 0.0f);
  for (std::size_t i = 1; i < points_.size(); ++i) {
    lengths_[i] = lengths_[i - 1] + Vec2::Distance(points_[i - 1], points_[i]);
  }
  const float total = lengths_.back();
  joints_.resize(points_.size());
  const std::size_t last = points_.size() - 1;
  for (std::size_t i = 0; i <= last; ++i) {
    const float t = lengths_[i] / total;
    const float hw = 0.5f * std::max(0.0f, Lerp(style.startWidth, style.endWidth, t));
    const Color c = Color::Lerp(style.startColor, style.endColor, t);
    const Vec2 p = points_[i];
    Joint& joint = joints_[i];
    if (i == 0 || i == last) {
      const Vec2 d = i == 0 ? (points_[1] - p).normalized() : (p - points_[i - 1]).normalized();
      const Vec2 n = Left(d);
      joint.inLeft = joint.outLeft = Push(p + n * hw, c, {t, 0.0f});
      joint.inRight = joint.outRight = Push(p - n * hw, c, {t, 1.0f});
      if (style.numCapVertices > 0) {
        // A half circle behind the start or ahead of the end.
        const int hub = Push(p, c, {t, 0.5f});
        if (i == 0) {
          Fan(hub, joint.outLeft, joint.outRight, p, hw, AngleOf(n), kPi, style.numCapVertices, c, t);
        } else {
          Fan(hub, joint.inRight, joint.inLeft, p, hw, AngleOf(-n), kPi, style.numCapVertices, c, t);
        }
      }
    } else {
      BuildJoint(i, hw, c, t, joint);
    }
  }
  for (std::size_t i = 0; i < last; ++i) {
    const Joint& a = joints_[i];
    const Joint& b = joints_[i + 1];
    indices.insert(indices.end(), {a.outLeft, a.outRight, b.inRight, a.outLeft, b.inRight, b.inLeft});
  }
}

}  // namespace sprigel::engine
