#pragma once

// Which pixels of a target are already covered by opaque drawing, in blocks of
// kBlock x kBlock pixels. Covering marks only blocks wholly inside the rect;
// a rect counts as covered only when every block it touches is marked, so the
// answer never claims a pixel that is not covered.

#include "engine/render/renderer.hpp"

#include <cstdint>
#include <span>
#include <vector>

namespace sprigel::engine {

class CoverageMask {
 public:
  static constexpr int kShift = 1;
  static constexpr int kBlock = 1 << kShift;

  // Nothing covered, over a target of `size` pixels.
  void Reset(IntSize size);
  void Cover(const IntRect& pixels);
  // Whether every pixel of `pixels` is covered (false for an empty rect or one
  // reaching outside the target).
  bool Covers(const IntRect& pixels) const;
  // Whether anything inside `pixels` is covered at all (a quick test).
  bool Touches(const IntRect& pixels) const {
    return covered_.width > 0 && pixels.x < covered_.x + covered_.width &&
           covered_.x < pixels.x + pixels.width && pixels.y < covered_.y + covered_.height &&
           covered_.y < pixels.y + pixels.height;
  }
  bool Full() const { return Covers({0, 0, size_.width, size_.height}); }
  // The parts of `pixels` (clipped to the target) not covered, as at most
  // out.size() disjoint rects in bands of rows; returns how many. Together
  // they hold every uncovered pixel of the rect.
  std::size_t Uncovered(const IntRect& pixels, std::span<IntRect> out) const;

 private:
  IntSize size_;
  int blocksX_ = 0;
  int blocksY_ = 0;
  int words_ = 0;  // 64-bit words per row of blocks
  std::vector<std::uint64_t> bits_;
  IntRect covered_;  // pixels around everything covered
};

}  // namespace sprigel::engine
