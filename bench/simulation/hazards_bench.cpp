// The hazards' cost: one engine frame of a life with its full cast on stage, the mole chasing, 20
// moths out (flying to their targets and clinging to them) and a lightning strike placed and warned of.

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
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/hazards/moth_controller.hpp"
#include "simulation/stage/hazards/moths_controller.hpp"
#include "simulation/stage/hazards/rayo_controller.hpp"
#include "simulation/stage/hazards/stage_hazards.hpp"
#include "simulation/stage/hazards/topota_controller.hpp"
#include "simulation/stage/zevova_manager.hpp"

#ifdef SPRIGEL_BENCH_LOOKS
#include "presentation/stage_look.hpp"
#endif

#include <benchmark/benchmark.h>

#include <vector>

namespace sprigel {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kMoths = 20;
// A strike is placed again before it comes down, so the cast stays whole.
constexpr int kStrikeFrames = 240;

class HazardStage {
 public:
  HazardStage(std::size_t count, bool dressed) : _random(42) {
    Random::setSeed(42);
    RandomSource::Engine().Seed(42);
    _game.tuto1 = true;
    _life.CreateLife(GameMode::Mission, _game.GetMissionData(22), _game);
    _life.topota = _life.moths = _life.lightning = true;
    _life.timeYears = 0.3f;  // in the rains
    bench::PutFullCast(_life, count, 20);
    auto& object = _engine.CreateGameObject("GameController");
    _controller = &object.AddComponent<GameController>(_life, _game, _hud, _random);
#ifdef SPRIGEL_BENCH_LOOKS
    if (dressed) object.AddComponent<presentation::StageLook>(*_controller);
#else
    (void)dressed;
#endif
    _controller->InitScenarios();
    _controller->PrepareGame([this] { _controller->InitGame(nullptr); });
    for (int i = 0; i < 120; ++i) _loop.Step(kFrame, false);
    _hazards = EnsureHazards(*_controller);
    _hazards.topota->slowMode = true;
    _hazards.topota->StartTopota();
    // Spawning would add moths of its own; these are kept out by hand.
    _hazards.moths->forceDisableSpawn = true;
  }

  void Frame() {
    KeepHazardsGoing();
    _loop.Step(kFrame, false);
  }
  std::size_t Cast() const {
    return _controller->ListZevovas().size();
  }
  std::size_t MothsOut() const {
    return _hazards.moths->ActiveMoths().size();
  }

 private:
  void KeepHazardsGoing() {
    if (_hazards.topota->X() > -1) _hazards.topota->StartTopota();
    while (static_cast<int>(_hazards.moths->ActiveMoths().size()) < kMoths) {
      MothController* moth = _hazards.moths->BorrowMoth();
      if (moth == nullptr) break;
      const auto& cast = _controller->ListZevovas();
      CharacterManager* target =
          cast.empty() ? static_cast<CharacterManager*>(_controller->Player()) : cast[_next++ % cast.size()];
      moth->Init(*target);
    }
    if (++_strikeFrames < kStrikeFrames && _hazards.rayo->Phase() == LightningCycle::Phase::Warning) return;
    _strikeFrames = 0;
    do {
      _hazards.rayo->StopLightning();
      _hazards.rayo->TryThowLightning();
    } while (_hazards.rayo->Phase() != LightningCycle::Phase::Warning);
  }

  GameData _game;
  LifeData _life;
  bench::NullGameMenu _hud;
  RandomSource _random;
  engine::EngineContext _engine;
  engine::EngineLoop _loop{_engine};
  GameController* _controller = nullptr;
  StageHazards _hazards;
  std::size_t _next = 0;
  int _strikeFrames = 0;
};

void BM_StageFrameWithHazards(benchmark::State& state) {
  HazardStage stage(static_cast<std::size_t>(state.range(0)), state.range(1) != 0);
  for (auto _ : state) stage.Frame();
  state.counters["cast"] = static_cast<double>(stage.Cast());
  state.counters["moths"] = static_cast<double>(stage.MothsOut());
}
// Second argument: 1 with the looks (the mole's figure, moth wings, the bolt), when they are built.
BENCHMARK(BM_StageFrameWithHazards)->Args({60, 0})->Args({60, 1});

}  // namespace
}  // namespace sprigel
