/*
 * Keeps the moths in two lists, pooled and active, and decides each frame whether another one
 * flies out. InitMothsController fills the pool and starts the timer; Update then steps that
 * timer, borrows a moth and gives it a target. A moth changes list only through BorrowMoth and
 * ReturnMoth, which also switch its object on and off, so it is never in both lists once either
 * call is done.
 */
#include "simulation/stage/hazards/moths_controller.hpp"

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "simulation/stage/character_manager.hpp"
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/hazards/moth_controller.hpp"
#include "simulation/stage/zevova_manager.hpp"

#include <algorithm>

namespace sprigel {

void MothsController::Awake() {
  if (!Claim(*this)) {
    engine().Destroy(*this);
    return;
  }
}

void MothsController::OnDestroy() {
  Release();
}

MothController& MothsController::CreateMoth() {
  auto& object = engine().CreateGameObject("Moth", &transform());
  auto& moth = object.AddComponent<MothController>(*this, *_controller);
  // The object stays switched off until BorrowMoth hands the moth out.
  object.SetActive(false);
  ++_created;
  return moth;
}

void MothsController::InitMothsController() {
  // Moths in flight count too, so a second call only tops up: 15 pooled and 5 active with a pool
  // size of 20 makes none.
  const int have = static_cast<int>(_mothPool.size() + _activeMoths.size());
  for (int i = have; i < _initPoolSize; ++i) _mothPool.push_back(&CreateMoth());
  _spawn.Init();
  _initialised = true;
}

void MothsController::Update() {
  if (forceDisableSpawn) {
    _spawn.Stop();
    return;
  }
  if (!_spawn.Spawning()) return;
  ZevovaManager* player = _controller->Player();
  if (player == nullptr) return;
  if (player->Data().died) {
    // This also stops the timer, so the next frame leaves at the Spawning check.
    CheckCharacterDead(*player);
    return;
  }
  if (static_cast<int>(_activeMoths.size() + _mothPool.size()) < _maxMoths) return;
  GameController& c = *_controller;
  RandomSource& random = c.Rng();
  const MothSpawnTimer::Step step = _spawn.Update(time().deltaTime(), player->Speed(), random);
  if (step.warning) c.Hud().ShowWarning(WarningType::Moths);
  if (!step.spawn) return;
  MothController* moth = BorrowMoth();
  if (moth == nullptr) return;
  CharacterManager* target = player;
  if (MothTargetsSomeoneElse(random)) {
    if (CharacterManager* other = c.GetRandomCharacterInScreen()) target = other;
  }
  moth->Init(*target);
}

MothController* MothsController::BorrowMoth() {
  if (_mothPool.empty()) {
    if (static_cast<int>(_activeMoths.size()) >= _maxMoths) return nullptr;
    _mothPool.push_back(&CreateMoth());
  }
  // Taken from the front and returned to the back, so the moth that has rested longest goes first.
  MothController* moth = _mothPool.front();
  _mothPool.erase(_mothPool.begin());
  _activeMoths.push_back(moth);
  moth->gameObject().SetActive(true);
  return moth;
}

void MothsController::ReturnMoth(MothController& moth) {
  _mothPool.push_back(&moth);
  std::erase(_activeMoths, &moth);
  moth.gameObject().SetActive(false);
}

void MothsController::CheckCharacterDead(const CharacterManager& cm) {
  if (&cm == _controller->Player()) _spawn.Stop();
  // Goes over a copy, because a moth handed back through ReturnMoth is erased from the active
  // list.
  for (MothController* moth : std::vector<MothController*>(_activeMoths)) {
    if (moth->TargetCharacter() == &cm) moth->Leave();
  }
}

void MothsController::Dispose() {
  _spawn.Stop();
  for (MothController* moth : _activeMoths) engine().Destroy(moth->gameObject());
  for (MothController* moth : _mothPool) engine().Destroy(moth->gameObject());
  // The pointers are dropped with their objects, so the next InitMothsController counts none and
  // builds a full pool.
  _activeMoths.clear();
  _mothPool.clear();
  _initialised = false;
}

}  // namespace sprigel
