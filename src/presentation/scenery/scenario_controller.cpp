/*
 * Updates a scenery block through CalculateScrollsPositions: layers are placed first, then items
 * take the time of year and tick, and last the weather is matched to the view. The rain and snow
 * flags record what this block has started, so particle systems are started or stopped only on a
 * change. Before Init only the layers move. Layers, items and particle systems are held as plain
 * pointers and are not owned here.
 */
#include "presentation/scenery/scenario_controller.hpp"

#include "data/constants.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/particle_system.hpp"
#include "presentation/scenery/scenario_item_base.hpp"
#include "presentation/scenery/scenario_scroll.hpp"
#include "presentation/scenery/scene_view.hpp"

#include <algorithm>

namespace sprigel::presentation {

namespace {
void PlayAll(const std::vector<engine::ParticleSystem*>& systems) {
  for (engine::ParticleSystem* system : systems) system->Play();
}
void StopAll(const std::vector<engine::ParticleSystem*>& systems, bool clear) {
  for (engine::ParticleSystem* system : systems) {
    system->Stop(clear ? engine::ParticleSystemStopBehavior::StopEmittingAndClear
                       : engine::ParticleSystemStopBehavior::StopEmitting);
  }
}
}  // namespace

void ScenarioController::Init(const SceneView& view) {
  _view = &view;
  ResetEscenario();
}

// Clearing the flags as well means that the next update starts the weather again if the view still
// reports it.
void ScenarioController::ResetEscenario() {
  StopRain(true);
  StopSnow(true);
}

void ScenarioController::StartRain() {
  PlayAll(_particlesRain);
  _raining = true;
}

void ScenarioController::StopRain(bool clear) {
  StopAll(_particlesRain, clear);
  _raining = false;
}

void ScenarioController::StartSnow() {
  PlayAll(_particlesSnow);
  _snowing = true;
}

void ScenarioController::StopSnow(bool clear) {
  StopAll(_particlesSnow, clear);
  _snowing = false;
}

// Treats the block's position as its bottom left corner. The corners are a snapshot and go stale
// when the block moves.
void ScenarioController::CalculateExtents() {
  const engine::Vec3 p = transform().position();
  bottomLeft = {p.x, p.y};
  bottomRight = {p.x + Constants::scenarioWidth, p.y};
  topLeft = {p.x, p.y + Constants::scenarioHeight};
  topRight = {p.x + Constants::scenarioWidth, p.y + Constants::scenarioHeight};
}

// Reads the live position, not the stored corners. A point exactly on an edge is outside.
bool ScenarioController::CheckPositionInside(engine::Vec3 pos) const {
  const float x = transform().position().x;
  return pos.x > x && pos.x < x + Constants::scenarioWidth;
}

const std::vector<ScenarioItemBase*>& ScenarioController::ItemsBase() {
  // A flag, not an empty list, marks the search as done, so a block without items is not searched
  // every frame. Items added after the first call are not picked up.
  if (!_itemsCollected) {
    _itemsBase = gameObject().GetComponentsInChildren<ScenarioItemBase>(true);
    _itemsCollected = true;
  }
  return _itemsBase;
}

void ScenarioController::CalculateScrollsPositions(float relativePosition) {
  _relativePosition = relativePosition;
  for (ScenarioScroll* layer : _layers) layer->SetRelativePosition(relativePosition);
  if (_view == nullptr) return;
  for (ScenarioItemBase* item : ItemsBase()) {
    // This call decides whether the item is in sight, and Tick relies on that answer, so it goes
    // first.
    item->SetYearPercentage(_view->yearPercentage, _view->season);
    item->Tick(_view->deltaTime);
  }
  if (_view->snowing && !_snowing) StartSnow();
  // Without clearing, the flakes already in the air finish their fall.
  if (!_view->snowing && _snowing) StopSnow(false);
  if (_view->raining && !_raining) StartRain();
  if (!_view->raining && _raining) StopRain(false);
  // At a standstill the weather still runs at 0.2; a relative speed of 0.5 gives 2.5.
  const float speed = std::max(5 * _view->relativeSpeed, kMinWeatherSpeed);
  for (engine::ParticleSystem* system : _particlesRain) system->main().simulationSpeed = speed;
  for (engine::ParticleSystem* system : _particlesSnow) system->main().simulationSpeed = speed;
}

}  // namespace sprigel::presentation
