#pragma once

#include "engine/render/image.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sprigel::engine {

// Where one sprite lies on an atlas page.
struct AtlasEntry {
  std::string name;
  int page = 0;
  int x = 0, y = 0, width = 0, height = 0;  // pixels, y down from the page's top
  float pivotX = 0.5f, pivotY = 0.5f;       // from the bottom-left of the rect
};

// Art rasterised at one pixel scale and packed onto pages.
struct Atlas {
  std::uint64_t key = 0;  // ArtSet::ContentHash of what was drawn
  double scale = 1.0;
  std::vector<std::shared_ptr<Image>> pages;
  std::vector<AtlasEntry> entries;  // in name order
};

}  // namespace sprigel::engine
