#pragma once

// The base of every behaviour attached to a GameObject.
//
// Lifecycle contract (the order every component can rely on):
//
//  1. Construction. AddComponent<T>(args...) constructs the component; its
//     gameObject() is not set yet, so constructors touch nothing of the scene.
//  2. Awake(), once, as soon as the object is active in the hierarchy and its
//     scene is activated: at once from AddComponent in a running scene, at
//     activation for the objects a scene builder or an async load made, or
//     when an inactive object first becomes active. Awake runs even when the
//     component itself is disabled.
//  3. OnEnable(), right after Awake and each time the component becomes live
//     again (enabled, object active in the hierarchy, scene activated).
//  4. Start(), once, before the first Update of a live component; it runs in
//     the frame after (or the frame of) creation, never in the middle of
//     another component's Update.
//     A component whose class has none of Start, the updates, pause or focus
//     is left out of the frame's lists: its stage stays Awoken.
//  5. Each frame, for live started components, in creation order:
//       FixedUpdate() zero or more times (50 Hz by default, from an
//       accumulator of scaled time), then Update(), then the engine's delayed
//       calls and routines, then LateUpdate(), then rendering.
//  6. OnDisable() whenever a live component stops being live (SetEnabled(false),
//     its object or an ancestor deactivated, or before destruction).
//  7. OnDestroy(), once, when the component or its object is destroyed, if
//     Awake ran. Destroy() is deferred to the end of the frame; until then the
//     object still exists (handles stay alive) but is marked pendingDestroy.
//     Scene loads destroy every object of the old scene except those marked
//     DontDestroyOnLoad.
//  8. OnApplicationPause(bool) and OnApplicationFocus(bool) reach every live
//     component when the application is paused/resumed or loses/gains focus.
//
// Components created during a frame join the update lists of the next frame.

#include "engine/core/handle.hpp"

namespace sprigel::engine {

class EngineContext;
class GameObject;
class SceneManager;
class Time;
class Transform;

// Where a component is in its lifecycle.
enum class ComponentStage { Created, Awoken, Started, Destroyed };

class Component : public Tracked {
 public:
  Component() = default;
  ~Component() override = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  EngineContext& engine() const;
  const Time& time() const;

  // The component's own flag; it is live only while also active in the hierarchy.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  // Enabled, object active in the hierarchy, scene activated, OnEnable delivered.
  bool isActiveAndEnabled() const { return live_; }
  ComponentStage stage() const { return stage_; }
  bool pendingDestroy() const { return pendingDestroy_; }

 protected:
  // Engine parts (renderers, colliders) register here; called right after
  // OnEnable and right before OnDisable. Not for game code.
  virtual void EngineLiveChanged(bool /*live*/) {}
  // Called when the object's layer changes (colliders keep the physics world's layer index true).
  virtual void EngineLayerChanged() {}
  // For a component with no Start, Update, LateUpdate or FixedUpdate (a collider), called in its
  // constructor: the frame passes it over, and so do the pause and focus calls.
  void SkipFrameCalls() { frameCalls_ = false; }

 private:
  friend class GameObject;
  friend class SceneManager;

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool frameCalls_ = true;
  bool live_ = false;
  bool pendingDestroy_ = false;
  ComponentStage stage_ = ComponentStage::Created;
};

}  // namespace sprigel::engine
