// The landscape's cost: one engine frame of a dressed stage with its full cast, with the plain ground
// and sky only, and with the game's scenery (layers, trees, bushes, grass, ponds, clouds, rain and snow)
// over the game's drawings. Counters: the scenery's sprites drawn on the screen and its particles.

#include "../simulation/full_cast.hpp"
#include "../simulation/null_game_menu.hpp"

#include "data/game_data.hpp"
#include "data/life_data.hpp"
#include "engine/assets/sprite_library.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/engine_loop.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "lib/random.hpp"
#include "lib/random_source.hpp"
#include "presentation/scenery/scenery_data.hpp"
#include "presentation/stage_look.hpp"
#include "simulation/autopilot.hpp"
#include "simulation/stage/game_controller.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace sprigel {
namespace {

constexpr double kFrame = 1.0 / 60.0;

std::filesystem::path Assets() {
  return std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "assets";
}

class SceneryStage {
 public:
  explicit SceneryStage(bool scenery, float yearStart) : _random(42), _pilot(42) {
    Random::setSeed(42);
    RandomSource::Engine().Seed(42);
    _game.tuto1 = true;
    _life.CreateLife(GameMode::FreeLife, nullptr, _game);
    bench::PutFullCast(_life, 60, 40);
    _life.timeYears = yearStart;
    if (scenery) {
      engine::SpriteLibrary::Options art;
      art.artFolder = Assets() / "art";
      art.scale = 0.25;
      engine::SpriteLibrary::Install(_engine, art);
      presentation::SceneryData::Install(_engine, Assets() / "scenery" / "scenery.json");
    }
    auto& object = _engine.CreateGameObject("GameController");
    _controller = &object.AddComponent<GameController>(_life, _game, _hud, _random);
    _controller->SetControlSource(&_pilot);
    object.AddComponent<presentation::StageLook>(*_controller);
    _controller->InitScenarios();
    _controller->PrepareGame([this] { _controller->InitGame(nullptr); });
    for (int i = 0; i < 240; ++i) Frame();
  }

  void Frame() { _loop.Step(kFrame, false); }

  // The scenery's sprites (drawn behind everything else, at orders below zero) on the screen now.
  int SceneryOnScreen() {
    int count = 0;
    for (auto* r : _engine.scenes().FindObjectsOfType<engine::SpriteRenderer>()) {
      if (!r->enabled() || !r->gameObject().activeInHierarchy() || r->sortingOrder() >= 0) continue;
      const engine::Rect b = r->bounds();
      if (b.x < _controller->Right() && b.x + b.width > _controller->Left() && b.y < 5.4f &&
          b.y + b.height > -5.4f)
        ++count;
    }
    return count;
  }
  int Particles() {
    int count = 0;
    for (auto* p : _engine.scenes().FindObjectsOfType<engine::ParticleSystem>()) count += p->particleCount();
    return count;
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

// First argument: 1 with the game's scenery; second: the time of year in hundredths (30: rain in Fall,
// 42: rain and snow together).
void BM_SceneryStageFrame(benchmark::State& state) {
  SceneryStage stage(state.range(0) != 0, 20 + static_cast<float>(state.range(1)) / 100);
  for (auto _ : state) stage.Frame();
  state.counters["scenerySprites"] = stage.SceneryOnScreen();
  state.counters["particles"] = stage.Particles();
}
BENCHMARK(BM_SceneryStageFrame)->Args({0, 10})->Args({1, 10})->Args({1, 42});

}  // namespace
}  // namespace sprigel
