// One frame of the tweening library in a busy interface: 50 running tweens
// (fades through setters, transform scales and moves) among 200 idle ones.

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/tween/tween_manager.hpp"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

namespace {
// Heap allocations made by this program, to show that a frame of tweens makes none.
std::atomic<long> allocations{0};
}  // namespace

// The standard operator delete frees with std::free, which fits this malloc.
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

namespace {

using namespace sprigel::engine;

struct BusyInterface {
  EngineContext engine;
  TweenManager tweens;
  std::vector<float> alphas;

  BusyInterface(int running, int idle) : alphas(static_cast<std::size_t>(running), 0.0f) {
    for (int i = 0; i < running; ++i) {
      if (i % 2 == 0) {
        float* a = &alphas[static_cast<std::size_t>(i)];
        tweens.To([a] { return *a; }, [a](float v) { *a = v; }, 1.0f, 0.5f)
            .SetLoops(-1, LoopType::Yoyo)
            .SetEase(Ease::InOutSine);
      } else {
        GameObject& go = engine.CreateGameObject("button");
        if (i % 4 == 1) {
          tweens.LocalScale(go.transform(), 1.05f, 0.2f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::OutBack);
        } else {
          tweens.LocalMove(go.transform(), Vec3{3.0f, 1.0f, 0.0f}, 0.35f)
              .SetLoops(-1, LoopType::Restart)
              .SetUnscaled();
        }
      }
    }
    for (int i = 0; i < idle; ++i) tweens.DelayedCall(1.0e6f, [] {});
  }
};

void BM_TweenFrame(benchmark::State& state) {
  BusyInterface ui(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const long before = allocations.load();
  for (auto _ : state) {
    ui.tweens.Update(1.0f / 60.0f, 1.0f / 60.0f);
    benchmark::ClobberMemory();
  }
  state.counters["tweens"] = static_cast<double>(ui.tweens.ActiveCount());
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TweenFrame)->Args({50, 200})->Args({0, 250})->Args({250, 0})->Unit(benchmark::kMicrosecond);

// Starting and finishing short-lived tweens: a button's grow, then shrink.
void BM_TweenStartAndFinish(benchmark::State& state) {
  EngineContext engine;
  TweenManager tweens;
  GameObject& go = engine.CreateGameObject("button");
  for (auto _ : state) {
    tweens.LocalScale(go.transform(), 1.05f, 0.2f).SetEase(Ease::OutBack).SetUnscaled();
    for (int i = 0; i < 13; ++i) tweens.Update(1.0f / 60.0f, 1.0f / 60.0f);
  }
}
BENCHMARK(BM_TweenStartAndFinish)->Unit(benchmark::kMicrosecond);

}  // namespace
