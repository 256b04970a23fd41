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

#include <algorithm>
#include <cmath>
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
  // Puts the clock at `p` of the current year.
  void At(float p) {
    _life.timeYears = std::trunc(_life.timeYears) + p;
    _controller->Clock().SyncYear(_life.timeYears);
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

// First argument: 1 with the game's scenery; second: the time of year the life starts at, in hundredths
// (the walk moves it on through the seasons while the frames are timed).
void BM_SceneryStageFrame(benchmark::State& state) {
  SceneryStage stage(state.range(0) != 0, 20 + static_cast<float>(state.range(1)) / 100);
  for (auto _ : state) stage.Frame();
  // The most seen at once through a year: two seconds of walking at each twentieth of it.
  int sprites = 0, particles = 0;
  for (int k = 0; k < 20; ++k) {
    stage.At(static_cast<float>(k) / 20);
    for (int i = 0; i < 120; ++i) {
      stage.Frame();
      if (i % 10 != 0) continue;
      sprites = std::max(sprites, stage.SceneryOnScreen());
      particles = std::max(particles, stage.Particles());
    }
  }
  state.counters["scenerySpritesMax"] = sprites;
  state.counters["particlesMax"] = particles;
}
BENCHMARK(BM_SceneryStageFrame)->Args({0, 10})->Args({1, 10})->Args({1, 42});

}  // namespace
}  // namespace sprigel
