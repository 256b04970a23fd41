/*
 * Finds the largest fully opaque rectangle in part of an image and remembers it by page id and
 * area. OpaqueRect puts off measuring to a later frame and limits it by a texel budget; no value
 * means not known yet, an empty rect means nothing opaque was found. NextFrame has to run between
 * frames, or new entries stay unmeasured.
 */
#include "engine/render/opacity_cache.hpp"

#include <algorithm>

namespace sprigel::engine {

IntRect LargestOpaqueRect(const Image& image, IntRect area, std::vector<int>& scratch) {
  const int x0 = std::clamp(area.x, 0, image.width());
  const int y0 = std::clamp(area.y, 0, image.height());
  const int x1 = std::clamp(area.x + area.width, x0, image.width());
  const int y1 = std::clamp(area.y + area.height, y0, image.height());
  const int w = x1 - x0;
  if (w <= 0 || y1 <= y0) return {};
  // Row by row, the run of opaque texels ending at each column (upwards), then
  // the largest rectangle under that histogram with a stack of rising bars.
  scratch.assign(static_cast<std::size_t>(2 * w + 1), 0);
  int* heights = scratch.data();
  // One buffer serves both arrays; each column is pushed once per row, so the stack holds at most
  // w entries.
  int* stack = heights + w + 1;
  IntRect best{};
  long bestArea = 0;
  for (int y = y0; y < y1; ++y) {
    if (image.resident()) {
      const std::uint32_t* row =
          image.pixels() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width());
      for (int x = 0; x < w; ++x) heights[x] = (row[x0 + x] >> 24) == 0xFF ? heights[x] + 1 : 0;
    } else {
      // After DropPixels the first OpaqueAt unpacks the image, so later rows take the direct path.
      for (int x = 0; x < w; ++x) heights[x] = image.OpaqueAt(x0 + x, y) ? heights[x] + 1 : 0;
    }
    int top = 0;
    for (int x = 0; x <= w; ++x) {
      // A bar of height 0 past the last column empties the stack.
      const int h = x < w ? heights[x] : 0;
      // Each popped bar spans from after the lower bar beneath it up to x. Heights 2, 3, 1 pop 3
      // (area 3), then 2 over two columns (area 4).
      while (top > 0 && heights[stack[top - 1]] >= h) {
        const int bar = heights[stack[--top]];
        const int left = top > 0 ? stack[top - 1] + 1 : 0;
        const long a = static_cast<long>(bar) * (x - left);
        if (a > bestArea) {
          bestArea = a;
          // Row y is the bottom: y = 5 with bar 3 starts at row 3.
          best = {x0 + left, y - bar + 1, x - left, bar};
        }
      }
      if (x < w) stack[top++] = x;
    }
  }
  return best;
}

std::size_t OpacityCache::KeyHash::operator()(const Key& k) const {
  std::uint64_t h = k.page * 0x9E3779B97F4A7C15ull;
  for (const int v : {k.area.x, k.area.y, k.area.width, k.area.height})
    h = (h ^ static_cast<std::uint32_t>(v)) * 0x100000001B3ull;
  return static_cast<std::size_t>(h ^ (h >> 29));
}

void OpacityCache::NextFrame() {
  ++frame_;
  budget_ = kTexelsPerFrame;
  if (entries_.size() > kMaxEntries) {
    entries_.clear();
    // Clearing destroys the entry last_ points to.
    last_ = nullptr;
  }
}

std::optional<IntRect> OpacityCache::OpaqueRect(const Image& page, IntRect area) {
  const Key key{page.id(), area};
  bool added = false;
  if (last_ == nullptr || !(lastKey_ == key)) {
    // Elements keep their address in the map, rehashing included.
    auto [it, inserted] = entries_.try_emplace(key);
    added = inserted;
    lastKey_ = key;
    last_ = &it->second;
  }
  Entry& e = *last_;
  if (added || e.generation != page.generation()) {
    // A change restarts the wait, so a page that changes every frame is never measured.
    e = Entry{page.generation(), frame_, false, {}};
    return std::nullopt;
  }
  if (e.measured) return e.opaque;
  const std::int64_t texels = static_cast<std::int64_t>(area.width) * area.height;
  // An area above the whole budget still gets its turn while the frame's budget is untouched. It
  // takes the budget below zero, and other measuring waits for the next frame.
  if (e.seenFrame == frame_ || (texels > budget_ && budget_ < kTexelsPerFrame)) return std::nullopt;
  budget_ -= texels;
  e.opaque = LargestOpaqueRect(page, area, scratch_);
  e.measured = true;
  return e.opaque;
}

}  // namespace sprigel::engine
