/*
 * Turns an art set's sprites into one atlas in two phases run by the same threads. Each thread
 * measures its share of the sprites, all meet at a barrier whose completion step packs the
 * measured sizes and makes the pages, and each thread then draws its share straight into them. The
 * measures, places and drawn flags are plain vectors indexed by recipe and need no lock: a thread
 * touches only its own slots, and the barrier keeps packing apart from both phases. Packing fills
 * shelves at several page widths and keeps the smallest result.
 */
#include "atlas_builder.hpp"

#include "engine/assets/svg_rasterizer.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <barrier>
#include <cstring>
#include <exception>
#include <numeric>
#include <thread>

namespace sprigel::engine {

std::vector<AtlasBuilder::Placement> AtlasBuilder::Pack(const std::vector<std::pair<int, int>>& sizes,
                                                        int pageSize,
                                                        std::vector<std::pair<int, int>>& pageSizes) {
  return Pack(sizes, pageSize, pageSize, pageSizes);
}

std::vector<AtlasBuilder::Placement> AtlasBuilder::PackTight(const std::vector<std::pair<int, int>>& sizes,
                                                             int pageSize,
                                                             std::vector<std::pair<int, int>>& pageSizes) {
  auto pixels = [](const std::vector<std::pair<int, int>>& pages) {
    std::uint64_t total = 0;
    for (const auto& [w, h] : pages) total += static_cast<std::uint64_t>(w) * static_cast<std::uint64_t>(h);
    return total;
  };
  std::vector<Placement> best = Pack(sizes, pageSize, pageSize, pageSizes);
  // The width is halved while it is at least 64 and at least an eighth of pageSize: 4096 tries
  // 2048, 1024 and 512, while 256 tries only 128 and 64. The height limit stays at pageSize.
  for (int width = pageSize / 2; width >= std::max(64, pageSize / 8); width /= 2) {
    std::vector<std::pair<int, int>> pages;
    auto places = Pack(sizes, width, pageSize, pages);
    // Fewer pages win first, then fewer pixels, and a tie keeps the wider page. For one 100x400
    // and five 100x50, widths from 4096 to 1024 all trim to 600x400 (240000 pixels), while 512
    // wraps the last one onto a second shelf and gives 500x450 (225000), so 512 is kept.
    if (pages.size() < pageSizes.size() ||
        (pages.size() == pageSizes.size() && pixels(pages) < pixels(pageSizes))) {
      best = std::move(places);
      pageSizes = std::move(pages);
    }
  }
  return best;
}

// Fills a shelf from left to right and opens the next one below when a rectangle does not fit. On
// a 100x100 page, 60x40, 50x30 and 30x30 land at (0,0), (0,40) and (50,40), and the page is
// trimmed to 80x70. Places are stored under the input index, not the sorted one.
std::vector<AtlasBuilder::Placement> AtlasBuilder::Pack(const std::vector<std::pair<int, int>>& sizes,
                                                        int pageWidth, int pageHeight,
                                                        std::vector<std::pair<int, int>>& pageSizes) {
  std::vector<Placement> places(sizes.size());
  std::vector<std::size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), 0);
  // Tallest first, so that shelves waste little height.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return sizes[a].second != sizes[b].second ? sizes[a].second > sizes[b].second
                                              : sizes[a].first > sizes[b].first;
  });
  pageSizes.clear();
  int page = -1, shelfX = 0, shelfY = 0, shelfHeight = 0;
  for (std::size_t index : order) {
    const auto [w, h] = sizes[index];
    if (w > pageWidth || h > pageHeight) {  // oversized: a page of its own
      // `page` and the shelf stay as they were, so later rectangles go on filling the open page.
      places[index] = {static_cast<int>(pageSizes.size()), 0, 0};
      pageSizes.emplace_back(w, h);
      continue;
    }
    if (page >= 0 && shelfX + w > pageWidth) {  // next shelf
      shelfY += shelfHeight;
      shelfX = 0;
      shelfHeight = 0;
    }
    // A rectangle that gets here fits an empty page, so one new page is enough. Its size starts at
    // 0x0 and grows below with what is placed.
    if (page < 0 || shelfY + h > pageHeight) {  // next page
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
  const std::size_t count = recipes.size();
  // hardware_concurrency may give 0 when the number is not known.
  const unsigned hardware = std::max(1u, std::thread::hardware_concurrency());
  const std::size_t wanted = options.threads > 0 ? static_cast<std::size_t>(options.threads) : hardware;
  // Each thread parses every drawing its sprites use, so a thread is worth it only for a few sprites.
  const std::size_t threads = std::clamp<std::size_t>(count / 8, 1, wanted);
  const int pad = std::max(0, options.padding);

  Atlas atlas;
  atlas.key = art.ContentHash(options.scale);
  atlas.scale = options.scale;
  std::vector<std::optional<SvgRasterizer::Measure>> measures(count);
  std::vector<Placement> places(count);
  // Chars, not vector<bool>: its packed bits would make threads that set neighbouring flags race.
  std::vector<char> drawn(count, 0);
  bool packed = false;
  auto cancelled = [&options] { return options.cancel && options.cancel->load(std::memory_order_relaxed); };

  // Between measuring and drawing: place every sprite and make the pages they are drawn straight into,
  // each page group on pages of its own.
  auto pack = [&]() noexcept {
    // The completion step of a std::barrier must not throw, so a failure is caught here and leaves
    // `packed` false, which sends every thread home before it draws.
    try {
      // The last round, one past the final group, takes the sprites that match no group. A group
      // without measured sprites adds no page.
      for (std::size_t group = 0; group <= art.pageGroups().size(); ++group) {
        std::vector<std::size_t> kept;
        std::vector<std::pair<int, int>> sizes;
        for (std::size_t i = 0; i < count; ++i) {
          if (!measures[i] || art.PageGroupOf(recipes[i].name) != group) continue;
          kept.push_back(i);
          // With a padding of 1, a 30x20 sprite takes a 32x22 rectangle; placed at (32,0), it is
          // drawn at (33,1).
          sizes.emplace_back(measures[i]->width + 2 * pad, measures[i]->height + 2 * pad);
        }
        std::vector<std::pair<int, int>> pageSizes;
        const auto placed = PackTight(sizes, std::max(64, options.pageSize), pageSizes);
        const int first = static_cast<int>(atlas.pages.size());
        for (std::size_t k = 0; k < kept.size(); ++k) {
          places[kept[k]] = placed[k];
          // PackTight counts pages from 0 for each group: if earlier groups made 2 pages, this
          // group's page 0 becomes page 2.
          places[kept[k]].page += first;
        }
        for (const auto& [w, h] : pageSizes) atlas.pages.push_back(std::make_shared<Image>(w, h));
      }
      packed = true;
    } catch (const std::exception& e) {
      spdlog::error("[AtlasBuilder] Cannot make the atlas pages: {}", e.what());
    }
  };
  std::barrier sync(static_cast<std::ptrdiff_t>(threads), pack);

  // A contiguous share per thread: sprites next to each other in name order share their drawings. The
  // thread that measured a sprite draws it, so every librsvg handle stays on the thread that made it.
  auto work = [&](std::size_t t) {
    SvgRasterizer rasterizer(art.drawings());
    // Each share ends where the next begins, so no sprite is missed or drawn twice: 21 sprites on
    // 2 threads give 0 to 9 and 10 to 20.
    const std::size_t begin = count * t / threads, end = count * (t + 1) / threads;
    for (std::size_t i = begin; i < end && !cancelled(); ++i) {
      std::string error;
      measures[i] = rasterizer.MeasureSprite(recipes[i], options.scale, &error);
      if (!measures[i]) spdlog::error("[AtlasBuilder] Sprite {} left out: {}", recipes[i].name, error);
    }
    // A cancelled thread must arrive too, or the others would wait here for ever.
    sync.arrive_and_wait();
    if (!packed) return;
    for (std::size_t i = begin; i < end && !cancelled(); ++i) {
      if (!measures[i]) continue;
      Image& page = *atlas.pages[static_cast<std::size_t>(places[i].page)];
      // The packed rectangles do not overlap, so several threads can draw on one page at once.
      std::uint32_t* origin = page.pixels() + static_cast<std::size_t>(places[i].y + pad) * page.width() +
                              static_cast<std::size_t>(places[i].x + pad);
      std::string error;
      if (rasterizer.RasterizeInto(recipes[i], options.scale, origin, *measures[i], page.stride(), &error)) {
        drawn[i] = 1;
        continue;
      }
      spdlog::error("[AtlasBuilder] Sprite {} left out: {}", recipes[i].name, error);
      // Wipes whatever a failed drawing left behind. The rectangle stays reserved on the page, but
      // no entry points to it.
      for (int row = 0; row < measures[i]->height; ++row) {
        std::memset(origin + static_cast<std::size_t>(row) * page.width(), 0,
                    static_cast<std::size_t>(measures[i]->width) * sizeof(std::uint32_t));
      }
    }
  };
  {
    // The pool's jthreads join at the end of this block, so the code after it sees finished
    // results. The calling thread takes share 0 itself.
    std::vector<std::jthread> pool;
    for (std::size_t t = 1; t < threads; ++t) pool.emplace_back(work, t);
    work(0);
  }
  // Sprites skipped by a cancel leave no error behind, so the whole atlas is dropped rather than
  // returned with gaps.
  if (cancelled()) return Atlas{};

  // Walking the recipes in order keeps the entries in name order, whichever thread drew them. The
  // rectangles stored leave the padding out.
  for (std::size_t i = 0; i < count; ++i) {
    if (!drawn[i]) continue;
    const auto& m = *measures[i];
    atlas.entries.push_back({recipes[i].name, places[i].page, places[i].x + pad, places[i].y + pad, m.width,
                             m.height, m.pivot.first, m.pivot.second});
  }
  for (auto& page : atlas.pages) page->MarkChanged();
  return atlas;
}

}  // namespace sprigel::engine
