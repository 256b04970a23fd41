// The intro's logo clip: one frame drawn, as the video player asks 30 times a second. Its pictures
// are read (from the art cache, as on any start after the first) before the timing starts.

#include "fresh_folder.hpp"

#include "app/root/logo_clip.hpp"

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

void BM_LogoClipFrame(benchmark::State& state) {
  spdlog::set_level(spdlog::level::warn);
  const fs::path cache = sprigel::bench::FreshFolder();
  const fs::path art = sprigel::LogoArtFolderIn(fs::path(SPRIGEL_SOURCE_DIR) / "assets");
  // The first clip fills the cache; the one timed reads it back.
  {
    auto first = sprigel::MakeLogoClip(art, cache);
    sprigel::engine::Image frame(first->width(), first->height());
    first->Draw(frame, 0);
  }
  auto clip = sprigel::MakeLogoClip(art, cache);
  sprigel::engine::Image frame(clip->width(), clip->height());
  clip->Draw(frame, 0);
  std::int64_t next = 0;
  for (auto _ : state) {
    clip->Draw(frame, next);
    benchmark::DoNotOptimize(frame.pixels());
    next = (next + 1) % clip->frameCount();
  }
  fs::remove_all(cache);
}
BENCHMARK(BM_LogoClipFrame)->Unit(benchmark::kMillisecond);

}  // namespace
