/*
 * Walks a batch's recorded items from last to first and tests their boxes against a mask of the
 * pixels that opaque drawing in front already covers. A fully covered item is marked hidden, and a
 * partly covered one may be swapped by Cut for smaller quads kept in pool_. An item that stays
 * then goes to OpaqueOf, which may add its inside to the mask for the items behind it. Cut and
 * OpaqueOf both rely on QuadOf, so a shape it does not recognise is neither cut nor used as cover.
 * Boxes round outwards and covers inwards, so an uncertain edge pixel counts as visible.
 */
#include "engine/render/occlusion_culler.hpp"

#include <algorithm>
#include <cmath>

namespace sprigel::engine {

namespace {

constexpr float kOpaqueAlpha = 254.5f / 255.0f;  // alpha that reaches the target as 255

// An axis-aligned quad: corners (x0, y0)-(x1, y1) in pixels, with u following
// x only and v following y only.
struct AxisQuad {
  float x0, y0, x1, y1;
  float u0, v0, u1, v1;  // at x0/x1 and y0/y1
  Color color;
};

// `base` is the index of the quad's first vertex in the batch, taken off so that the pattern
// compares from 0. Comparisons are exact: a quad turned even slightly is refused, because its box
// would claim pixels it does not fill.
std::optional<AxisQuad> AsAxisQuad(std::span<const Vertex> v, std::span<const int> idx, int base) {
  if (v.size() != 4 || idx.size() != 6) return std::nullopt;
  // Two triangles (0 1 2) (0 2 3) of corners in order around the rectangle.
  static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
  for (int k = 0; k < 6; ++k) {
    if (idx[static_cast<std::size_t>(k)] - base != kQuad[k]) return std::nullopt;
  }
  for (std::size_t i = 0; i < 4; ++i) {
    const Vec2 a = v[i].position, b = v[(i + 1) % 4].position;
    if (a.x != b.x && a.y != b.y) return std::nullopt;
    if (!(v[i].color == v[0].color)) return std::nullopt;
  }
  AxisQuad q{v[0].position.x, v[0].position.y, v[0].position.x, v[0].position.y, 0, 0, 0, 0, v[0].color};
  for (const Vertex& c : v) {
    q.x0 = std::min(q.x0, c.position.x);
    q.x1 = std::max(q.x1, c.position.x);
    q.y0 = std::min(q.y0, c.position.y);
    q.y1 = std::max(q.y1, c.position.y);
  }
  if (!(q.x1 > q.x0) || !(q.y1 > q.y0)) return std::nullopt;
  // Slots are 0 left-top, 1 right-top, 2 left-bottom, 3 right-bottom. The side test above would
  // also pass a path folded back on itself, so all four corners of the box must turn up.
  bool seen[4] = {};
  for (const Vertex& c : v) {
    const bool left = c.position.x == q.x0, top = c.position.y == q.y0;
    seen[(left ? 0 : 1) + (top ? 0 : 2)] = true;
    (left ? q.u0 : q.u1) = c.uv.x;
    (top ? q.v0 : q.v1) = c.uv.y;
  }
  if (!(seen[0] && seen[1] && seen[2] && seen[3])) return std::nullopt;
  // The loop above kept only the last coordinate seen on each side, so both corners of a side are
  // compared with it. A quad with its texture turned by 90 degrees, u changing along y, fails
  // here.
  for (const Vertex& c : v) {
    if (c.uv.x != (c.position.x == q.x0 ? q.u0 : q.u1) || c.uv.y != (c.position.y == q.y0 ? q.v0 : q.v1))
      return std::nullopt;
  }
  return q;
}

constexpr float kFar = 1e6f;  // pixels beyond this are never worked with

// Converting a float outside int's range is undefined, hence the clamp first; NaN would pass
// through the clamp, so it is caught before.
int Floor(float v) {
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::floor(std::clamp(v, -kFar, kFar)));
}
int Ceil(float v) {
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::ceil(std::clamp(v, -kFar, kFar)));
}

// Pixels whole inside [lo, hi] less the margin, as [first, end).
void Inside(float lo, float hi, int& first, int& end) {
  // With lo 10.3, hi 50.7 and a margin of 2 this gives first 13 and end 48. A narrow range gives
  // end <= first, which callers must check.
  first = Ceil(lo + OcclusionCuller::kMargin);
  end = Floor(hi - OcclusionCuller::kMargin);
}

// The texels bilinear sampling of texture range [a, b] (either order) may read, clamped to `size`.
void Sampled(float a, float b, int size, int& first, int& end) {
  const float lo = std::min(a, b), hi = std::max(a, b);
  // Bilinear sampling blends texels up to half a texel away: the range 3 to 10 reads texels 2 to
  // 10, so first is 2 and end 11.
  first = std::clamp(Floor(lo - 0.5f), 0, size);
  end = std::clamp(Ceil(hi + 0.5f), first, size);
}

// The pixels of [p0, p1] (quad edges, texture coordinates t0 at p0 and t1 at p1,
// in texels) whose samples stay inside opaque texels [o0, o1), a texel in.
bool OpaqueSpan(float p0, float p1, float t0, float t1, int o0, int o1, int& first, int& end) {
  // One texel is dropped at each end so that filtering cannot blend in a neighbour that is not
  // opaque; a span under two texels has nothing left.
  const float s0 = static_cast<float>(o0) + 1.0f, s1 = static_cast<float>(o1) - 1.0f;
  if (s1 < s0 || t1 == t0) return false;
  // Pixels per texel, negative for a mirrored quad, hence the swap below. For p 100 to 164, t 0 to
  // 32 and opaque texels 0 to 16, k is 2, the samples 1 to 15 map to pixels 102 to 130, and the
  // margin leaves 104 to 128.
  const float k = (p1 - p0) / (t1 - t0);
  float a = p0 + (s0 - t0) * k, b = p0 + (s1 - t0) * k;
  if (a > b) std::swap(a, b);
  Inside(std::max(a, p0), std::min(b, p1), first, end);
  return end > first;
}

std::optional<AxisQuad> QuadOf(const DrawBatcher& batch, const DrawBatcher::Item& item) {
  // More than one run would mean several draws for the item, which one colour and texture cannot
  // describe.
  if (item.endRun != item.firstRun + 1) return std::nullopt;
  const DrawBatcher::Run& run = batch.recordedRuns()[item.firstRun];
  return AsAxisQuad(batch.recordedVertices().subspan(item.firstVertex, item.endVertex - item.firstVertex),
                    batch.recordedIndices().subspan(run.firstIndex, run.endIndex - run.firstIndex),
                    static_cast<int>(item.firstVertex));
}

// The texture coordinate at `x` of an edge running from (x0, t0) to (x1, t1); the ends stay exact.
float Along(float x, float x0, float x1, float t0, float t1) {
  if (x == x0) return t0;
  if (x == x1) return t1;
  return t0 + (t1 - t0) * ((x - x0) / (x1 - x0));
}

}  // namespace

