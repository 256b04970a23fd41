/*
 * Answers a scene's root query by asking its manager, which owns the objects.
 */
#include "engine/core/scene.hpp"

#include "engine/core/scene_manager.hpp"

namespace sprigel::engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const { return manager_->RootsOf(*this); }

}  // namespace sprigel::engine
