#include "simulation/stage/hazards/stage_hazards.hpp"

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/hazards/moths_controller.hpp"
#include "simulation/stage/hazards/rayo_controller.hpp"
#include "simulation/stage/hazards/topota_controller.hpp"

namespace sprigel {

namespace {

constexpr const char* kHazards = "Hazards";

template <typename T>
T* OnStage(const GameController& controller) {
  T* instance = T::Instance();
  if (instance == nullptr || instance->pendingDestroy()) return nullptr;
  return &instance->engine() == &controller.engine() ? instance : nullptr;
}

// True when a controller of this kind may be made: none exists anywhere (one on its way out still
// holds the instance until it is gone).
template <typename T>
bool Missing() {
  return T::Instance() == nullptr;
}

template <typename T>
T* Make(GameController& controller, engine::Transform& parent, const char* name) {
  if (T* existing = OnStage<T>(controller)) return existing;
  if (!Missing<T>()) return nullptr;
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
  // Another stage holds the instances that are not ours: nothing to make.
  if (!Missing<TopotaController>() && !Missing<MothsController>() && !Missing<RayoController>()) return found;
  engine::Transform* parent = nullptr;
  for (engine::Transform* child : controller.transform().children()) {
    if (child->gameObject().name() == kHazards) parent = child;
  }
  if (parent == nullptr)
    parent = &controller.engine().CreateGameObject(kHazards, &controller.transform()).transform();
  StageHazards made;
  made.topota = Make<TopotaController>(controller, *parent, "Topota");
  // The mole shows only once it starts.
  if (made.topota != nullptr && found.topota == nullptr) made.topota->gameObject().SetActive(false);
  made.moths = Make<MothsController>(controller, *parent, "Moths");
  made.rayo = Make<RayoController>(controller, *parent, "Rayo");
  return made;
}

}  // namespace sprigel
