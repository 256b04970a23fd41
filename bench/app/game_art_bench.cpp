// The game's drawings at start-up: the sprite library and the control pictures installed at the
// scale of a 1920×1080 window, rasterised on a first run and read back from the atlas cache after.

#include "app/root/game_art.hpp"
#include "engine/core/engine_context.hpp"

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

fs::path FreshCache() {
  std::random_device rd;
  return fs::temp_directory_path() / ("sprigel-art-bench-" + std::to_string(rd()) + std::to_string(rd()));
}

sprigel::GameArtOptions Options(const fs::path& cache, double scale) {
  sprigel::GameArtOptions options;
  options.assetsDir = fs::path(SPRIGEL_SOURCE_DIR) / "assets";
  options.cacheDir = cache;
  options.scale = scale;
  return options;
}

void BM_InstallArtFirstRun(benchmark::State& state) {
  spdlog::set_level(spdlog::level::warn);
  // Benchmark arguments are whole numbers, so the scale travels in quarters: 3, 4 and 8 give 0.75,
  // 1.0 and 2.0.
  const double scale = static_cast<double>(state.range(0)) / 4.0;
  for (auto _ : state) {
    state.PauseTiming();
    // Each iteration gets a folder name of its own. Reusing one would let the second install find
    // what the first had stored, and it would no longer be a first run. FreshCache only makes the
    // name and creates nothing on disk.
    const fs::path cache = FreshCache();
    state.ResumeTiming();
    sprigel::engine::EngineContext engine;
    benchmark::DoNotOptimize(sprigel::InstallGameArt(engine, Options(cache, scale)));
    state.PauseTiming();
    fs::remove_all(cache);
    // The clock runs again before the closing brace, so destroying the engine counts towards the
    // measured time, as it does in the cached benchmark.
    state.ResumeTiming();
  }
}
BENCHMARK(BM_InstallArtFirstRun)->Arg(3)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

void BM_InstallArtFromCache(benchmark::State& state) {
  spdlog::set_level(spdlog::level::warn);
  const double scale = static_cast<double>(state.range(0)) / 4.0;
  const fs::path cache = FreshCache();
  {
    // One untimed install fills the folder that each timed one then reads. The inner block
    // destroys this engine before the loop starts.
    sprigel::engine::EngineContext warm;
    sprigel::InstallGameArt(warm, Options(cache, scale));
  }
  for (auto _ : state) {
    sprigel::engine::EngineContext engine;
    benchmark::DoNotOptimize(sprigel::InstallGameArt(engine, Options(cache, scale)));
  }
  fs::remove_all(cache);
}
BENCHMARK(BM_InstallArtFromCache)->Arg(3)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace
