#pragma once

// A named node of a scene: a Transform, an active flag, a tag, a layer and the
// components attached to it. GameObjects are created and owned by the
// SceneManager (EngineContext::CreateGameObject, Instantiate) and destroyed
// with Destroy, which takes effect at the end of the frame.

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/transform.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace sprigel::engine {

class Scene;

class GameObject final : public Tracked {
 public:
  GameObject(SceneManager& manager, Scene& scene, std::string name);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer);

  bool activeSelf() const { return activeSelf_; }
  // Active itself and every ancestor active.
  bool activeInHierarchy() const;
  void SetActive(bool value);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }
  EngineContext& engine() const;
  SceneManager& sceneManager() const { return *manager_; }
  bool pendingDestroy() const { return pendingDestroy_; }

  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    Attach(std::move(owned), HasFrameCalls<T>());
    return ref;
  }

  // Returns the first match in list order, or nullptr. A component waiting for destruction is not
  // found, so a replacement added in the same frame is returned instead.
  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (c->pendingDestroy_) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }

  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (c->pendingDestroy_) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
  }

  // Depth first from this object; inactive objects are skipped unless asked.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    // Checks the whole ancestor chain, so a search started under an inactive parent finds nothing.
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    // Each child's subtree is finished before its next sibling, so a match in a grandchild under
    // the first child wins over one on the second child.
    for (Transform* child : transform_.children()) {
      if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }

  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }

  // Starts with this object itself and ignores active flags, so components on inactive ancestors
  // are found.
  template <typename T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t != nullptr; t = t->parent()) {
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    }
    return nullptr;
  }

  // The raw list, which unlike the lookups above includes components waiting for destruction.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class SceneManager;
  friend class Transform;

  template <typename T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : transform_.children())
      child->gameObject().CollectInChildren<T>(out, includeInactive);
  }

  // Whether T has any of the calls the frame makes: Start, the updates, pause or focus. Those
  // without (rectangles, pictures, texts…) are left out of the frame's lists, so a big interface
  // costs the frame nothing while it stands still.
  template <typename T>
  static constexpr bool HasFrameCalls() {
    using Plain = void (Component::*)();
    using Told = void (Component::*)(bool);
    return !std::is_same_v<decltype(&T::Start), Plain> || !std::is_same_v<decltype(&T::Update), Plain> ||
           !std::is_same_v<decltype(&T::LateUpdate), Plain> ||
           !std::is_same_v<decltype(&T::FixedUpdate), Plain> ||
           !std::is_same_v<decltype(&T::OnApplicationPause), Told> ||
           !std::is_same_v<decltype(&T::OnApplicationFocus), Told>;
  }
  void Attach(std::unique_ptr<Component> component, bool framed);
  void OnParentChanged();

  SceneManager* manager_;
  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool pendingDestroy_ = false;
  // Declared before components_, so it is destroyed after them and still exists while their
  // destructors run.
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace sprigel::engine
