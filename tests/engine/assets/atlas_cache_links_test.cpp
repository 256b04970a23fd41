// The atlas cache's temporary files: never through a link planted in the folder, and those left by a
// write cut short are cleared.

#include "engine/assets/atlas_builder.hpp"
#include "engine/assets/atlas_cache.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unistd.h>

namespace sprigel::engine {
namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(AtlasCacheLinks, APlantedLinkIsNeverWrittenThroughAndOldTemporariesGo) {
  const fs::path folder = fs::temp_directory_path() / fmt::format("sprigel-atlas-links-{}", ::getpid());
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path victim = folder.string() + "-victim";
  std::ofstream(victim) << "keep";
  ArtSet art;
  art.AddDrawing(
      "dot",
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4"/></svg>)");
  const Atlas atlas = AtlasBuilder::Build(art, {});
  AtlasCache cache(folder);
  // The temporary name a write once used, as a link to a file outside.
  fs::path planted = cache.PathFor(atlas.key);
  planted += ".tmp";
  fs::create_symlink(victim, planted);
  // A temporary file of a write killed long ago.
  fs::path stale = cache.PathFor(atlas.key + 1);
  stale += ".a1b2c3.tmp";
  std::ofstream(stale) << "half";
  fs::last_write_time(stale, fs::file_time_type::clock::now() - std::chrono::hours(2));

  ASSERT_TRUE(cache.Store(atlas));
  EXPECT_EQ(Contents(victim), "keep");
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(cache.PathFor(atlas.key))));
  EXPECT_TRUE(cache.Load(atlas.key));
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2)
      << "the entry and the planted link; no temporary of this write is left";
  fs::remove_all(folder);
  fs::remove(victim);
}

}  // namespace
}  // namespace sprigel::engine
