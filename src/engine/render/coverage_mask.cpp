/*
 * Records which parts of a target are covered, one bit per square block, and tells whether a
 * rectangle is fully covered or which parts of it remain open. Reset sizes the grid and must come
 * before the rest. Rounding leans towards uncovered: Cover marks just the blocks wholly inside its
 * rectangle, while the queries look at every block theirs touches. A yes from Covers therefore
 * holds for each pixel, but an open block may be partly covered.
 */
#include "engine/render/coverage_mask.hpp"

#include <algorithm>
#include <bit>

namespace sprigel::engine {

namespace {

// Bits [from, to) of word `w` (bit k of the row is bit k % 64 of word k / 64).
std::uint64_t WordMask(int w, int from, int to) {
  // For bits 60 to 70, word 0 yields bits 60..63 and word 1 bits 0..5.
  const int lo = std::max(from - 64 * w, 0);
  const int hi = std::min(to - 64 * w, 64);
  if (hi <= lo) return 0;
  // Shifting a 64-bit value by 64 is undefined, so a full upper end has its own case.
  const std::uint64_t upper = hi == 64 ? ~0ull : (1ull << hi) - 1;
  return upper & ~((1ull << lo) - 1);
}

}  // namespace

void CoverageMask::Reset(IntSize size) {
  size_ = size;
  // Rounds up, so a partial block at the right or bottom edge gets a bit as well.
  blocksX_ = (std::max(0, size.width) + kBlock - 1) >> kShift;
  blocksY_ = (std::max(0, size.height) + kBlock - 1) >> kShift;
  words_ = (blocksX_ + 63) / 64;
  bits_.assign(static_cast<std::size_t>(words_) * static_cast<std::size_t>(blocksY_), 0);
  covered_ = {};
}

void CoverageMask::Cover(const IntRect& p) {
  // Blocks wholly inside: the right and bottom edges of the target count as
  // block edges, as nothing lies beyond them.
  const int x1 = std::min(p.x + p.width, size_.width), y1 = std::min(p.y + p.height, size_.height);
  // The near edges round up and the far ones down, which drops blocks that are only partly inside.
  const int bx0 = (std::max(p.x, 0) + kBlock - 1) >> kShift;
  const int by0 = (std::max(p.y, 0) + kBlock - 1) >> kShift;
  const int bx1 = x1 >= size_.width ? blocksX_ : x1 >> kShift;
  const int by1 = y1 >= size_.height ? blocksY_ : y1 >> kShift;
  if (bx1 <= bx0 || by1 <= by0) return;
  const IntRect blocks{bx0 << kShift, by0 << kShift, (bx1 - bx0) << kShift, (by1 - by0) << kShift};
  // covered_ is only the bounding box of all marked blocks: it can include unmarked ones and reach
  // past the target's edge.
  if (covered_.width <= 0) {
    covered_ = blocks;
  } else {
    const int l = std::min(covered_.x, blocks.x), t = std::min(covered_.y, blocks.y);
    const int r = std::max(covered_.x + covered_.width, blocks.x + blocks.width);
    const int b = std::max(covered_.y + covered_.height, blocks.y + blocks.height);
    covered_ = {l, t, r - l, b - t};
  }
  const int w0 = bx0 / 64, w1 = (bx1 - 1) / 64;
  for (int by = by0; by < by1; ++by) {
    std::uint64_t* row = bits_.data() + static_cast<std::size_t>(by) * static_cast<std::size_t>(words_);
    for (int w = w0; w <= w1; ++w) row[w] |= WordMask(w, bx0, bx1);
  }
}

bool CoverageMask::Covers(const IntRect& p) const {
  // Anything reaching outside the target is not covered, as no bits exist there.
  if (p.width <= 0 || p.height <= 0 || p.x < 0 || p.y < 0 || p.x + p.width > size_.width ||
      p.y + p.height > size_.height)
    return false;
  const int bx0 = p.x >> kShift, by0 = p.y >> kShift;
  // Takes the block of the last pixel inside, plus one, as the exclusive end.
  const int bx1 = ((p.x + p.width - 1) >> kShift) + 1, by1 = ((p.y + p.height - 1) >> kShift) + 1;
  const int w0 = bx0 / 64, w1 = (bx1 - 1) / 64;
  for (int by = by0; by < by1; ++by) {
    const std::uint64_t* row = bits_.data() + static_cast<std::size_t>(by) * static_cast<std::size_t>(words_);
    for (int w = w0; w <= w1; ++w) {
      const std::uint64_t m = WordMask(w, bx0, bx1);
      if ((row[w] & m) != m) return false;
    }
  }
  return true;
}

// Fills `out` with disjoint bands, top to bottom, that together contain every open block touched,
// and returns their number. With an empty `out` it returns 0 even if blocks are open.
std::size_t CoverageMask::Uncovered(const IntRect& p, std::span<IntRect> out) const {
  const int x0 = std::max(p.x, 0), y0 = std::max(p.y, 0);
  const int x1 = std::min(p.x + p.width, size_.width), y1 = std::min(p.y + p.height, size_.height);
  if (x1 <= x0 || y1 <= y0 || out.empty()) return 0;
  const int bx0 = x0 >> kShift, by0 = y0 >> kShift;
  const int bx1 = ((x1 - 1) >> kShift) + 1, by1 = ((y1 - 1) >> kShift) + 1;
  const int w0 = bx0 / 64, w1 = (bx1 - 1) / 64;
  std::size_t count = 0;
  // Per row of blocks, the span from the first to the last uncovered block;
  // rows of the same span form a band.
  for (int by = by0; by < by1; ++by) {
    const std::uint64_t* row = bits_.data() + static_cast<std::size_t>(by) * static_cast<std::size_t>(words_);
    int first = -1, last = -1;
    for (int w = w0; w <= w1; ++w) {
      const std::uint64_t open = ~row[w] & WordMask(w, bx0, bx1);
      if (open == 0) continue;
      // With blocks 3 and 9 open, the span runs from 3 to 9 and takes in the covered blocks
      // between.
      if (first < 0) first = 64 * w + std::countr_zero(open);
      last = 64 * w + 63 - std::countl_zero(open);
    }
    if (first < 0) continue;
    // Blocks can stick out of the requested area, so the band is cut back to it.
    const IntRect band{std::max(first << kShift, x0), std::max(by << kShift, y0),
                       std::min((last + 1) << kShift, x1) - std::max(first << kShift, x0),
                       std::min((by + 1) << kShift, y1) - std::max(by << kShift, y0)};
    if (count > 0) {
      IntRect& prev = out[count - 1];
      // The rows must also touch: a fully covered row between two equal spans starts a new band.
      if (prev.x == band.x && prev.width == band.width && prev.y + prev.height == band.y) {
        prev.height += band.height;
        continue;
      }
    }
    if (count == out.size()) {
      // Out of room: the last band grows to take in this row (rows stay disjoint).
      IntRect& prev = out[count - 1];
      const int l = std::min(prev.x, band.x), r = std::max(prev.x + prev.width, band.x + band.width);
      prev = {l, prev.y, r - l, band.y + band.height - prev.y};
      continue;
    }
    out[count++] = band;
  }
  return count;
}

}  // namespace sprigel::engine
