// Atlas build times: cold (rasterised, no cache) and warm (read from the cache), for the game's art and
// for a stand-in of the finished art's size (~300 drawings); warm start to the first sprite lookup; and
// following a new window scale: the swap of new pages into a library (the main thread's share) and the
// whole rescale from a settled size to the swap.
#include "engine/assets/art_rescaler.hpp"
#include "engine/assets/art_set.hpp"
#include "engine/assets/atlas_builder.hpp"
#include "engine/assets/atlas_cache.hpp"
#include "engine/assets/sprite_library.hpp"

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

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
      if (!entry.is_regular_file()) continue;  // the control pictures keep a folder and an atlas of their own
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

// The main thread's share of a new scale: new pages into a library whose every sprite was handed out,
// the old pages given back (the game lets go of them on a worker).
// Arguments: art set, scale ×100 of the pages swapped in (alternating with scale 1).
void BM_RescaleSwap(benchmark::State& state) {
  Quiet();
  SpriteLibrary::Options options;
  options.artFolder = ArtFor(static_cast<int>(state.range(0)));
  const Atlas one = SpriteLibrary::BuildAtlas(options).atlas;
  options.scale = static_cast<double>(state.range(1)) / 100.0;
  const Atlas other = SpriteLibrary::BuildAtlas(options).atlas;
  SpriteLibrary library(one);
  std::vector<std::shared_ptr<Sprite>> handedOut;
  for (const std::string& name : library.names()) handedOut.push_back(library.GetSprite(name));
  bool flip = false;
  for (auto _ : state) {
    state.PauseTiming();
    Atlas next = flip ? one : other;
    for (auto& page : next.pages) page = std::make_shared<Image>(*page);  // pages of its own, as built
    flip = !flip;
    state.ResumeTiming();
    Atlas previous = library.Adopt(std::move(next));
    benchmark::DoNotOptimize(handedOut.front()->rect);
    state.PauseTiming();
    previous = {};  // let go of on a worker in the game
    state.ResumeTiming();
  }
  state.counters["sprites"] = static_cast<double>(handedOut.size());
}

// A settled new window size to the swap, through the worker. Arguments: art set, scale ×100 of the new
// size (alternating with scale 1), cached (1: both scales come from the cache, 0: rasterised each time).
void BM_RescaleSettledToSwap(benchmark::State& state) {
  Quiet();
  SpriteLibrary::Options options;
  options.artFolder = ArtFor(static_cast<int>(state.range(0)));
  if (state.range(2) != 0) {
    options.cacheFolder = Scratch("rescale");
    fs::remove_all(options.cacheFolder);
  }
  auto library = SpriteLibrary::Load(options);
  const double scale = static_cast<double>(state.range(1)) / 100.0;
  if (state.range(2) != 0) {
    SpriteLibrary::Options other = options;
    other.scale = scale;
    SpriteLibrary::Load(other);  // fills the cache
  }
  ArtRescaler rescaler({0.0, true});
  rescaler.Add(*library, options);
  const IntSize sizes[2] = {{1920, 1080}, {static_cast<int>(1920 * scale), static_cast<int>(1080 * scale)}};
  double now = 0.0;
  int next = 1;
  for (auto _ : state) {
    rescaler.Update(sizes[next], now);
    rescaler.Wait();
    rescaler.Update(sizes[next], now);
    next = 1 - next;
    now += 1.0;
  }
  if (rescaler.swaps() != static_cast<int>(state.iterations())) state.SkipWithError("a rescale was missed");
  if (!options.cacheFolder.empty()) fs::remove_all(options.cacheFolder);
}

BENCHMARK(BM_RescaleSwap)
    ->ArgNames({"set", "scale"})
    ->Args({0, 200})
    ->Args({1, 200})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Iterations(200);  // each one copies the pages first, untimed
BENCHMARK(BM_RescaleSettledToSwap)
    ->ArgNames({"set", "scale", "cached"})
    ->Args({0, 150, 1})
    ->Args({0, 150, 0})
    ->Args({1, 150, 1})
    ->Args({1, 150, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(1.0);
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
