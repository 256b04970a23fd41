#pragma once

// Owns every GameObject, runs the component lifecycle and loads scenes.
//
// Scenes are registered by name with a builder that creates their objects
// (and, optionally, a preparation step polled once per frame during an async
// load, e.g. to build art). Loading a scene replaces the active one at the end
// of the frame; objects marked DontDestroyOnLoad survive in a scene of their
// own.

#include "engine/core/async_operation.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sprigel::engine {

class EngineContext;

using SceneBuilder = std::function<void(Scene& scene, EngineContext& engine)>;
// Polled once per frame while an async load prepares; returns its progress in [0, 1].
using ScenePrepare = std::function<float()>;

class SceneManager {
 public:
  explicit SceneManager(EngineContext& engine);
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  EngineContext& engine() const { return *engine_; }

  void RegisterScene(std::string name, SceneBuilder build, ScenePrepare prepare = {});
  bool HasScene(std::string_view name) const;
  // Replaces the active scene at the end of this frame.
  void LoadScene(std::string_view name);
  // Prepares and builds over the following frames; activation waits for
  // allowSceneActivation. Returns nullptr for an unknown scene.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  Scene& GetActiveScene() const { return *active_; }
  Scene& dontDestroyOnLoadScene() const { return *persistent_; }
  // Called after a scene was activated.
  void AddSceneLoadedListener(std::function<void(Scene&)> listener);

  // New objects go to the parent's scene, else to the scene being built, else the active one.
  GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
  // Moves the object's whole hierarchy into the scene that survives loads.
  void DontDestroyOnLoad(GameObject& object);
  // Deferred to the end of the frame.
  void Destroy(GameObject& object);
  void Destroy(Component& component);

  // The first active object with that name, or nullptr.
  GameObject* Find(std::string_view name) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  template <typename T>
  T* FindObjectOfType() const {
    for (Component* c : components_) {
      if (!c->live_) continue;
      if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> out;
    for (Component* c : components_) {
      if (!c->live_) continue;
      if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
    return out;
  }
  std::size_t objectCount() const { return objects_.size(); }
  // Grows whenever the object tree changes: an object made, re-parented, re-ordered among its siblings,
  // shown or hidden, a component added or destroyed. What caches the tree's shape checks it.
  std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }
  void NoteHierarchyChanged() { ++hierarchyVersion_; }
  std::vector<GameObject*> RootsOf(const Scene& scene) const;

  // While suspended (a template being built), new components wait for Awake
  // until ResumeActivation wakes the whole hierarchy.
  void SuspendActivation() { ++suspended_; }
  void ResumeActivation(GameObject& root);

  // Steps of the engine loop.
  void StartPending();
  void FixedUpdateAll();
  void UpdateAll();
  void LateUpdateAll();
  void EndOfFrame();
  void BroadcastPause(bool paused);
  void BroadcastFocus(bool focused);
  // Destroys every object at once (shutdown).
  void DestroyAll();

 private:
  // The started live components that take frame calls, in creation order.
  template <typename F>
  void ForEachFrameCalled(F&& f);
  friend class GameObject;
  friend class Component;

  struct SceneEntry {
    SceneBuilder build;
    ScenePrepare prepare;
  };
  struct PendingLoad {
    std::shared_ptr<AsyncOperation> op;
    const SceneEntry* entry = nullptr;
    std::int64_t requestedFrame = 0;
    bool async = false;
    bool prepared = false;
    Scene* built = nullptr;
  };

  void Attach(GameObject& object, std::unique_ptr<Component> component, bool framed);
  // Brings the lifecycle of every component below `object` in line with its state.
  void RefreshTree(GameObject& object);
  void RefreshComponent(Component& component);
  void MarkDestroy(GameObject& object);
  void DestroyPending();
  void DestroyNow(std::vector<GameObject*>& objects);
  void ProcessLoads();
  bool StepLoad(PendingLoad& load);
  void ActivateScene(Scene& scene);
  void SetSceneRecursive(GameObject& object, Scene& scene);

  EngineContext* engine_;
  std::unordered_map<std::string, SceneEntry> registered_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* active_ = nullptr;
  Scene* persistent_ = nullptr;
  Scene* building_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::uint64_t hierarchyVersion_ = 0;
  std::vector<Component*> components_;  // creation order
  std::vector<Component*> framed_;      // those of them that take Start and the frame calls
  std::vector<GameObject*> pendingObjects_;
  std::vector<Component*> pendingComponents_;
  std::deque<PendingLoad> loads_;
  std::vector<std::function<void(Scene&)>> sceneLoaded_;
  int suspended_ = 0;
  bool anyDestroyed_ = false;
};

}  // namespace sprigel::engine
