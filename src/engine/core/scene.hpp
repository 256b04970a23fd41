#pragma once

// A scene: a named set of root objects. Objects belong to exactly one scene;
// the SceneManager owns them and destroys a scene's objects when another scene
// replaces it.

#include <string>
#include <utility>
#include <vector>

namespace sprigel::engine {

class GameObject;
class SceneManager;

class Scene {
 public:
  Scene(SceneManager& manager, std::string name) : manager_(&manager), name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  // Built and activated: its objects have woken up.
  bool isLoaded() const { return activated_; }
  std::vector<GameObject*> GetRootGameObjects() const;
  int rootCount() const { return static_cast<int>(GetRootGameObjects().size()); }

 private:
  friend class SceneManager;
  SceneManager* manager_;
  std::string name_;
  bool activated_ = false;
};

}  // namespace sprigel::engine
