#pragma once

#include "engine/assets/art_set.hpp"
#include "engine/assets/atlas.hpp"

#include <atomic>
#include <memory>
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
    // Once it holds true the build stops at the next sprite and gives an empty atlas.
    std::shared_ptr<const std::atomic<bool>> cancel = nullptr;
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
  // The same on pages `pageWidth` wide and `pageHeight` high.
  static std::vector<Placement> Pack(const std::vector<std::pair<int, int>>& sizes, int pageWidth,
                                     int pageHeight, std::vector<std::pair<int, int>>& pageSizes);
  // Packs on the page width (pageSize or a half, quarter or eighth of it) that needs the fewest pages
  // and, of those, the fewest pixels: a small group of sprites gets a small page.
  static std::vector<Placement> PackTight(const std::vector<std::pair<int, int>>& sizes, int pageSize,
                                          std::vector<std::pair<int, int>>& pageSizes);
};

}  // namespace sprigel::engine
