// Atlas build times: cold (rasterised, no cache) and warm (read from the cache), for the game's art and
// for a stand-in of the finished art's size (~300 drawings); and warm start to the first sprite lookup.
#include "engine/assets/art_set.hpp"
#include "engine/assets/atlas_builder.hpp"
#include "engine/assets/atlas_cache.hpp"
#include "engine/assets/sprite_library.hpp"

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace sprigel::engine {
namespace {

namespace fs = std::filesystem;

fs::path GameArt() {
  if (const char* art = std::getenv("SPRIGEL_ART")) return art;
  return fs::path(__FILE__).parent_path().parent_path().parent_path() / "assets" / "art";
}

fs::path Scratch(const std::string& name) {
  return fs::temp_directory_path() / ("sprigel-atlas-bench-" + std::to_string(::getpid()) + "-" + name);
}

// The game's drawings written `copies` times under new names (each copy's content differs by a comment),
// with the game's composites: a folder of about 300 drawings when copies is 9.
const fs::path& StandInArt(int copies) {
  static const fs::path folder = [copies] {
    const fs::path out = Scratch("art");
    fs::remove_all(out);
    fs::create_directories(out);
    for (const auto& entry : fs::directory_iterator(GameArt())) {
      if (entry.path().extension() != ".svg") {
        fs::copy_file(entry.path(), out / entry.path().filename());
        continue;
      }
      std::string source(static_cast<std::size_t>(fs::file_size(entry.path())), '\0');
      std::ifstream(entry.path(), std::ios::binary)
          .read(source.data(), static_cast<std::streamsize>(source.size()));
      for (int c = 0; c < copies; ++c) {
        const std::string stem = entry.path().stem().string();
        std::ofstream(out / (c == 0 ? stem + ".svg" : stem + "_v" + std::to_string(c) + ".svg"))
            << source << "<!-- " << c << " -->\n";
      }
    }
    return out;
  }();
  static const struct Remover {
    fs::path path;
    ~Remover() {
      std::error_code ec;
      fs::remove_all(path, ec);
    }
  } remover{folder};
  return folder;
}

fs::path ArtFor(int set) {
  return set == 0 ? GameArt() : StandInArt(9);
}

void Quiet() {
  spdlog::set_level(spdlog::level::warn);
}

// Arguments: art set (0 the game's, 1 the stand-in), scale ×100, threads (0 all).
void BM_AtlasCold(benchmark::State& state) {
  Quiet();
  const ArtSet art = ArtSet::LoadFolder(ArtFor(static_cast<int>(state.range(0))));
  AtlasBuilder::Options options;
  options.scale = static_cast<double>(state.range(1)) / 100.0;
  options.threads = static_cast<int>(state.range(2));
  const fs::path cache = Scratch("cold");
  std::size_t sprites = 0, pages = 0;
  for (auto _ : state) {
    Atlas atlas = AtlasBuilder::Build(art, options);
    AtlasCache(cache).Store(atlas);
    sprites = atlas.entries.size();
    pages = atlas.pages.size();
    benchmark::DoNotOptimize(atlas);
  }
  fs::remove_all(cache);
  state.counters["drawings"] = static_cast<double>(art.drawings().size());
  state.counters["sprites"] = static_cast<double>(sprites);
  state.counters["pages"] = static_cast<double>(pages);
}

// Warm start: read the art folder, hash it, load the cached atlas, make the sprites, look one up.
void BM_WarmStartToFirstSprite(benchmark::State& state) {
  Quiet();
  SpriteLibrary::Options options;
  options.artFolder = ArtFor(static_cast<int>(state.range(0)));
  options.scale = static_cast<double>(state.range(1)) / 100.0;
  options.cacheFolder = Scratch("warm");
  fs::remove_all(options.cacheFolder);
  SpriteLibrary::Load(options);  // fills the cache
  std::uintmax_t bytes = 0;
  for (const auto& entry : fs::directory_iterator(options.cacheFolder)) bytes += entry.file_size();
  for (auto _ : state) {
    auto library = SpriteLibrary::Load(options);
    if (!library->loadedFromCache()) state.SkipWithError("cache missed");
    benchmark::DoNotOptimize(library->GetSprite("nabo_cuerpo"));
  }
  fs::remove_all(options.cacheFolder);
  state.counters["cacheMB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}

BENCHMARK(BM_AtlasCold)
    ->ArgNames({"set", "scale", "threads"})
    ->Args({0, 100, 1})
    ->Args({0, 100, 4})
    ->Args({0, 100, 0})
    ->Args({0, 200, 0})
    ->Args({1, 100, 1})
    ->Args({1, 100, 4})
    ->Args({1, 100, 0})
    ->Args({1, 200, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);
BENCHMARK(BM_WarmStartToFirstSprite)
    ->ArgNames({"set", "scale"})
    ->Args({0, 100})
    ->Args({0, 200})
    ->Args({1, 100})
    ->Args({1, 200})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(1.0);

}  // namespace
}  // namespace sprigel::engine
