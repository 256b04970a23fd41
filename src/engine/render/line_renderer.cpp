/*
 * Holds the points and style of a line and builds its triangles anew on every Draw, so changes
 * need no separate update step. Points are first brought to world space, then the mesh builder
 * widens them there, and the batcher maps the result to pixels. The bounds use the same point
 * conversion, so they follow the same transform as the mesh.
 */
#include "engine/render/line_renderer.hpp"

#include "engine/core/transform.hpp"

#include <algorithm>
#include <cmath>

namespace sprigel::engine {

namespace {
// A rounded joint or end with more vertices than this looks no better.
constexpr int kMaxRoundVertices = 90;
}  // namespace

void LineRenderer::SetPositionCount(int count) {
  positions_.resize(static_cast<std::size_t>(std::max(0, count)));
}

Vec3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return {};
  return positions_[static_cast<std::size_t>(index)];
}

// An index out of range is ignored and does not grow the line; SetPositionCount must make room
// first.
void LineRenderer::SetPosition(int index, Vec3 position) {
  if (index < 0 || index >= positionCount()) return;
  positions_[static_cast<std::size_t>(index)] = position;
}

void LineRenderer::SetPositions(std::span<const Vec3> positions) {
  positions_.assign(positions.begin(), positions.end());
}

void LineRenderer::SetPositions(std::span<const Vec2> positions) {
  positions_.resize(positions.size());
  for (std::size_t i = 0; i < positions.size(); ++i) positions_[i] = positions[i];
}

void LineRenderer::SetNumCornerVertices(int n) {
  style_.numCornerVertices = std::clamp(n, 0, kMaxRoundVertices);
}

void LineRenderer::SetNumCapVertices(int n) {
  style_.numCapVertices = std::clamp(n, 0, kMaxRoundVertices);
}

// Only the points go through the transform, and z is dropped. Widths are applied afterwards, so
// scaling the object does not thicken the line.
Vec2 LineRenderer::WorldPoint(Vec3 p) const {
  return useWorldSpace_ ? p.xy() : transform().localToWorldMatrix().Apply(p.xy());
}

void LineRenderer::CollectWorldPoints() {
  world_.resize(positions_.size());
  for (std::size_t i = 0; i < positions_.size(); ++i) world_[i] = WorldPoint(positions_[i]);
}

void LineRenderer::BuildWorldMesh(std::vector<Vertex>& vertices, std::vector<int>& indices) {
  CollectWorldPoints();
  // Works on a copy, so the multiplier does not build up in style_ from draw to draw.
  LineStyle style = style_;
  style.startWidth *= widthMultiplier_;
  style.endWidth *= widthMultiplier_;
  builder_.Build(world_, style, vertices, indices);
}

void LineRenderer::Draw(DrawContext& context) {
  if (positions_.size() < 2) return;
  BuildWorldMesh(context.scratch, context.scratchIndices);
  // The batcher copies the scratch buffers, so the next renderer may overwrite them.
  context.batch.Add(nullptr, context.scratch, context.scratchIndices, context.worldToPixels);
}

Rect LineRenderer::worldBounds() const {
  if (positions_.empty()) return {};
  Vec2 lo = WorldPoint(positions_[0]), hi = lo;
  for (const Vec3& p3 : positions_) {
    const Vec2 p = WorldPoint(p3);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // Half the larger width: widths 0.2 and 0.4 with multiplier 2 pad by 0.4, so a line from (0, 0)
  // to (10, 0) gets a box about 10.8 by 0.8.
  const float pad = 0.5f * std::max(style_.startWidth, style_.endWidth) * std::fabs(widthMultiplier_);
  // Never empty, so a line along an axis is still culled properly.
  return {lo.x - pad, lo.y - pad, hi.x - lo.x + 2.0f * pad + 1e-6f, hi.y - lo.y + 2.0f * pad + 1e-6f};
}

}  // namespace sprigel::engine
