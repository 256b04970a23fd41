#pragma once

// Which parts of a texture page are fully opaque: the largest rectangle of
// texels with alpha 255 inside an area, kept per page and area until the page
// changes. A page seen for the first time (or just changed) is only measured
// from the next frame on, and the texels measured per frame are capped, so
// pages redrawn every frame (render textures) and a burst of new art cost
// little.

#include "engine/render/image.hpp"
#include "engine/render/renderer.hpp"

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace sprigel::engine {

// The largest rectangle of fully opaque texels inside `area` (clipped to the
// image); empty when there is none.
IntRect LargestOpaqueRect(const Image& image, IntRect area, std::vector<int>& scratch);

class OpacityCache {
 public:
  // Texels measured per frame at most (a measurement never stops half-way).
  static constexpr std::int64_t kTexelsPerFrame = 4 << 20;
  // Areas remembered at most; the cache starts over beyond it.
  static constexpr std::size_t kMaxEntries = 8192;

  void NextFrame();
  // The opaque rectangle of `area` of `page`; nullopt while it is not known yet.
  std::optional<IntRect> OpaqueRect(const Image& page, IntRect area);

  std::size_t size() const { return entries_.size(); }

 private:
  struct Key {
    std::uint64_t page;
    IntRect area;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct Entry {
    std::uint64_t generation = 0;
    std::uint64_t seenFrame = 0;
    bool measured = false;
    IntRect opaque;
  };

  std::unordered_map<Key, Entry, KeyHash> entries_;
  // The last area asked for: neighbours in drawing order often share it.
  Key lastKey_{0, {}};
  Entry* last_ = nullptr;
  std::vector<int> scratch_;
  std::uint64_t frame_ = 1;
  std::int64_t budget_ = kTexelsPerFrame;
};

}  // namespace sprigel::engine
