#pragma once

#include "engine/assets/atlas.hpp"
#include "engine/render/sprite.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sprigel::engine {

class EngineContext;

// The game's sprites by name, from the art rasterised into atlases at the window's pixel scale. A name
// with no sprite is logged once and answered with a visible placeholder (a magenta checker).
class SpriteLibrary {
 public:
  struct Options {
    std::filesystem::path artFolder;    // *.svg and composites.json
    std::filesystem::path cacheFolder;  // empty: always rasterise
    double scale = 1.0;                 // window pixels per reference pixel
    int threads = 0;                    // 0: one per hardware thread
    int pageSize = 4096;
  };

  // The art's pixel scale for a drawable area of `pixelWidth` × `pixelHeight` (the renderer's output
  // size): the letterboxed fit of the 1920×1080 reference, rounded up to a quarter so that small changes
  // of window size reuse one cached atlas. 1 when the size is not positive.
  static double PixelScaleFor(int pixelWidth, int pixelHeight);

  // An atlas of the art at `options.scale`: from the cache when it holds it, otherwise rasterised (and
  // cached). Touches nothing but the files, so it may run on any thread.
  struct Built {
    Atlas atlas;
    bool fromCache = false;
  };
  static Built BuildAtlas(const Options& options);
  // From the cache when it holds this art at this scale, otherwise rasterised (and cached).
  static std::unique_ptr<SpriteLibrary> Load(const Options& options);
  // Loads the library, makes it the engine's service and answers Resources::Load<Sprite>(name).
  static SpriteLibrary& Install(EngineContext& engine, const Options& options);

  explicit SpriteLibrary(Atlas atlas, bool fromCache = false);

  // The sprite, or the placeholder (named `name`) when there is none.
  std::shared_ptr<Sprite> GetSprite(std::string_view name);
  bool Has(std::string_view name) const { return sprites_.find(name) != sprites_.end(); }
  std::vector<std::string> names() const;
  std::size_t size() const { return sprites_.size(); }
  bool IsPlaceholder(const Sprite& sprite) const { return sprite.page == placeholderPage_; }

  // Takes the pages of another atlas of the same art (another scale): every sprite handed out so far is
  // updated in place (page, rect, pivot and pixels per unit, so its world size stays), placeholders
  // follow the new scale, and sprites the atlas lacks keep their old look. Main thread only. Returns
  // the atlas given up: letting go of its large pages takes milliseconds, which the caller may spend
  // on another thread.
  Atlas Adopt(Atlas atlas, bool fromCache = false);

  const Atlas& atlas() const { return atlas_; }
  double scale() const { return atlas_.scale; }
  bool loadedFromCache() const { return fromCache_; }

 private:
  Atlas atlas_;
  bool fromCache_;
  std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites_;
  void UpdateSprites();

  std::map<std::string, std::shared_ptr<Sprite>, std::less<>> missing_;
  std::shared_ptr<const Image> placeholderPage_;
};

}  // namespace sprigel::engine
