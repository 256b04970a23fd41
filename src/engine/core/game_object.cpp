/*
 * Applies changes to one object and has the scene manager carry them further. Active and parent
 * changes store the new state first and then refresh the tree, while a layer change reaches just
 * the object's own components.
 */
#include "engine/core/game_object.hpp"

#include "engine/core/scene_manager.hpp"

namespace sprigel::engine {

GameObject::GameObject(SceneManager& manager, Scene& scene, std::string name)
    : manager_(&manager), scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

EngineContext& GameObject::engine() const {
  return manager_->engine();
}

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = &transform_; t != nullptr; t = t->parent()) {
    if (!t->gameObject().activeSelf_) return false;
  }
  return true;
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  manager_->RefreshTree(*this);
}

void GameObject::SetLayer(int layer) {
  if (layer == layer_) return;
  layer_ = layer;
  for (const auto& c : components_) c->EngineLayerChanged();
}

void GameObject::Attach(std::unique_ptr<Component> component, bool framed) {
  manager_->Attach(*this, std::move(component), framed);
}

void GameObject::OnParentChanged() {
  Transform* parent = transform_.parent();
  // The scene moves before the refresh, because being live depends on the scene being activated.
  // An object left without a parent keeps its scene.
  if (parent != nullptr && &parent->gameObject().scene() != scene_) {
    manager_->SetSceneRecursive(*this, parent->gameObject().scene());
  }
  manager_->RefreshTree(*this);
}

}  // namespace sprigel::engine
