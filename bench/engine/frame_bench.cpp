// One whole engine frame of a busy life's scene: Update (walkers, animators,
// particles), delayed calls, LateUpdate and the sort of what the camera sees;
// then the same frame drawn into the headless software target, and drawn by
// the SDL renderer into a real 1920 x 1080 window (run under xvfb-run; it is
// skipped without a display).

#include "busy_scene.hpp"

#include "engine/core/engine_loop.hpp"
#include "engine/platform/headless/headless_platform.hpp"
#include "engine/platform/sdl/sdl_platform.hpp"
#include "engine/render/render_world.hpp"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <stdexcept>

namespace sprigel::enginebench {
namespace {

using engine::EngineContext;
using engine::EngineLoop;

constexpr double kFrame = 1.0 / 60.0;

// CPU seconds of every thread of the process (the GL driver's rasteriser threads included).
double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

struct Busy {
  EngineContext engine;
  EngineLoop loop{engine};
  explicit Busy(bool sky = false) {
    spdlog::set_level(spdlog::level::warn);
    BuildBusyScene(engine, sky);
    for (int i = 0; i < 120; ++i) loop.Step(kFrame, false);  // particles in the air, animators running
  }
};

void BM_EngineFrameUpdateAndSort(benchmark::State& state) {
  Busy b;
  engine::Camera* camera = b.engine.renderWorld().mainCamera();
  std::size_t drawn = 0;
  for (auto _ : state) {
    b.loop.Step(kFrame, false);
    drawn = b.engine.renderWorld().Collect(*camera).size();
    benchmark::DoNotOptimize(drawn);
  }
  state.counters["renderers"] = static_cast<double>(drawn);
  state.counters["objects"] = static_cast<double>(b.engine.scenes().objectCount());
}
BENCHMARK(BM_EngineFrameUpdateAndSort)->Unit(benchmark::kMicrosecond);

void BM_EngineFrameDrawnHeadless(benchmark::State& state) {
  Busy b;
  engine::HeadlessPlatform platform({{1920, 1080}, {1920, 1080}, kFrame});
  b.engine.SetRenderer(&platform.renderer());
  for (auto _ : state) {
    platform.renderer().ResetStats();
    b.loop.Step(kFrame, true);
    platform.EndFrame(b.engine);
  }
  state.counters["triangles"] = static_cast<double>(platform.renderer().stats().triangles);
  state.counters["batches"] = static_cast<double>(platform.renderer().stats().batches);
  b.engine.SetRenderer(nullptr);
}
BENCHMARK(BM_EngineFrameDrawnHeadless)->Unit(benchmark::kMillisecond);

void BM_EngineFrameDrawnSdlWindow(benchmark::State& state) {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (std::getenv("DISPLAY") == nullptr || (driver != nullptr && std::string(driver) == "dummy")) {
    state.SkipWithError("no display: run under xvfb-run");
    return;
  }
  Busy b(state.range(1) != 0);
  // Culling 0 draws without occlusion culling, for comparison.
  b.engine.renderWorld().SetOcclusionCulling(state.range(0) != 0);
  std::unique_ptr<engine::SdlPlatform> platform;
  try {
    engine::SdlOptions options;
    options.windowSize = {1920, 1080};
    options.vsync = false;  // measure the drawing, not the display
    platform = std::make_unique<engine::SdlPlatform>(options);
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  b.engine.SetRenderer(&platform->renderer());
  for (int i = 0; i < 10; ++i) {  // textures uploaded, window mapped
    platform->PumpEvents(b.engine);
    b.loop.Step(kFrame, true);
    platform->EndFrame(b.engine);
  }
  const double cpu0 = ProcessCpuSeconds();
  // Wall time of the step (update and sending the draws) and of the present
  // (the driver finishing the picture and showing it), apart.
  using Clock = std::chrono::steady_clock;
  Clock::duration step{};
  Clock::duration present{};
  for (auto _ : state) {
    platform->renderer().ResetStats();
    b.engine.renderWorld().ResetStats();
    platform->PumpEvents(b.engine);
    const Clock::time_point t0 = Clock::now();
    b.loop.Step(kFrame, true);
    const Clock::time_point t1 = Clock::now();
    platform->EndFrame(b.engine);
    step += t1 - t0;
    present += Clock::now() - t1;
  }
  const auto perFrameMs = [&](Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count() /
           static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
  };
  state.counters["step_ms"] = perFrameMs(step);
  state.counters["present_ms"] = perFrameMs(present);
  const double cpu = ProcessCpuSeconds() - cpu0;
  // Milliseconds of CPU per frame over all threads: steadier than wall time on a loaded machine.
  state.counters["cpu_ms"] =
      1e3 * cpu / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
  state.counters["triangles"] = static_cast<double>(platform->renderer().stats().triangles);
  const engine::IntSize out = platform->renderer().outputSize();
  state.counters["width"] = out.width;
  state.counters["height"] = out.height;
  state.counters["batches"] = static_cast<double>(platform->renderer().stats().batches);
  state.counters["hidden"] = static_cast<double>(b.engine.renderWorld().stats().hidden);
  state.counters["cut"] = static_cast<double>(b.engine.renderWorld().stats().cut);
  b.engine.SetRenderer(nullptr);
}
BENCHMARK(BM_EngineFrameDrawnSdlWindow)
    ->ArgNames({"culling", "sky"})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond);

// The floor under the drawn frame: clearing and presenting an empty 1920 x 1080 window.
void BM_SdlWindowClearAndPresent(benchmark::State& state) {
  if (std::getenv("DISPLAY") == nullptr) {
    state.SkipWithError("no display: run under xvfb-run");
    return;
  }
  EngineContext engine;
  engine::SdlOptions options;
  options.windowSize = {1920, 1080};
  options.vsync = false;
  std::unique_ptr<engine::SdlPlatform> platform;
  try {
    platform = std::make_unique<engine::SdlPlatform>(options);
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  for (auto _ : state) {
    platform->PumpEvents(engine);
    platform->renderer().Clear(engine::Color::FromRgb(0x92C5FC));
    platform->EndFrame(engine);
  }
}
BENCHMARK(BM_SdlWindowClearAndPresent)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sprigel::enginebench
