/*
 * Drives one block's scenery from a shared SceneView, which it keeps by pointer, so the view must
 * outlive the controller. Each frame CalculateScrollsPositions slides the layers, passes the time
 * of year and the frame time to the items, then compares the view's weather with the block's own
 * rain and snow flags. Those flags make starting and stopping happen once per change. Layers, rain
 * and snow have to be registered before Init, whose reset stops and clears the systems it finds.
 */
#include "presentation/scenery/scenario_controller.hpp"

#include "data/constants.hpp"
#include "engine/assets/sprite_library.hpp"
#include "engine/core/engine_context.hpp"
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

void ScenarioController::ResetEscenario() {
  // The sparkles have a game object of their own, so the whole object goes, and the handle is
  // emptied after it.
  if (engine::ParticleSystem* born = _particleSystemBorn.get()) engine().Destroy(born->gameObject());
  _particleSystemBorn.reset();
  // Clearing removes drops already in the air, so a recycled block starts dry. The flags drop to
  // false as well, so if the view still reports rain or snow, the next frame starts it again.
  StopRain(true);
  StopSnow(true);
}

engine::ParticleSystem& ScenarioController::AddParticlesBorn(engine::Vec3 position) {
  // A block keeps one birth effect at a time: a second call destroys the first object before
  // making its own.
  if (engine::ParticleSystem* old = _particleSystemBorn.get()) engine().Destroy(old->gameObject());
  // Under the ground layer when the block has one (it moves with the block either way).
  engine::Transform* ground = transform().Find("Layer_suelo");
  auto& object = engine().CreateGameObject("ParticlesBorn", ground != nullptr ? ground : &transform());
  // The position is in world space, so it is set after the parent is known; z is forced to 0.
  object.transform().SetPosition({position.x, position.y, 0});
  auto& system = object.AddComponent<engine::ParticleSystem>();
  system.SetSortingLayerName(kBornLayer);
  system.SetSortingOrder(kBornOrder);
  auto& main = system.main();
  main.playOnAwake = false;
  main.looping = false;
  main.duration = 2;
  main.startLifetime = {0.9f, 1.6f};
  main.startSpeed = {1.2f, 2.6f};
  main.startSize = {0.1f, 0.24f};
  main.angularVelocity = {-180, 180};
  main.startColorMin = {1, 0.95f, 0.7f, 1};
  main.startColorMax = {1, 1, 1, 1};
  main.gravityModifier = 0.12f;
  main.maxParticles = 120;
  // Over the 2 second duration this rate gives about 36 particles, which leaves room for the burst
  // under the cap of 120.
  system.emission().rateOverTime = 18;
  system.emission().bursts = {{0, 28, 1, 0.01f}};
  system.shape().shapeType = engine::ParticleShapeType::Cone;
  system.shape().angle = 40;
  system.shape().radius = 0.25f;
  system.colorOverLifetime().enabled = true;
  system.colorOverLifetime().color = engine::ColorGradient::Fade({1, 1, 1, 1}, {1, 1, 1, 0});
  system.sizeOverLifetime().enabled = true;
  system.sizeOverLifetime().end = 0.4f;
  if (auto* library = engine().service<engine::SpriteLibrary>(); library != nullptr && library->Has("chispa"))
    system.rendererModule().sprite = library->GetSprite("chispa");
  // Left stopped and empty, so nothing shows until the caller plays it.
  system.Stop(engine::ParticleSystemStopBehavior::StopEmittingAndClear);
  _particleSystemBorn = engine::Handle<engine::ParticleSystem>(&system);
  return system;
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

void ScenarioController::CalculateExtents() {
  const engine::Vec3 p = transform().position();
  bottomLeft = {p.x, p.y};
  bottomRight = {p.x + Constants::scenarioWidth, p.y};
  topLeft = {p.x, p.y + Constants::scenarioHeight};
  topRight = {p.x + Constants::scenarioWidth, p.y + Constants::scenarioHeight};
}

// Both comparisons are strict, so a point exactly on the edge between two neighbouring blocks is
// inside neither.
bool ScenarioController::CheckPositionInside(engine::Vec3 pos) const {
  const float x = transform().position().x;
  return pos.x > x && pos.x < x + Constants::scenarioWidth;
}

const std::vector<ScenarioItemBase*>& ScenarioController::ItemsBase() {
  // A separate flag, not an empty list, marks the search as done, so a block without items is not
  // searched every frame. Items added after the first call are not picked up.
  if (!_itemsCollected) {
    _itemsBase = gameObject().GetComponentsInChildren<ScenarioItemBase>(true);
    _itemsCollected = true;
  }
  return _itemsBase;
}

void ScenarioController::CalculateScrollsPositions(float relativePosition) {
  _relativePosition = relativePosition;
  for (ScenarioScroll* layer : _layers) layer->SetRelativePosition(relativePosition);
  // Before Init there is no view: the layers still slide, but items and weather stay untouched.
  if (_view == nullptr) return;
  for (ScenarioItemBase* item : ItemsBase()) {
    item->SetYearPercentage(_view->yearPercentage, _view->season);
    item->Tick(_view->deltaTime);
  }
  // Play and Stop are called only when view and flag disagree. Stopping without clearing lets the
  // drops in the air finish their fall.
  if (_view->snowing && !_snowing) StartSnow();
  if (!_view->snowing && _snowing) StopSnow(false);
  if (_view->raining && !_raining) StartRain();
  if (!_view->raining && _raining) StopRain(false);
  // Weather runs at five times the scroll's relative speed, with a floor: 0.1 gives 0.5, while 0
  // gives 0.2, so rain and snow keep falling when the scroll stands still.
  const float speed = std::max(5 * _view->relativeSpeed, kMinWeatherSpeed);
  for (engine::ParticleSystem* system : _particlesRain) system->main().simulationSpeed = speed;
  for (engine::ParticleSystem* system : _particlesSnow) system->main().simulationSpeed = speed;
}

}  // namespace sprigel::presentation
