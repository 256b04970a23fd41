// The art following the screen's pixel scale: sprites handed out before a new scale are updated in
// place, a storm of sizes ends in one rasterisation, steps inside one quarter do nothing, and art that
// cannot be rasterised any more leaves the old art on screen.

#include "engine/assets/art_rescaler.hpp"

#include "engine/assets/art_set.hpp"
#include "engine/assets/atlas_cache.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/engine_loop.hpp"
#include "engine/platform/headless/headless_platform.hpp"
#include "engine/render/renderer.hpp"
#include "port/log_capture.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

namespace sprigel::engine {
namespace {

namespace fs = std::filesystem;

// A folder of two tiny drawings, removed afterwards.
class ArtFolder {
 public:
  explicit ArtFolder(const std::string& name)
      : path_(fs::temp_directory_path() / fmt::format("sprigel-rescale-{}-{}", name, ::getpid())) {
    fs::remove_all(path_);
    fs::create_directories(path_);
    std::ofstream(path_ / "box.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"
        data-pivot="0.5 0"><rect width="40" height="20" fill="#FF0000"/></svg>)";
    std::ofstream(path_ / "dot.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">
        <circle cx="5" cy="5" r="5" fill="#0000FF"/></svg>)";
  }
  ~ArtFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  ArtFolder(const ArtFolder&) = delete;
  ArtFolder& operator=(const ArtFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

SpriteLibrary::Options At(const fs::path& folder, double scale) {
  SpriteLibrary::Options options;
  options.artFolder = folder;
  options.scale = scale;
  options.threads = 1;
  return options;
}

// Updates until the rescaler has nothing under way, waiting for its worker in between.
void Settle(ArtRescaler& rescaler, IntSize pixels, double now) {
  rescaler.Update(pixels, now);
  rescaler.Wait();
  rescaler.Update(pixels, now);
}

TEST(ArtRescaler, SpritesHandedOutBeforeANewScaleAreUpdatedInPlace) {
  for (const bool background : {true, false}) {
    SCOPED_TRACE(background ? "worker" : "in place");
    ArtFolder art("in-place");
    auto library = SpriteLibrary::Load(At(art.path(), 1.0));
    const std::shared_ptr<Sprite> box = library->GetSprite("box");
    const std::shared_ptr<Sprite> missing = library->GetSprite("nothing");
    const Vec2 boxSize = box->size(), missingSize = missing->size();
    const std::weak_ptr<const Image> oldPage = box->page;
    EXPECT_EQ(box->rect.width, 40.0f);

    ArtRescaler rescaler({0.3, background});
    rescaler.Add(*library, At(art.path(), 1.0));
    rescaler.Update({3840, 2160}, 1.0);  // twice the reference: scale 2
    rescaler.Update({3840, 2160}, 1.2);
    EXPECT_EQ(rescaler.rasterisations(), 0) << "the size has not settled yet";
    Settle(rescaler, {3840, 2160}, 1.31);

    EXPECT_EQ(rescaler.swaps(), 1);
    EXPECT_EQ(rescaler.scale(), 2.0);
    EXPECT_EQ(library->scale(), 2.0);
    EXPECT_EQ(library->GetSprite("box"), box) << "the same object, updated";
    EXPECT_EQ(box->rect.width, 80.0f);
    EXPECT_EQ(box->rect.height, 40.0f);
    EXPECT_EQ(box->pixelsPerUnit, 200.0f);
    EXPECT_EQ(box->pivot.y, 0.0f);
    EXPECT_EQ(box->size().x, boxSize.x);
    EXPECT_EQ(box->size().y, boxSize.y);
    EXPECT_EQ(box->page, library->atlas().pages.at(0));
    rescaler.Wait();  // the old pages are let go of on a worker
    EXPECT_TRUE(oldPage.expired()) << "the old page is let go";
    EXPECT_TRUE(library->IsPlaceholder(*missing));
    EXPECT_EQ(missing->pixelsPerUnit, 200.0f);
    EXPECT_NEAR(missing->size().x, missingSize.x, 0.01f);
  }
}

TEST(ArtRescaler, AStormOfWindowSizesEndsInOneRasterisationAtTheFinalScale) {
  ArtFolder art("storm");
  auto library = SpriteLibrary::Load(At(art.path(), 1.0));
  const std::shared_ptr<Sprite> dot = library->GetSprite("dot");
  ArtRescaler rescaler;
  rescaler.Add(*library, At(art.path(), 1.0));

  EngineContext engine;
  EngineLoop loop(engine);
  HeadlessPlatform platform;  // 1920x1080, 60 frames a second
  engine.SetRenderer(&platform.renderer());
  loop.AddFrameHook([&rescaler](EngineContext& e) {
    rescaler.Update(e.renderer()->outputSize(), e.time().realtimeSinceStartup());
  });
  // A window edge dragged for half a second, a new size every other frame, ending at 2880x1620.
  for (int frame = 2; frame <= 32; frame += 2) {
    platform.ResizeAt(frame, {1920 + 60 * frame, 1080 + 34 * frame});
  }
  platform.ResizeAt(34, {2880, 1620});
  loop.Run(platform, 40);
  EXPECT_EQ(rescaler.rasterisations(), 0);
  EXPECT_EQ(engine.renderer()->outputSize(), (IntSize{2880, 1620}));
  loop.Run(platform, 20);  // past the settling time
  rescaler.Wait();
  loop.Run(platform, 1);

  EXPECT_EQ(rescaler.rasterisations(), 1);
  EXPECT_EQ(rescaler.swaps(), 1);
  EXPECT_EQ(rescaler.scale(), 1.5);
  EXPECT_EQ(dot->rect.width, 15.0f);
  EXPECT_EQ(dot->pixelsPerUnit, 150.0f);
  engine.SetRenderer(nullptr);
}

TEST(ArtRescaler, ARasterisationForAScaleNoLongerWantedIsDropped) {
  ArtFolder art("stale");
  auto library = SpriteLibrary::Load(At(art.path(), 1.0));
  ArtRescaler rescaler;
  rescaler.Add(*library, At(art.path(), 1.0));
  rescaler.Update({3840, 2160}, 0.0);
  rescaler.Update({3840, 2160}, 0.5);  // settled: scale 2 under way
  ASSERT_TRUE(rescaler.busy());
  rescaler.Wait();
  rescaler.Update({2880, 1620}, 0.6);  // the window changed again before the swap
  EXPECT_EQ(rescaler.swaps(), 0);
  EXPECT_EQ(library->scale(), 1.0);
  Settle(rescaler, {2880, 1620}, 1.0);
  EXPECT_EQ(rescaler.rasterisations(), 2);
  EXPECT_EQ(rescaler.swaps(), 1);
  EXPECT_EQ(library->scale(), 1.5);
}

TEST(ArtRescaler, SizesThatKeepTheScaleDoNothing) {
  ArtFolder art("same");
  auto library = SpriteLibrary::Load(At(art.path(), 1.0));
  ArtRescaler rescaler;
  rescaler.Add(*library, At(art.path(), 1.0));
  // All inside the quarter step above 0.75, or a minimised window with no pixels.
  const IntSize sizes[] = {{1920, 1080}, {1800, 1000}, {1700, 1080}, {1920, 960}, {0, 0}, {1445, 2000}};
  double now = 0.0;
  for (const IntSize size : sizes) {
    for (int i = 0; i < 10; ++i, now += 0.1) rescaler.Update(size, now);
  }
  EXPECT_EQ(rescaler.rasterisations(), 0);
  EXPECT_EQ(library->scale(), 1.0);
}

TEST(ArtRescaler, ArtThatCannotBeRasterisedAnyMoreKeepsTheOldArtAndLogs) {
  auto art = std::make_unique<ArtFolder>("failing");
  const fs::path folder = art->path();
  auto library = SpriteLibrary::Load(At(folder, 1.0));
  const std::shared_ptr<Sprite> box = library->GetSprite("box");
  const std::shared_ptr<const Image> page = box->page;
  art.reset();  // the art folder removed while the game runs

  testing::LogCapture log;
  ArtRescaler rescaler;
  rescaler.Add(*library, At(folder, 1.0));
  rescaler.Update({3840, 2160}, 0.0);
  Settle(rescaler, {3840, 2160}, 0.5);
  for (double now = 0.6; now < 2.0; now += 0.1) rescaler.Update({3840, 2160}, now);

  EXPECT_EQ(rescaler.rasterisations(), 1) << "not retried while the scale stays";
  EXPECT_EQ(rescaler.swaps(), 0);
  EXPECT_EQ(rescaler.scale(), 1.0);
  EXPECT_EQ(box->page, page);
  EXPECT_EQ(box->rect.width, 40.0f);
  EXPECT_TRUE(log.Has("[ArtRescaler] The art could not be rasterised at scale 2"));
}

// Quitting while the art is being rasterised for a new scale does not wait for the whole art: the
// rasterisation stops, and nothing of it is cached as if it were the art at that scale.
TEST(ArtRescaler, ARescalerThatGoesAwayStopsItsRasterisationAndCachesNothingOfIt) {
  const fs::path gameArt = fs::path(SPRIGEL_SOURCE_DIR) / "assets" / "art";
  const fs::path cache = fs::temp_directory_path() / fmt::format("sprigel-rescale-quit-{}", ::getpid());
  fs::remove_all(cache);
  SpriteLibrary::Options options = At(gameArt, 1.0);
  options.cacheFolder = cache;
  auto library = SpriteLibrary::Load(options);
  {
    ArtRescaler rescaler;
    rescaler.Add(*library, options);
    rescaler.Update({3840, 2160}, 0.0);
    rescaler.Update({3840, 2160}, 0.5);  // scale 2 under way, one sprite at a time
    ASSERT_TRUE(rescaler.busy());
  }
  const std::uint64_t key = ArtSet::LoadFolder(gameArt).ContentHash(2.0);
  EXPECT_FALSE(AtlasCache(cache).Load(key));

  // Stopped before it starts: an empty atlas, cached nowhere.
  auto stop = std::make_shared<std::atomic<bool>>(true);
  options.scale = 2.0;
  options.cancel = stop;
  EXPECT_TRUE(SpriteLibrary::BuildAtlas(options).atlas.entries.empty());
  EXPECT_FALSE(AtlasCache(cache).Load(key));
  fs::remove_all(cache);
}

}  // namespace
}  // namespace sprigel::engine
