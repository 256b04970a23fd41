// The stage's cost: one engine frame of a life with its full cast on stage (controller, characters'
// steps, graves and items as scene components), and a whole free life with the autopilot headless.

#include "full_cast.hpp"
#include "null_game_menu.hpp"

#include "data/game_data.hpp"
#include "data/life_data.hpp"
#include "data/zevova_data.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/engine_loop.hpp"
#include "engine/core/game_object.hpp"
#include "lib/random.hpp"
#include "lib/random_source.hpp"
#include "simulation/autopilot.hpp"
#include "simulation/stage/game_controller.hpp"
#include "stage_harness/headless_life.hpp"

#ifdef SPRIGEL_BENCH_LOOKS
#include "presentation/stage_look.hpp"
#endif

#include <benchmark/benchmark.h>

#include <memory>

namespace sprigel {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// A resumed adult life whose whole cast, topped up with strangers, stands on stage at once.
class FullStage {
 public:
  FullStage(std::size_t count, bool dressed) : _random(42), _pilot(42) {
    Random::setSeed(42);
    RandomSource::Engine().Seed(42);
    _game.tuto1 = true;
    _life.CreateLife(GameMode::FreeLife, nullptr, _game);
    bench::PutFullCast(_life, count, 40);
    auto& object = _engine.CreateGameObject("GameController");
    _controller = &object.AddComponent<GameController>(_life, _game, _hud, _random);
    _controller->SetControlSource(&_pilot);
#ifdef SPRIGEL_BENCH_LOOKS
    if (dressed) object.AddComponent<presentation::StageLook>(*_controller);
#else
    (void)dressed;
#endif
    _controller->InitScenarios();
    _controller->PrepareGame([this] { _controller->InitGame(nullptr); });
    for (int i = 0; i < 120; ++i) Frame();
  }

  void Frame() {
    _loop.Step(kFrame, false);
  }
  std::size_t Cast() const {
    return _controller->ListZevovas().size();
  }

 private:
  GameData _game;
  LifeData _life;
  bench::NullGameMenu _hud;
  RandomSource _random;
  Autopilot _pilot;
  engine::EngineContext _engine;
  engine::EngineLoop _loop{_engine};
  GameController* _controller = nullptr;
};

void BM_StageFrameFullCast(benchmark::State& state) {
  FullStage stage(static_cast<std::size_t>(state.range(0)), state.range(1) != 0);
  for (auto _ : state) stage.Frame();
  state.counters["cast"] = static_cast<double>(stage.Cast());
}
// Second argument: 1 with the looks (animators, parts and lines), when they are built.
BENCHMARK(BM_StageFrameFullCast)->Args({60, 0})->Args({60, 1});

void BM_WholeFreeLifeOnStage(benchmark::State& state) {
  LifeSummary summary;
  for (auto _ : state) {
    HeadlessLifeOptions options;
    options.seed = 7;
#ifdef SPRIGEL_BENCH_LOOKS
    if (state.range(0) != 0) {
      options.decorate = [](GameController& c, engine::EngineContext&) {
        c.gameObject().AddComponent<presentation::StageLook>(c);
      };
    }
#endif
    summary = RunHeadlessLife(options);
  }
  state.counters["frames"] = static_cast<double>(summary.frames);
  state.counters["years"] = summary.yearsLived;
  state.counters["arrived"] = summary.charactersArrived;
}
BENCHMARK(BM_WholeFreeLifeOnStage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sprigel
