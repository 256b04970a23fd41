// A polaroid's snapshot on the main thread: the screen's square (720 × 720 of a 1280 × 720 window)
// scaled to 1080 × 1080, then encoded as PNG.

#include "engine/render/image.hpp"
#include "screens/game_menu/polaroid_capture.hpp"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>

namespace {

using namespace sprigel;

// A busy picture: gradients and stripes, as a screen of the game is.
engine::Image Screen(int side) {
  engine::Image image(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const auto r = static_cast<std::uint32_t>(x * 255 / side);
      const auto g = static_cast<std::uint32_t>(y * 255 / side);
      const std::uint32_t b = ((x / 7 + y / 5) % 2) * 200;
      image.Set(x, y, 0xFF000000u | (r << 16) | (g << 8) | b);
    }
  }
  return image;
}

void BM_PolaroidResize(benchmark::State& state) {
  const engine::Image screen = Screen(720);
  for (auto _ : state) benchmark::DoNotOptimize(Resize(screen, kPolaroidSide, kPolaroidSide));
}
BENCHMARK(BM_PolaroidResize)->Unit(benchmark::kMillisecond);

void BM_PolaroidEncodePng(benchmark::State& state) {
  const engine::Image square = Resize(Screen(720), kPolaroidSide, kPolaroidSide);
  std::size_t bytes = 0;
  for (auto _ : state) bytes = square.EncodePng().size();
  state.counters["kB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_PolaroidEncodePng)->Unit(benchmark::kMillisecond);

}  // namespace
