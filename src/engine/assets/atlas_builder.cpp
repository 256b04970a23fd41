#include "atlas_builder.hpp"

#include "engine/assets/svg_rasterizer.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <numeric>
#include <thread>

namespace sprigel::engine {

std::vector<AtlasBuilder::Placement> AtlasBuilder::Pack(const std::vector<std::pair<int, int>>& sizes, int pageSize,
                                                        std::vector<std::pair<int, int>>& pageSizes) {
  std::vector<Placement> places(sizes.size());
  std::vector<std::size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), 0);
  // Tallest first, so that shelves waste little height.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return sizes[a].second != sizes[b].second ? sizes[a].second > sizes[b].second : sizes[a].first > sizes[b].first;
  });
  pageSizes.clear();
  int page = -1, shelfX = 0, shelfY = 0, shelfHeight = 0;
  for (std::size_t index : order) {
    const auto [w, h] = sizes[index];
    if (w > pageSize || h > pageSize) {  // oversized: a page of its own
      places[index] = {static_cast<int>(pageSizes.size()), 0, 0};
      pageSizes.emplace_back(w, h);
      continue;
    }
    if (page >= 0 && shelfX + w > pageSize) {  // next shelf
      shelfY += shelfHeight;
      shelfX = 0;
      shelfHeight = 0;
    }
    if (page < 0 || shelfY + h > pageSize) {  // next page
      page = static_cast<int>(pageSizes.size());
      pageSizes.emplace_back(0, 0);
      shelfX = shelfY = shelfHeight = 0;
    }
    places[index] = {page, shelfX, shelfY};
    shelfX += w;
    shelfHeight = std::max(shelfHeight, h);
    auto& size = pageSizes[static_cast<std::size_t>(page)];
    size.first = std::max(size.first, shelfX);
    size.second = std::max(size.second, shelfY + h);
  }
  return places;
}

Atlas AtlasBuilder::Build(const ArtSet& art, const Options& options) {
  const auto recipes = art.Recipes();
  std::vector<std::optional<RasterSprite>> rasters(recipes.size());

  // Rasterise in parallel: each thread takes the next sprite and keeps its own parsed drawings.
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    SvgRasterizer rasterizer(art.drawings());
    for (std::size_t i = next++; i < recipes.size(); i = next++) {
      std::string error;
      rasters[i] = rasterizer.Rasterize(recipes[i], options.scale, &error);
      if (!rasters[i]) spdlog::error("[AtlasBuilder] Sprite {} left out: {}", recipes[i].name, error);
    }
  };
  const unsigned hardware = std::max(1u, std::thread::hardware_concurrency());
  const std::size_t threads = std::min<std::size_t>(
      options.threads > 0 ? static_cast<std::size_t>(options.threads) : hardware, std::max<std::size_t>(1, recipes.size()));
  {
    std::vector<std::jthread> pool;
    for (std::size_t t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
  }

  const int pad = std::max(0, options.padding);
  std::vector<std::size_t> kept;
  std::vector<std::pair<int, int>> sizes;
  for (std::size_t i = 0; i < rasters.size(); ++i) {
    if (!rasters[i]) continue;
    kept.push_back(i);
    sizes.emplace_back(rasters[i]->image.width() + 2 * pad, rasters[i]->image.height() + 2 * pad);
  }
  std::vector<std::pair<int, int>> pageSizes;
  const auto places = Pack(sizes, std::max(64, options.pageSize), pageSizes);

  Atlas atlas;
  atlas.key = art.ContentHash(options.scale);
  atlas.scale = options.scale;
  for (const auto& [w, h] : pageSizes) atlas.pages.push_back(std::make_shared<Image>(w, h));
  for (std::size_t k = 0; k < kept.size(); ++k) {
    const RasterSprite& raster = *rasters[kept[k]];
    const Placement& place = places[k];
    Image& page = *atlas.pages[static_cast<std::size_t>(place.page)];
    const int x = place.x + pad, y = place.y + pad, w = raster.image.width(), h = raster.image.height();
    for (int row = 0; row < h; ++row) {
      std::memcpy(page.pixels() + static_cast<std::size_t>(y + row) * static_cast<std::size_t>(page.width()) +
                      static_cast<std::size_t>(x),
                  raster.image.pixels() + static_cast<std::size_t>(row) * static_cast<std::size_t>(w),
                  static_cast<std::size_t>(w) * sizeof(std::uint32_t));
    }
    atlas.entries.push_back({recipes[kept[k]].name, place.page, x, y, w, h, raster.pivot.first, raster.pivot.second});
  }
  for (auto& page : atlas.pages) page->MarkChanged();
  return atlas;
}

}  // namespace sprigel::engine