bool OcclusionCuller::Cut(const DrawBatcher& batch, std::uint32_t index, IntRect box, IntSize target,
                          bool& gone) {
  gone = false;
  const DrawBatcher::Item& item = batch.recordedItems()[index];
  const auto quad = QuadOf(batch, item);
  if (!quad) return false;
  const AxisQuad& q = *quad;
  IntRect pieces[kMaxPieces];
  // `box` is the item's box grown by the margin, so pieces can reach past the quad or miss it;
  // both loops below clip them to it.
  const std::size_t n = mask_.Uncovered(box, pieces);
  if (n == 0) {
    // Every pixel of it inside the target is covered; the rest is off the target.
    (void)target;
    gone = true;
    return false;
  }
  float kept = 0.0f;
  for (std::size_t k = 0; k < n; ++k) {
    const float w = std::min(q.x1, static_cast<float>(pieces[k].x + pieces[k].width)) -
                    std::max(q.x0, static_cast<float>(pieces[k].x));
    const float h = std::min(q.y1, static_cast<float>(pieces[k].y + pieces[k].height)) -
                    std::max(q.y0, static_cast<float>(pieces[k].y));
    if (w > 0.0f && h > 0.0f) kept += w * h;
  }
  // Extra vertices must pay for themselves: for a quad of 100 x 100 pixels, pieces adding up to
  // 8000 exceed 7500 and it is drawn whole.
  if (kept > kCutWorthIt * (q.x1 - q.x0) * (q.y1 - q.y0)) return false;
  const std::uint32_t first = static_cast<std::uint32_t>(pool_.size());
  const Vertex* corners = batch.recordedVertices().data() + item.firstVertex;
  for (std::size_t k = 0; k < n; ++k) {
    const float px0 = std::max(q.x0, static_cast<float>(pieces[k].x));
    const float px1 = std::min(q.x1, static_cast<float>(pieces[k].x + pieces[k].width));
    const float py0 = std::max(q.y0, static_cast<float>(pieces[k].y));
    const float py1 = std::min(q.y1, static_cast<float>(pieces[k].y + pieces[k].height));
    if (!(px1 > px0) || !(py1 > py0)) continue;
    // The same corners in the same order, pulled in to the piece.
    for (int c = 0; c < 4; ++c) {
      Vertex v = corners[c];
      // Sides are told apart by exact equality, which holds because x0 and y0 were copied from
      // these very corners. Keeping the corner order lets the item's six indices fit each piece.
      const bool left = v.position.x == q.x0, top = v.position.y == q.y0;
      v.position = {left ? px0 : px1, top ? py0 : py1};
      v.uv = {Along(v.position.x, q.x0, q.x1, q.u0, q.u1), Along(v.position.y, q.y0, q.y1, q.v0, q.v1)};
      pool_.push_back(v);
    }
  }
  const std::uint32_t end = static_cast<std::uint32_t>(pool_.size());
  // The uncovered pieces lay only in the margin around the quad, so nothing of the quad itself
  // shows.
  if (end == first) {
    gone = true;
    return false;
  }
  replacements_.push_back({index, first, end});
  return true;
}

std::optional<OcclusionCuller::Opaque> OcclusionCuller::OpaqueOf(const DrawBatcher& batch,
                                                                 const DrawBatcher::Item& item,
                                                                 IntSize target,
                                                                 OpacityCache& opacity) const {
  const auto quad = QuadOf(batch, item);
  if (!quad || std::min(quad->color.a, 1.0f) < kOpaqueAlpha) return std::nullopt;
  const AxisQuad& q = *quad;
  const DrawBatcher::Run& run = batch.recordedRuns()[item.firstRun];
  Opaque o;
  o.color = q.color;
  int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  if (run.texture == nullptr || run.texture->empty()) {
    Inside(q.x0, q.x1, x0, x1);
    Inside(q.y0, q.y1, y0, y1);
    // Every pixel centre of the target inside the quad.
    o.fillsTarget = run.texture == nullptr && q.x0 <= 0.25f && q.y0 <= 0.25f &&
                    q.x1 >= static_cast<float>(target.width) - 0.25f &&
                    q.y1 >= static_cast<float>(target.height) - 0.25f;
  } else {
    const Image& page = *run.texture;
    const float w = static_cast<float>(page.width()), h = static_cast<float>(page.height());
    // Texture coordinates become texels here, the unit of Sampled, OpaqueSpan and the rectangle
    // from the cache.
    const float tu0 = q.u0 * w, tu1 = q.u1 * w, tv0 = q.v0 * h, tv1 = q.v1 * h;
    IntRect area;
    int ax1 = 0, ay1 = 0;
    Sampled(tu0, tu1, page.width(), area.x, ax1);
    Sampled(tv0, tv1, page.height(), area.y, ay1);
    area.width = ax1 - area.x;
    area.height = ay1 - area.y;
    // No value also means not measured yet: the item then covers nothing this time and may do so
    // in a later frame.
    const auto rect = opacity.OpaqueRect(page, area);
    if (!rect || rect->width <= 0 || rect->height <= 0) return std::nullopt;
    if (!OpaqueSpan(q.x0, q.x1, tu0, tu1, rect->x, rect->x + rect->width, x0, x1) ||
        !OpaqueSpan(q.y0, q.y1, tv0, tv1, rect->y, rect->y + rect->height, y0, y1))
      return std::nullopt;
  }
  // On a tiny target the margin can use up the whole inside, as with a width of 4 (first 2, end
  // 2). Such a quad can still serve as the clear, so it is kept with an empty cover.
  if (x1 <= x0 || y1 <= y0) {
    if (!o.fillsTarget) return std::nullopt;
    x0 = x1 = y0 = y1 = 0;
  }
  o.cover = {x0, y0, x1 - x0, y1 - y0};
  return o;
}

