// Whole autopiloted lives headless, as simulate and soak play them: the autopilot meets people (hat
// games, romances, children, pets), waits now and then, keeps pace hand in hand; a free life and a
// few missions, each the same life on every iteration (fixed seed).

#include "stage_harness/headless_life.hpp"

#include <benchmark/benchmark.h>

namespace sprigel {
namespace {

void Report(benchmark::State& state, const LifeSummary& summary) {
  state.counters["frames"] = static_cast<double>(summary.frames);
  state.counters["years"] = summary.yearsLived;
  state.counters["interactions"] = summary.interactionsPlayed;
  state.counters["children"] = summary.children;
  state.counters["framesPerSecond"] =
      benchmark::Counter(static_cast<double>(summary.frames), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_AutopilotedFreeLife(benchmark::State& state) {
  LifeSummary summary;
  for (auto _ : state) {
    HeadlessLifeOptions options;
    options.seed = static_cast<std::uint64_t>(state.range(0));
    options.interactions = true;
    summary = RunHeadlessLife(options);
    benchmark::DoNotOptimize(summary.frames);
  }
  Report(state, summary);
}
BENCHMARK(BM_AutopilotedFreeLife)->Arg(1)->Arg(7)->Unit(benchmark::kMillisecond);

// Arguments: the mission and the seed.
void BM_AutopilotedMissionLife(benchmark::State& state) {
  LifeSummary summary;
  for (auto _ : state) {
    HeadlessLifeOptions options;
    options.mode = GameMode::Mission;
    options.mission = static_cast<int>(state.range(0));
    options.seed = static_cast<std::uint64_t>(state.range(1));
    options.interactions = true;
    summary = RunHeadlessLife(options);
    benchmark::DoNotOptimize(summary.frames);
  }
  Report(state, summary);
}
BENCHMARK(BM_AutopilotedMissionLife)
    ->Args({1, 2})
    ->Args({5, 6})
    ->Args({10, 11})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sprigel
