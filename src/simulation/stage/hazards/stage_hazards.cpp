#include "simulation/stage/hazards/stage_hazards.hpp"

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/hazards/moths_controller.hpp"
#include "simulation/stage/hazards/rayo_controller.hpp"
#include "simulation/stage/hazards/topota_controller.hpp"

namespace sprigel {

namespace {

template <typename T>
T* OnStage(const GameController& controller) {
  T* instance = T::Instance();
  if (instance == nullptr || instance->pendingDestroy()) return nullptr;
  return &instance->engine() == &controller.engine() ? instance : nullptr;
}

template <typename T>
T* Make(GameController& controller, engine::Transform& parent, const char* name) {
  if (T* existing = OnStage<T>(controller)) return existing;
  if (T::Instance() != nullptr && !T::Instance()->pendingDestroy()) return nullptr;
  auto& object = controller.engine().CreateGameObject(name, &parent);
  return &object.AddComponent<T>(controller);
}

}  // namespace

StageHazards FindHazards(const GameController& controller) {
  return {OnStage<TopotaController>(controller), OnStage<MothsController>(controller),
          OnStage<RayoController>(controller)};
}

StageHazards EnsureHazards(GameController& controller) {
  StageHazards found = FindHazards(controller);
  if (found.topota != nullptr && found.moths != nullptr && found.rayo != nullptr) return found;
  engine::Transform* parent = nullptr;
  for (engine::Transform* child : controller.transform().children()) {
    if (child->gameObject().name() == "Hazards") parent = child;
  }
  if (parent == nullptr)
    parent = &controller.engine().CreateGameObject("Hazards", &controller.transform()).transform();
  StageHazards made;
  made.topota = Make<TopotaController>(controller, *parent, "Topota");
  // The mole shows only once it starts.
  if (made.topota != nullptr && found.topota == nullptr) made.topota->gameObject().SetActive(false);
  made.moths = Make<MothsController>(controller, *parent, "Moths");
  made.rayo = Make<RayoController>(controller, *parent, "Rayo");
  return made;
}

}  // namespace sprigel
