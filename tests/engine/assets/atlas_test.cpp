#include "engine/assets/atlas_builder.hpp"
#include "engine/assets/atlas_cache.hpp"
#include "engine/assets/sprite_library.hpp"
#include "engine/assets/svg_rasterizer.hpp"
#include "engine/core/engine_context.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <unistd.h>

namespace sprigel::engine {
namespace {

const std::filesystem::path kArt = std::filesystem::path(SPRIGEL_SOURCE_DIR) / "assets" / "art";

// Clears whatever an earlier run left under the name but does not create the folder, so a caller
// may also use the path for a plain file.
std::filesystem::path FreshFolder(const std::string& name) {
  auto folder = std::filesystem::temp_directory_path() /
                fmt::format("sprigel-{}-{}", name, ::getpid());  // apart from other runs at the same time
  std::filesystem::remove_all(folder);
  return folder;
}

// Checks each entry against its page's borders and each pair on one page once, by starting j after
// i. Entries on different pages may share coordinates.
void ExpectNoOverlaps(const Atlas& atlas, int padding) {
  for (std::size_t i = 0; i < atlas.entries.size(); ++i) {
    const auto& a = atlas.entries[i];
    const auto& page = *atlas.pages[static_cast<std::size_t>(a.page)];
    EXPECT_GE(a.x, padding);
    EXPECT_LE(a.x + a.width + padding, page.width()) << a.name;
    EXPECT_LE(a.y + a.height + padding, page.height()) << a.name;
    for (std::size_t j = i + 1; j < atlas.entries.size(); ++j) {
      const auto& b = atlas.entries[j];
      if (a.page != b.page) continue;
      // Two rectangles are apart when a full padding gap separates them on at least one axis. With
      // padding 2, an entry at x 2 of width 10 lets its right neighbour start at 14 or later.
      const bool apart = a.x + a.width + padding <= b.x || b.x + b.width + padding <= a.x ||
                         a.y + a.height + padding <= b.y || b.y + b.height + padding <= a.y;
      EXPECT_TRUE(apart) << a.name << " overlaps " << b.name;
    }
  }
}

TEST(AtlasBuilderTest, GameArtPacksWithoutOverlapsOnSmallPages) {
  const ArtSet art = ArtSet::LoadFolder(kArt);
  ASSERT_GT(art.size(), 100u);
  AtlasBuilder::Options options;
  options.pageSize = 512;  // several pages, and the ground strip on a page of its own
  options.threads = 3;
  const Atlas atlas = AtlasBuilder::Build(art, options);
  EXPECT_EQ(atlas.entries.size(), art.size());  // every placeholder drawing and composite is readable
  EXPECT_GT(atlas.pages.size(), 1u);
  ExpectNoOverlaps(atlas, options.padding);

  // Each sprite's pixels on its page are those of the sprite drawn alone.
  SvgRasterizer rasterizer(art.drawings());
  for (const char* name : {"cara_2_3_happy", "cuerpo_gato", "suelo_verano"}) {
    const auto it = std::find_if(atlas.entries.begin(), atlas.entries.end(),
                                 [&](const auto& e) { return e.name == name; });
    ASSERT_NE(it, atlas.entries.end()) << name;
    // The recipe list is kept in a local because the iterator found in it is used for the drawing
    // below.
    const auto recipes = art.Recipes();
    const auto recipe =
        std::find_if(recipes.begin(), recipes.end(), [&](const auto& r) { return r.name == name; });
    const auto alone = rasterizer.Rasterize(*recipe, 1.0);
    ASSERT_TRUE(alone);
    const Image& page = *atlas.pages[static_cast<std::size_t>(it->page)];
    // Every seventh pixel in both directions is compared, which keeps the check quick while still
    // catching a shifted, swapped or scaled sprite.
    for (int y = 0; y < it->height; y += 7) {
      for (int x = 0; x < it->width; x += 7) {
        ASSERT_EQ(page.At(it->x + x, it->y + y), alone->image.At(x, y)) << name << " at " << x << "," << y;
      }
    }
  }
}

// The main menu draws only its own art: its pages must hold nothing else, or the menu would make a
// texture of a whole page of scenery.
TEST(AtlasBuilderTest, PageGroupsGetSmallPagesOfTheirOwn) {
  const ArtSet art = ArtSet::LoadFolder(kArt);
  ASSERT_FALSE(art.pageGroups().empty());
  const Atlas atlas = AtlasBuilder::Build(art, {});
  ExpectNoOverlaps(atlas, 1);
  std::map<int, std::size_t> groupOfPage;
  for (const auto& entry : atlas.entries) {
    const std::size_t group = art.PageGroupOf(entry.name);
    const auto [it, added] = groupOfPage.try_emplace(entry.page, group);
    EXPECT_EQ(it->second, group) << entry.name << " shares page " << entry.page << " with another group";
  }
  std::uint64_t menuPixels = 0, allPixels = 0;
  for (const auto& [page, group] : groupOfPage) {
    const Image& image = *atlas.pages[static_cast<std::size_t>(page)];
    const auto pixels =
        static_cast<std::uint64_t>(image.width()) * static_cast<std::uint64_t>(image.height());
    allPixels += pixels;
    if (group == art.PageGroupOf("menu_logo")) menuPixels += pixels;
  }
  EXPECT_GT(menuPixels, 0u);
  EXPECT_LT(menuPixels * 10, allPixels);  // a tenth of the art at most, tightly packed
}

TEST(AtlasBuilderTest, TightPackingPicksANarrowerPageWhenItSavesPixels) {
  // Ten squares and a long strip: 4096 wide they make one shelf of 2500×100; 2048 wide, two shelves of
  // 1500×120 on one page, which is fewer pixels; 1024 wide the strip would need a page of its own.
  std::vector<std::pair<int, int>> sizes(10, {100, 100});
  sizes.emplace_back(1500, 20);
  std::vector<std::pair<int, int>> wide, tight;
  AtlasBuilder::Pack(sizes, 4096, wide);
  const auto places = AtlasBuilder::PackTight(sizes, 4096, tight);
  ASSERT_EQ(wide.size(), 1u);
  ASSERT_EQ(tight.size(), 1u);
  EXPECT_LT(static_cast<long>(tight[0].first) * tight[0].second,
            static_cast<long>(wide[0].first) * wide[0].second);
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    EXPECT_LE(places[i].x + sizes[i].first, tight[0].first);
    EXPECT_LE(places[i].y + sizes[i].second, tight[0].second);
  }
}

TEST(AtlasCacheTest, HitGivesIdenticalPixelsAndDamageIsRebuilt) {
  const auto folder = FreshFolder("atlas-cache");
  SpriteLibrary::Options options{kArt, folder, 1.0, 3, 1024};
  auto cold = SpriteLibrary::Load(options);
  EXPECT_FALSE(cold->loadedFromCache());
  auto warm = SpriteLibrary::Load(options);
  ASSERT_TRUE(warm->loadedFromCache());
  ASSERT_EQ(warm->atlas().pages.size(), cold->atlas().pages.size());
  AtlasBuilder::Options build;
  build.threads = 3;
  build.pageSize = 1024;
  const Atlas fresh = AtlasBuilder::Build(ArtSet::LoadFolder(kArt), build);
  ASSERT_EQ(fresh.pages.size(), cold->atlas().pages.size());
  for (std::size_t p = 0; p < fresh.pages.size(); ++p) {
    const Image& a = *fresh.pages[p];
    const Image& b = *warm->atlas().pages[p];
    // Once stored, a rasterised page lives packed too.
    EXPECT_FALSE(cold->atlas().pages[p]->resident());
    ASSERT_EQ(a.width(), b.width());
    ASSERT_EQ(a.height(), b.height());
    // A page read from the cache stays packed until it is drawn, and unpacks to tell its opaque texels.
    EXPECT_FALSE(b.resident());
    int mismatched = 0;
    for (int y = 0; y < a.height(); ++y) {
      for (int x = 0; x < a.width(); ++x) mismatched += a.OpaqueAt(x, y) != b.OpaqueAt(x, y) ? 1 : 0;
    }
    EXPECT_EQ(mismatched, 0);
    ASSERT_TRUE(b.EnsurePixels());
    EXPECT_TRUE(std::equal(a.pixels(), a.pixels() + a.width() * a.height(), b.pixels()));
  }
  EXPECT_EQ(warm->names(), cold->names());
  EXPECT_EQ(warm->GetSprite("gorro40")->rect, cold->GetSprite("gorro40")->rect);

  // A flipped byte in the pixels, a cut-short file, an empty file and a flipped byte in the header (a page
  // size, so the file no longer matches what it claims to hold) are each rebuilt.
  const auto path = AtlasCache(folder).PathFor(cold->atlas().key);
  const auto size = std::filesystem::file_size(path);
  for (int damage = 0; damage < 4; ++damage) {
    if (damage == 0 || damage == 3) {
      std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
      file.seekp(static_cast<std::streamoff>(damage == 0 ? size / 2 : 8 + 4 + 8 + 8 + 4 + 1));
      file.put('\x5A');
    } else {
      std::filesystem::resize_file(path, damage == 1 ? size / 3 : 0);
    }
    EXPECT_FALSE(AtlasCache(folder).Load(cold->atlas().key)) << damage;
    auto rebuilt = SpriteLibrary::Load(options);
    EXPECT_FALSE(rebuilt->loadedFromCache()) << damage;
    EXPECT_EQ(rebuilt->size(), cold->size());
    EXPECT_TRUE(SpriteLibrary::Load(options)->loadedFromCache()) << damage;
  }

  // Another scale is another entry.
  options.scale = 2.0;
  EXPECT_FALSE(SpriteLibrary::Load(options)->loadedFromCache());
  std::filesystem::remove_all(folder);
}

TEST(AtlasCacheTest, UnwritableCacheStillGivesTheArt) {
  // The cache "folder" is a file: nothing can be stored, the art is rasterised every time.
  const auto file = FreshFolder("atlas-not-a-folder");
  std::ofstream(file) << "not a folder";
  SpriteLibrary::Options options;
  options.artFolder = kArt;
  options.cacheFolder = file;
  // A second run is needed: had the first managed to store anything, it would show up here as a
  // cache hit.
  for (int run = 0; run < 2; ++run) {
    auto library = SpriteLibrary::Load(options);
    EXPECT_FALSE(library->loadedFromCache());
    EXPECT_FALSE(library->IsPlaceholder(*library->GetSprite("nabo_cuerpo")));
  }
  std::filesystem::remove(file);
}

TEST(AtlasCacheTest, EntryOfOtherContentIsAMiss) {
  const auto folder = FreshFolder("atlas-stale");
  ArtSet art;
  art.AddDrawing(
      "dot",
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4"/></svg>)");
  const Atlas atlas = AtlasBuilder::Build(art, {});
  AtlasCache cache(folder);
  ASSERT_TRUE(cache.Store(atlas));
  // A file renamed to another key's name is refused: the key inside does not match.
  std::filesystem::copy_file(cache.PathFor(atlas.key), cache.PathFor(atlas.key + 1));
  // The copy is intact apart from its name, so only the key comparison can refuse it. The load
  // after it shows that the original entry still works.
  EXPECT_FALSE(cache.Load(atlas.key + 1));
  EXPECT_TRUE(cache.Load(atlas.key));
  std::filesystem::remove_all(folder);
}

TEST(SpriteLibraryTest, SpritesByNameAndPlaceholderForMissing) {
  SpriteLibrary::Options options;
  options.artFolder = kArt;
  options.scale = 2.0;
  auto library = SpriteLibrary::Load(options);
  for (const char* name :
       {"cara_2_1_happy", "cuerpo_3_2", "gorro40", "cuerpo_gato", "pelo_cabeza9", "nube_1"}) {
    auto sprite = library->GetSprite(name);
    EXPECT_EQ(sprite->name, name);
    EXPECT_FALSE(library->IsPlaceholder(*sprite)) << name;
  }
  auto body = library->GetSprite("nabo_cuerpo");
  // The value grows with the scale, 100 * 2 = 200, so the body's 1.4 units cover about 280 pixels
  // here and would cover 140 at scale 1.
  EXPECT_FLOAT_EQ(body->pixelsPerUnit, 200.0f);  // the same size in world units at any scale
  EXPECT_NEAR(body->size().x, 1.4f, 1e-4f);
  EXPECT_NEAR(body->pivot.y, 0.08f, 1e-6f);

  auto missing = library->GetSprite("gorro99");
  EXPECT_EQ(missing->name, "gorro99");
  EXPECT_TRUE(library->IsPlaceholder(*missing));
  EXPECT_EQ(library->GetSprite("gorro99"), missing);  // one sprite (and one log line) per missing name
  EXPECT_FALSE(library->Has("gorro99"));
  // A placeholder must be opaque right into its corner, so that missing art shows up on screen
  // instead of vanishing.
  const Color corner = missing->page->GetPixel(0, 0);
  EXPECT_FLOAT_EQ(corner.a, 1.0f);  // visible
}

// The scale is the smaller of width / 1920 and height / 1080, brought to a quarter step. For
// 1280x1024 these are 0.667 and 0.948, so 0.667 counts and becomes 0.75; 2560x1080 stays at 1
// because its height limits it. A window with no width gives 1 instead of 0.
TEST(SpriteLibraryTest, PixelScaleFollowsTheLetterboxedWindow) {
  struct Case {
    int width, height;
    double scale;
  };
  const Case cases[] = {{1920, 1080, 1.0},  {3840, 2160, 2.0}, {1366, 768, 0.75}, {2560, 1080, 1.0},
                        {1280, 1024, 0.75}, {2880, 1800, 1.5}, {320, 200, 0.25},  {0, 600, 1.0}};
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(SpriteLibrary::PixelScaleFor(c.width, c.height), c.scale) << c.width << "x" << c.height;
  }
}

// Install registers the library as an engine service and also makes it answer sprite loads through
// the engine's resources. Loading one name twice gives the same object.
TEST(SpriteLibraryTest, EngineResourcesAnswerSpritesByName) {
  EngineContext engine;
  SpriteLibrary::Options options;
  options.artFolder = kArt;
  SpriteLibrary& library = SpriteLibrary::Install(engine, options);
  EXPECT_EQ(engine.service<SpriteLibrary>(), &library);
  auto hat = engine.resources().Load<Sprite>("gorro40");
  ASSERT_TRUE(hat);
  EXPECT_FALSE(library.IsPlaceholder(*hat));
  EXPECT_EQ(engine.resources().Load<Sprite>("gorro40"), hat);
  auto missing = engine.resources().Load<Sprite>("no_such_drawing");
  ASSERT_TRUE(missing);  // never a null sprite: a visible placeholder
  EXPECT_TRUE(library.IsPlaceholder(*missing));
}

}  // namespace
}  // namespace sprigel::engine
