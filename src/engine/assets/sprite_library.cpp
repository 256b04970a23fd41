/*
 * Turns a folder of art into named sprites that keep their identity when the atlas under them
 * changes. BuildAtlas hashes the art with the scale, asks the disk cache for that key and
 * rasterises on a miss. The constructor and Adopt both put an atlas in place, make a placeholder
 * page to its scale and run UpdateSprites, which rewrites the Sprite objects already handed out.
 * GetSprite looks in sprites_ first and then in missing_; a name moves from the second to the
 * first once an atlas brings its drawing.
 */
#include "sprite_library.hpp"

#include "engine/assets/art_set.hpp"
#include "engine/assets/atlas_builder.hpp"
#include "engine/assets/atlas_cache.hpp"
#include "engine/core/engine_context.hpp"

#include <spdlog/spdlog.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <utility>

namespace sprigel::engine {

namespace {

// The checker follows the art's scale, so it covers the same world size at any of them: at scale 1
// it is 64 pixels a side with cells of 8, at 0.25 it is 16 with cells of 2. Below 8 pixels the
// side stops shrinking, which keeps the cell at one pixel or more.
std::shared_ptr<const Image> MakePlaceholder(double scale) {
  const int side = std::max(8, static_cast<int>(std::lround(64 * scale)));
  const int cell = std::max(1, side / 8);
  auto image = std::make_shared<Image>(side, side);
  const std::uint32_t magenta = Image::Pack(Color::FromRgb(0xFF00FF));
  const std::uint32_t dark = Image::Pack(Color::FromRgb(0x202020));
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) image->Set(x, y, ((x / cell + y / cell) % 2 == 0) ? magenta : dark);
  }
  image->MarkChanged();
  return image;
}

// The rasterisers' threads leave what they freed (drawings, their pages) in heaps of their own, kept
// for reuse that never comes: hand it back to the system.
void ReturnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace

double SpriteLibrary::PixelScaleFor(int pixelWidth, int pixelHeight) {
  if (pixelWidth <= 0 || pixelHeight <= 0) return 1.0;
  const double fit = std::min(pixelWidth / 1920.0, pixelHeight / 1080.0);
  // For 1280×720 the fit is 0.667, or 2.67 quarters, which rounds up to 3 and gives 0.75. The
  // small subtraction keeps float noise from lifting an exact fit, such as 1.0 for 1920×1080, to
  // the next quarter.
  return std::clamp(std::ceil(fit * 4.0 - 1e-9) / 4.0, 0.25, 8.0);
}

SpriteLibrary::Built SpriteLibrary::BuildAtlas(const Options& options) {
  const ArtSet art = ArtSet::LoadFolder(options.artFolder);
  const std::uint64_t key = art.ContentHash(options.scale);
  if (!options.cacheFolder.empty()) {
    AtlasCache cache(options.cacheFolder);
    if (auto atlas = cache.Load(key)) return {std::move(*atlas), true};
  }
  AtlasBuilder::Options build;
  build.scale = options.scale;
  build.threads = options.threads;
  build.pageSize = options.pageSize;
  build.cancel = options.cancel;
  Atlas atlas = AtlasBuilder::Build(art, build);
  if (options.cancel && options.cancel->load()) return {};
  std::string sizes;
  for (const auto& page : atlas.pages)
    sizes +=
        (sizes.empty() ? "" : ", ") + std::to_string(page->width()) + "x" + std::to_string(page->height());
  spdlog::info("[SpriteLibrary] Rasterised {} sprites onto {} pages ({}) at scale {}", atlas.entries.size(),
               atlas.pages.size(), sizes, options.scale);
  // If storing or reading back fails, the atlas just built is used as it is.
  if (!options.cacheFolder.empty() && AtlasCache(options.cacheFolder).Store(atlas)) {
    // Read back, so that the pages live packed as they do on any later start.
    if (auto stored = AtlasCache(options.cacheFolder).Load(key)) atlas = std::move(*stored);
  }
  // Done after the read-back has replaced the rasterised pages, so that their memory can go back
  // too.
  ReturnFreedMemory();
  return {std::move(atlas), false};
}

