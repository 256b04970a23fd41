#pragma once

// The moths: while the player stands still a spawn timer runs down to a warning and then to moths,
// one every 0.5 to 1.5 s, sent to the player or to someone on screen. Moths come from a pool made up
// front and go back to it. One per scene, reached through Instance().

#include "engine/core/component.hpp"
#include "engine/core/single_instance.hpp"
#include "simulation/hazard_rules.hpp"

#include <vector>

namespace sprigel {

class CharacterManager;
class GameController;
class MothController;

class MothsController : public engine::Component, public engine::SingleInstance<MothsController> {
 public:
  explicit MothsController(GameController& controller) : _controller(&controller) {}

  using SingleInstance::Instance;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Fills the pool and starts spawning; a pool already filled is kept.
  void InitMothsController();
  // A character died: moths on it leave; with the player, spawning stops.
  void CheckCharacterDead(const CharacterManager& cm);
  // Spawning off; every moth removed.
  void Dispose();
  // A pooled moth, made when the pool is empty unless the most moths are already out; null then.
  MothController* BorrowMoth();
  void ReturnMoth(MothController& moth);

  // Spawning.
  bool Active() const { return _spawn.Spawning(); }
  // The pool was filled for this life.
  bool Initialised() const { return _initialised; }
  float SpawnTimer() const { return _spawn.SpawnTimer(); }
  const std::vector<MothController*>& ActiveMoths() const { return _activeMoths; }
  const std::vector<MothController*>& MothPool() const { return _mothPool; }
  // How many moths were ever made, for looks that dress the new ones.
  int Created() const { return _created; }

  // Scene settings.
  bool forceDisableSpawn = false;
  int _maxMoths = 20;
  int _initPoolSize = 20;

 private:
  MothController& CreateMoth();

  GameController* _controller;
  std::vector<MothController*> _activeMoths;
  std::vector<MothController*> _mothPool;
  MothSpawnTimer _spawn;
  bool _initialised = false;
  int _created = 0;
};

}  // namespace sprigel
