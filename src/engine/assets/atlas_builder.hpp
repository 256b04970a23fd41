#pragma once

#include "engine/assets/art_set.hpp"
#include "engine/assets/atlas.hpp"

#include <vector>

namespace sprigel::engine {

// Rasterises every sprite of an art set at a pixel scale, in parallel, and packs them onto pages.
class AtlasBuilder {
 public:
  struct Options {
    double scale = 1.0;
    int threads = 0;      // 0: one per hardware thread
    int pageSize = 4096;  // a sprite larger than this gets a page of its own size
    int padding = 1;      // transparent pixels around every sprite, against bleeding when filtered
  };

  // Sprites whose drawings cannot be read are logged and left out.
  static Atlas Build(const ArtSet& art, const Options& options);

  // A rectangle placed by the packer.
  struct Placement {
    int page = 0;
    int x = 0, y = 0;
  };
  // Shelf packing of `sizes` (width, height, padding included); returns each one's place and the size of
  // every page trimmed to what it holds.
  static std::vector<Placement> Pack(const std::vector<std::pair<int, int>>& sizes, int pageSize,
                                     std::vector<std::pair<int, int>>& pageSizes);
};

}  // namespace sprigel::engine