CullResult OcclusionCuller::Cull(const DrawBatcher& batch, const CullOptions& options, OpacityCache& opacity,
                                 std::vector<char>& hidden) {
  const IntSize target = options.target;
  replacements_.clear();
  pool_.clear();
  const auto items = batch.recordedItems();
  const auto vertices = batch.recordedVertices();
  hidden.assign(items.size(), 0);
  CullResult result;
  mask_.Reset(target);
  std::size_t back = items.size();  // the backmost item left
  std::optional<Opaque> backOpaque;
  // Later items are drawn over earlier ones, so going backwards means the mask holds just what
  // lies in front of item i.
  for (std::size_t i = items.size(); i-- > 0;) {
    const DrawBatcher::Item& item = items[i];
    if (item.endVertex == item.firstVertex || item.endRun == item.firstRun) continue;
    Vec2 lo = vertices[item.firstVertex].position, hi = lo;
    for (std::uint32_t k = item.firstVertex + 1; k < item.endVertex; ++k) {
      lo = {std::min(lo.x, vertices[k].position.x), std::min(lo.y, vertices[k].position.y)};
      hi = {std::max(hi.x, vertices[k].position.x), std::max(hi.y, vertices[k].position.y)};
    }
    // Boxes beyond the target (or not finite) are never hidden.
    const bool boxed = lo.x > -kFar && lo.y > -kFar && hi.x < kFar && hi.y < kFar;
    const int bx0 = Floor(lo.x - kMargin), by0 = Floor(lo.y - kMargin);
    const int bx1 = Ceil(hi.x + kMargin), by1 = Ceil(hi.y + kMargin);
    const IntRect box{bx0, by0, bx1 - bx0, by1 - by0};
    const bool behind = boxed && mask_.Touches(box);
    bool gone = behind && mask_.Covers(box);
    if (!gone && behind && options.splitQuads) Cut(batch, static_cast<std::uint32_t>(i), box, target, gone);
    if (gone) {
      if (!replacements_.empty() && replacements_.back().item == i) replacements_.pop_back();
      hidden[i] = 1;
      ++result.hidden;
      continue;
    }
    // Overwritten by each item that stays, so after the loop these two describe the backmost one.
    // The cover comes from the uncut quad even after Cut, since the parts cut away were covered
    // already. It joins the mask only after the item's own test, or the item could hide itself.
    back = i;
    backOpaque = OpaqueOf(batch, item, target, opacity);
    if (backOpaque) mask_.Cover(backOpaque->cover);
  }
  // They were added front to back; reversing puts them in rising item order. The ranges into pool_
  // stay valid because the pool is not reordered.
  std::reverse(replacements_.begin(), replacements_.end());
  if (options.clearMayReplace && back < items.size() && backOpaque && backOpaque->fillsTarget) {
    hidden[back] = 1;
    ++result.hidden;
    result.clearWith = backOpaque->color;
  }
  return result;
}

}  // namespace sprigel::engine
