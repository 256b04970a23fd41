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

}  // namespace

void LineMeshBuilder::Triangle(int a, int b, int c) {
  indices_->push_back(a);
  indices_->push_back(b);
  indices_->push_back(c);
}

int LineMeshBuilder::Push(Vec2 p, Color c, Vec2 uv) {
  vertices_->push_back({p, c, uv});
  return static_cast<int>(vertices_->size()) - 1;
}

// Triangles from `hub` over an arc of `steps` extra points between the
// vertices `from` and `to`: the arc starts at `center` + `start` * radius
// (`start` a unit vector) and turns by `sweep` radians.
void LineMeshBuilder::Fan(int hub, int from, int to, Vec2 center, float radius, Vec2 start, float sweep,
                          int steps, Color c, float u) {
  // Rotating by a fixed step keeps the trigonometry out of the loop.
  const float step = sweep / static_cast<float>(steps + 1);
  const float cs = std::cos(step), sn = std::sin(step);
  Vec2 dir = start;
  int prev = from;
  for (int j = 1; j <= steps; ++j) {
    dir = {dir.x * cs - dir.y * sn, dir.x * sn + dir.y * cs};
    const int v = Push(center + dir * radius, c, {u, 0.5f});
    Triangle(hub, prev, v);
    prev = v;
  }
  Triangle(hub, prev, to);
}

void LineMeshBuilder::BuildJoint(std::size_t i, float hw, Color c, float u, Joint& joint) {
  const Vec2 p = points_[i];
  const Vec2 d0 = dirs_[i - 1];
  const Vec2 d1 = dirs_[i];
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
    // From the outer side of one segment to that of the next, the short way round.
    const Vec2 from = -n0 * side, to = -n1 * side;
    if (Vec2::Dot(from, to) >= cosSlice_) {
      // Gentler than one slice: a single triangle, without trigonometry.
      Triangle(hub, o0, o1);
    } else {
      const float sweep = std::atan2(Cross(from, to), Vec2::Dot(from, to));
      // Gentle bends need fewer slices: none is wider than on a right angle.
      const int needed =
          static_cast<int>(std::ceil(std::fabs(sweep) * static_cast<float>(corners + 1) / (0.5f * kPi))) - 1;
      Fan(hub, o0, o1, p, hw, from, sweep, std::clamp(needed, 0, corners), c, u);
    }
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
  dirs_.resize(points_.size() - 1);
  for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
    dirs_[i] = (points_[i + 1] - points_[i]) / (lengths_[i + 1] - lengths_[i]);
  }
  cosSlice_ = std::cos(0.5f * kPi / static_cast<float>(std::max(0, style.numCornerVertices) + 1));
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
      const Vec2 d = i == 0 ? dirs_.front() : dirs_.back();
      const Vec2 n = Left(d);
      joint.inLeft = joint.outLeft = Push(p + n * hw, c, {t, 0.0f});
      joint.inRight = joint.outRight = Push(p - n * hw, c, {t, 1.0f});
      if (style.numCapVertices > 0) {
        // A half circle behind the start or ahead of the end.
        const int hub = Push(p, c, {t, 0.5f});
        if (i == 0) {
          Fan(hub, joint.outLeft, joint.outRight, p, hw, n, kPi, style.numCapVertices, c, t);
        } else {
          Fan(hub, joint.inRight, joint.inLeft, p, hw, -n, kPi, style.numCapVertices, c, t);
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
