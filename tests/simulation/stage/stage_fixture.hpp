#pragma once

// A life on a headless stage: the engine, the records, a recording HUD and the controller, stepped
// with a fixed frame time.

#include "data/game_data.hpp"
#include "data/life_data.hpp"
#include "data/zevova_data.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/engine_loop.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/physics_2d.hpp"
#include "lib/random.hpp"
#include "lib/random_source.hpp"
#include "simulation/recording_game_menu.hpp"
#include "simulation/stage/clickable_character.hpp"
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/player_controls.hpp"

#include <memory>

namespace sprigel::testing {

// Holds the walk key down, or taps it, or lets go.
class ScriptedControls : public PlayerControlSource {
 public:
  enum class Mode { Idle, Hold, Tap };
  Mode mode = Mode::Idle;
  PlayerControls Read(float) override {
    PlayerControls c;
    c.walkPressed = mode == Mode::Hold;
    c.walkOnce = mode == Mode::Tap;
    return c;
  }
};

// Nobody else and no item arrives for a thousand years.
inline void HoldBackTheCast(LifeData& life) {
  for (auto& record : life.zevovaList) {
    record->active = false;
    record->timeActivation = 1000;
  }
  for (auto& item : life.collectableItemList) {
    item.active = false;
    item.timeActivation = 1000;
  }
}

// Whether the world point `p` lies in `area`, as the pointer's point query on the characters' layer finds.
inline bool AreaHolds(engine::EngineContext& engine, const ClickableCharacter& area, engine::Vec2 p) {
  for (const engine::Collider2D* hit :
       engine::Physics2D::OverlapPointAll(engine, p, engine::LayerBit(GameController::kCharacterLayer))) {
    if (&hit->gameObject() == &area.gameObject()) return true;
  }
  return false;
}

class StageFixture {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  explicit StageFixture(std::uint64_t seed = 11) : random(seed) {
    Random::setSeed(static_cast<std::int64_t>(seed));
    RandomSource::Engine().Seed(seed);
    game.tuto1 = true;
    life.CreateLife(GameMode::FreeLife, nullptr, game);
    life.zevovaData->name = "Sprout";
    // The characters' voices need no audio device.
    engine::AudioSystem::Options audio;
    audio.openDevice = false;
    engine::AudioSystem::Install(engine, audio);
  }

  // The controller on stage, the landscape built and the cast placed (after the prepare delay).
  GameController& Prepare() {
    auto& object = engine.CreateGameObject("GameController");
    controller = &object.AddComponent<GameController>(life, game, hud, random);
    controller->SetControlSource(&controls);
    controller->InitScenarios();
    controller->PrepareGame(nullptr);
    Seconds(GameController::kPrepareDelay + 0.05);
    return *controller;
  }

  // A resumed life of a turnip aged `ageYears`, with nobody else and no item on stage yet, started.
  GameController& PrepareEmptyStage(float ageYears) {
    life.zevovaData->born = true;
    life.zevovaData->ageYears = ageYears;
    HoldBackTheCast(life);
    GameController& c = Prepare();
    c.InitGame(nullptr);
    Seconds(GameController::kStartDelay + 0.1);
    return c;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) loop.Step(kFrame, false);
  }
  void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame) + 1); }

  GameData game;
  LifeData life;
  RecordingGameMenu hud;
  RandomSource random;
  ScriptedControls controls;
  engine::EngineContext engine;
  engine::EngineLoop loop{engine};
  GameController* controller = nullptr;
};

}  // namespace sprigel::testing