std::unique_ptr<SpriteLibrary> SpriteLibrary::Load(const Options& options) {
  Built built = BuildAtlas(options);
  return std::make_unique<SpriteLibrary>(std::move(built.atlas), built.fromCache);
}

SpriteLibrary& SpriteLibrary::Install(EngineContext& engine, const Options& options) {
  SpriteLibrary& library = engine.SetService(Load(options));
  // The loader holds a plain reference, so it must not be called once the engine has let go of
  // this service.
  engine.resources().SetLoader<Sprite>([&library](std::string_view name) { return library.GetSprite(name); });
  return library;
}

// atlas_ is declared before placeholderPage_ and so is initialised first; its scale is already the
// new one when the placeholder is made.
SpriteLibrary::SpriteLibrary(Atlas atlas, bool fromCache)
    : atlas_(std::move(atlas)), fromCache_(fromCache), placeholderPage_(MakePlaceholder(atlas_.scale)) {
  UpdateSprites();
}

Atlas SpriteLibrary::Adopt(Atlas atlas, bool fromCache) {
  Atlas previous = std::exchange(atlas_, std::move(atlas));
  fromCache_ = fromCache;
  // Must come before UpdateSprites, which gives this page to the missing sprites; IsPlaceholder
  // compares against it.
  placeholderPage_ = MakePlaceholder(atlas_.scale);
  UpdateSprites();
  return previous;
}

void SpriteLibrary::UpdateSprites() {
  // World size is pixels divided by this: 200 pixels at scale 1 and 300 at scale 1.5 are both 2
  // units.
  const float pixelsPerUnit = static_cast<float>(100.0 * atlas_.scale);
  for (const auto& entry : atlas_.entries) {
    std::shared_ptr<Sprite>& sprite = sprites_[entry.name];
    if (!sprite) {
      sprite = std::make_shared<Sprite>();
      sprite->name = entry.name;
    }
    sprite->page = atlas_.pages[static_cast<std::size_t>(entry.page)];
    sprite->rect = {static_cast<float>(entry.x), static_cast<float>(entry.y), static_cast<float>(entry.width),
                    static_cast<float>(entry.height)};
    sprite->pivot = {entry.pivotX, entry.pivotY};
    sprite->pixelsPerUnit = pixelsPerUnit;
    // A name asked for before its drawing existed now shows the drawing, through the same object.
    if (auto it = missing_.find(entry.name); it != missing_.end()) {
      *it->second = *sprite;
      // The object callers already hold takes the place of the fresh one, and is owned here before
      // its entry in missing_ goes.
      sprite = it->second;
      missing_.erase(it);
    }
  }
  const float side = static_cast<float>(placeholderPage_->width());
  for (auto& [name, sprite] : missing_) {
    sprite->page = placeholderPage_;
    sprite->rect = {0.0f, 0.0f, side, side};
    sprite->pixelsPerUnit = pixelsPerUnit;
  }
}

std::shared_ptr<Sprite> SpriteLibrary::GetSprite(std::string_view name) {
  if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
  if (auto it = missing_.find(name); it != missing_.end()) return it->second;
  spdlog::warn("[SpriteLibrary] No sprite named \"{}\"; showing a placeholder", name);
  auto sprite =
      Sprite::FromImage(std::string(name), placeholderPage_, static_cast<float>(100.0 * atlas_.scale));
  // Remembering the placeholder gives later calls the same object without a second warning, and
  // lets UpdateSprites find it.
  missing_.emplace(std::string(name), sprite);
  return sprite;
}

std::vector<std::string> SpriteLibrary::names() const {
  std::vector<std::string> out;
  out.reserve(sprites_.size());
  for (const auto& [name, sprite] : sprites_) out.push_back(name);
  return out;
}

}  // namespace sprigel::engine
