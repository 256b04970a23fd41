/*
 * Ties the port layer's lifetime and per-frame step to an object that scene changes leave alone.
 */
#include "app/root/port_layer_holder.hpp"

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"

namespace sprigel {

void PortLayerHolder::Update() {
  if (_porting) _porting->Update();
}

void PortLayerHolder::OnDestroy() {
  // Joins the worker; a task still running finishes first.
  _porting.reset();
}

PortLayerHolder* PortLayerHolder::Adopt(engine::EngineContext& engine, std::unique_ptr<Porting> porting) {
  // EnsurePortLayer gives null when a layer already exists, and then no object is created.
  if (!porting) return nullptr;
  engine::GameObject& object = engine.CreateGameObject("Porting");
  engine.DontDestroyOnLoad(object);
  return &object.AddComponent<PortLayerHolder>(std::move(porting));
}

}  // namespace sprigel
