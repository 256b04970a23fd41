/*
 * Moves components through Created, Awoken, Started and Destroyed, and swaps whole scenes in and
 * out. Attach and RefreshTree wake what has become live, StartPending and the frame passes call
 * what is ready, and EndOfFrame destroys what was marked before it steps the load queue.
 * Destroying has two stages: Destroy flags and queues, then DestroyPending runs the hooks and
 * frees the memory. Hooks can re-enter the manager, so many loops walk by index or over copies,
 * and a stage is set before its hook runs.
 */
#include "engine/core/scene_manager.hpp"

#include "engine/core/engine_context.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace sprigel::engine {

SceneManager::SceneManager(EngineContext& engine) : engine_(&engine) {
  scenes_.push_back(std::make_unique<Scene>(*this, "DontDestroyOnLoad"));
  persistent_ = scenes_.back().get();
  // Both starting scenes count as activated, so components attached before any load wake at once.
  persistent_->activated_ = true;
  scenes_.push_back(std::make_unique<Scene>(*this, "Untitled"));
  active_ = scenes_.back().get();
  active_->activated_ = true;
}

SceneManager::~SceneManager() {
  DestroyAll();
}

void SceneManager::RegisterScene(std::string name, SceneBuilder build, ScenePrepare prepare) {
  registered_[std::move(name)] = SceneEntry{std::move(build), std::move(prepare)};
}

bool SceneManager::HasScene(std::string_view name) const {
  return registered_.count(std::string(name)) != 0;
}

void SceneManager::LoadScene(std::string_view name) {
  auto it = registered_.find(std::string(name));
  if (it == registered_.end()) {
    spdlog::error("[SceneManager] Unknown scene {}", name);
    return;
  }
  // The entry's address stays good while the load waits, because an unordered_map does not move
  // its elements when it grows. Registering the name again overwrites that entry in place, so a
  // queued load would then use the new builder.
  loads_.push_back(PendingLoad{std::make_shared<AsyncOperation>(std::string(name)), &it->second,
                               engine_->time().frameCount(), false});
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  auto it = registered_.find(std::string(name));
  if (it == registered_.end()) {
    spdlog::error("[SceneManager] Unknown scene {}", name);
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>(std::string(name));
  loads_.push_back(PendingLoad{op, &it->second, engine_->time().frameCount(), true});
  return op;
}

void SceneManager::AddSceneLoadedListener(std::function<void(Scene&)> listener) {
  sceneLoaded_.push_back(std::move(listener));
}

GameObject& SceneManager::CreateGameObject(std::string name, Transform* parent) {
  Scene* scene =
      parent != nullptr ? &parent->gameObject().scene() : (building_ != nullptr ? building_ : active_);
  objects_.push_back(std::make_unique<GameObject>(*this, *scene, std::move(name)));
  ++hierarchyVersion_;
  GameObject& object = *objects_.back();
  if (parent != nullptr) object.transform().SetParent(parent, false);
  return object;
}

void SceneManager::SetSceneRecursive(GameObject& object, Scene& scene) {
  object.scene_ = &scene;
  for (Transform* child : object.transform().children()) SetSceneRecursive(child->gameObject(), scene);
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
  // Works from the root because MarkDestroy descends through children: an object moved alone would
  // still go down with a parent left in the old scene.
  GameObject& root = object.transform().root().gameObject();
  SetSceneRecursive(root, *persistent_);
  // The persistent scene is activated, so objects taken from a scene still being built wake here.
  RefreshTree(root);
}

std::vector<GameObject*> SceneManager::RootsOf(const Scene& scene) const {
  std::vector<GameObject*> roots;
  for (const auto& o : objects_) {
    if (o->scene_ == &scene && o->transform().parent() == nullptr && !o->pendingDestroy_)
      roots.push_back(o.get());
  }
  return roots;
}

GameObject* SceneManager::Find(std::string_view name) const {
  for (const auto& o : objects_) {
    // Objects of a scene that is built but not yet activated are passed over, so a lookup during
    // an async load still finds the old scene's objects.
    if (o->name_ == name && !o->pendingDestroy_ && o->scene_->activated_ && o->activeInHierarchy())
      return o.get();
  }
  return nullptr;
}

std::vector<GameObject*> SceneManager::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_) {
    if (o->tag_ == tag && !o->pendingDestroy_ && o->scene_->activated_ && o->activeInHierarchy()) {
      out.push_back(o.get());
    }
  }
  return out;
}

// --- lifecycle --------------------------------------------------------------

void SceneManager::Attach(GameObject& object, std::unique_ptr<Component> component, bool framed) {
  Component& c = *component;
  c.gameObject_ = &object;
  ++hierarchyVersion_;
  object.components_.push_back(std::move(component));
  components_.push_back(&c);
  if (framed && c.frameCalls_) framed_.push_back(&c);
  // Comes last because Awake and OnEnable may run inside this call, and by then the component must
  // be owned by its object and listed.
  RefreshComponent(c);
}

void SceneManager::ResumeActivation(GameObject& root) {
  // Suspensions nest: after two SuspendActivation calls the first resume leaves the count at 1 and
  // wakes nothing, and the second refreshes the tree of the root it was given.
  if (suspended_ > 0) --suspended_;
  if (suspended_ == 0) RefreshTree(root);
}

void SceneManager::RefreshComponent(Component& c) {
  if (c.stage_ == ComponentStage::Destroyed || suspended_ > 0) return;
  GameObject& object = *c.gameObject_;
  const bool objectLive = object.scene_->activated_ && object.activeInHierarchy() && !object.pendingDestroy_;
  // Awake does not depend on enabled_: a disabled component on a live object wakes here, but gets
  // no OnEnable until it is enabled. Setting the stage first keeps a nested refresh from waking it
  // twice.
  if (objectLive && !c.pendingDestroy_ && c.stage_ == ComponentStage::Created) {
    c.stage_ = ComponentStage::Awoken;
    c.Awake();
  }
  // Awake may have changed the flags.
  const bool shouldBeLive = object.scene_->activated_ && object.activeInHierarchy() &&
                            !object.pendingDestroy_ && !c.pendingDestroy_ && c.enabled_ &&
                            c.stage_ != ComponentStage::Created;
  if (shouldBeLive && !c.live_) {
    c.live_ = true;
    c.OnEnable();
    c.EngineLiveChanged(true);
  } else if (!shouldBeLive && c.live_) {
    c.EngineLiveChanged(false);
    c.live_ = false;
    c.OnDisable();
  }
}

void SceneManager::RefreshTree(GameObject& object) {
  ++hierarchyVersion_;
  if (suspended_ > 0) return;
  // Components may add components while waking; walk by index.
  for (std::size_t i = 0; i < object.components_.size(); ++i) RefreshComponent(*object.components_[i]);
  // A copy, since a hook run below may re-parent objects and change the list being walked.
  const std::vector<Transform*> children = object.transform().children();
  for (Transform* child : children) RefreshTree(child->gameObject());
}

void SceneManager::StartPending() {
  // The count is taken once, so components attached by a Start wait for the next call. One that is
  // not live stays Awoken and is started by a later call after it goes live.
  const std::size_t n = framed_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = framed_[i];
    if (c->live_ && c->stage_ == ComponentStage::Awoken) {
      c->stage_ = ComponentStage::Started;
      c->Start();
    }
  }
}

namespace {
template <typename F>
void ForEachStarted(const std::vector<Component*>& list, F&& f) {
  const std::size_t n = list.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (c->isActiveAndEnabled() && c->stage() == ComponentStage::Started) f(*c);
  }
}
}  // namespace

template <typename F>
void SceneManager::ForEachFrameCalled(F&& f) {
  // Components made during the pass wait for the next one.
  const std::size_t n = framed_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = framed_[i];
    // Tested at the moment of the call, so a component disabled by an earlier one in the same pass
    // is skipped.
    if (c->live_ && c->stage_ == ComponentStage::Started) f(*c);
  }
}

void SceneManager::FixedUpdateAll() {
  ForEachFrameCalled([](Component& c) { c.FixedUpdate(); });
}
void SceneManager::UpdateAll() {
  ForEachFrameCalled([](Component& c) { c.Update(); });
}
void SceneManager::LateUpdateAll() {
  ForEachFrameCalled([](Component& c) { c.LateUpdate(); });
}
void SceneManager::BroadcastPause(bool paused) {
  ForEachStarted(framed_, [paused](Component& c) { c.OnApplicationPause(paused); });
}
void SceneManager::BroadcastFocus(bool focused) {
  ForEachStarted(framed_, [focused](Component& c) { c.OnApplicationFocus(focused); });
}

// --- destruction ------------------------------------------------------------

void SceneManager::MarkDestroy(GameObject& object) {
  // The flag lets an object enter pendingObjects_ once, however often it is destroyed. Find and
  // RootsOf skip it from now on, though its hooks run later.
  if (object.pendingDestroy_) return;
  object.pendingDestroy_ = true;
  ++hierarchyVersion_;
  pendingObjects_.push_back(&object);
  for (Transform* child : object.transform().children()) MarkDestroy(child->gameObject());
}

void SceneManager::Destroy(GameObject& object) {
  MarkDestroy(object);
}

void SceneManager::Destroy(Component& component) {
  if (component.pendingDestroy_ || component.stage_ == ComponentStage::Destroyed) return;
  component.pendingDestroy_ = true;
  ++hierarchyVersion_;
  pendingComponents_.push_back(&component);
}

void SceneManager::DestroyNow(std::vector<GameObject*>& objects) {
  // Children before parents, so each OnDestroy still sees its ancestors.
  std::vector<GameObject*> order;
  order.reserve(objects.size());
  auto depth = [](GameObject* o) {
    int d = 0;
    for (Transform* t = o->transform().parent(); t != nullptr; t = t->parent()) ++d;
    return d;
  };
  std::vector<std::pair<int, GameObject*>> byDepth;
  byDepth.reserve(objects.size());
  for (GameObject* o : objects) byDepth.emplace_back(depth(o), o);
  // A root, child and grandchild at depths 0, 1 and 2 come out as 2, 1, 0; the stable sort keeps
  // objects of equal depth in the order they were marked.
  std::stable_sort(byDepth.begin(), byDepth.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  for (auto& [d, o] : byDepth) {
    // By index, as a hook may add a component to this object. Such a latecomer is not woken,
    // because the object is pending, and passes to Destroyed without OnDestroy.
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (c.stage_ == ComponentStage::Destroyed) continue;
      if (c.live_) {
        c.EngineLiveChanged(false);
        c.live_ = false;
        c.OnDisable();
      }
      const bool awoken = c.stage_ != ComponentStage::Created;
      c.stage_ = ComponentStage::Destroyed;
      if (awoken) c.OnDestroy();
    }
  }
  for (auto& [d, o] : byDepth) {
    // Unlinking waits until the hooks above have run, and must come before the objects are freed
    // so that a surviving parent keeps no link to a dead child.
    o->transform().SetParent(nullptr, false);
  }
  anyDestroyed_ = true;
}

void SceneManager::DestroyPending() {
  // OnDestroy may destroy more; run until quiet.
  for (int round = 0; round < 16 && (!pendingObjects_.empty() || !pendingComponents_.empty()); ++round) {
    std::vector<Component*> comps;
    // Swapped out so that a hook destroying more components adds to the next round's list, not to
    // the one being walked.
    comps.swap(pendingComponents_);
    for (Component* c : comps) {
      if (c->stage_ == ComponentStage::Destroyed) continue;
      if (c->live_) {
        c->EngineLiveChanged(false);
        c->live_ = false;
        c->OnDisable();
      }
      const bool awoken = c->stage_ != ComponentStage::Created;
      c->stage_ = ComponentStage::Destroyed;
      if (awoken) c->OnDestroy();
      anyDestroyed_ = true;
    }
    std::vector<GameObject*> objs;
    objs.swap(pendingObjects_);
    if (!objs.empty()) DestroyNow(objs);
  }
  if (!anyDestroyed_) return;
  anyDestroyed_ = false;
  ++hierarchyVersion_;
  // The raw pointer lists are swept first, because the test reads the component's stage and the
  // sweeps below free the components.
  std::erase_if(components_, [](Component* c) { return c->stage_ == ComponentStage::Destroyed; });
  std::erase_if(framed_, [](Component* c) { return c->stage_ == ComponentStage::Destroyed; });
  for (auto& o : objects_) {
    if (o->pendingDestroy_) continue;
    std::erase_if(o->components_, [](const auto& c) { return c->stage_ == ComponentStage::Destroyed; });
  }
  std::erase_if(objects_, [](const auto& o) { return o->pendingDestroy_; });
}

void SceneManager::DestroyAll() {
  for (auto& o : objects_) MarkDestroy(*o);
  DestroyPending();
  loads_.clear();
}

void SceneManager::EndOfFrame() {
  // Runs first so that objects destroyed during the frame are gone before a load builds or
  // activates anything.
  DestroyPending();
  ProcessLoads();
}

// --- scene loading ----------------------------------------------------------

bool SceneManager::StepLoad(PendingLoad& load) {
  AsyncOperation& op = *load.op;
  // An async load asked for in frame 10 is held back while the count is 10 and begins at 11.
  if (load.async && load.requestedFrame >= engine_->time().frameCount()) return false;  // starts next frame
  if (!load.prepared) {
    if (load.entry->prepare) {
      float p = 0.0f;
      do {
        // Preparation fills the first nine tenths of the progress, so 0.5 here reports 0.45. An
        // async load polls once and returns; a plain load loops until prepare reports 1, all
        // within this frame.
        p = std::clamp(load.entry->prepare(), 0.0f, 1.0f);
        op.progress_ = 0.9f * p;
      } while (!load.async && p < 1.0f);
      if (p < 1.0f) return false;
    }
    load.prepared = true;
  }
  if (load.built == nullptr) {
    scenes_.push_back(std::make_unique<Scene>(*this, op.sceneName_));
    load.built = scenes_.back().get();
    // Sends objects made without a parent into the new scene. It is not activated yet, so their
    // components stay in Created until ActivateScene refreshes them.
    building_ = load.built;
    load.entry->build(*load.built, *engine_);
    building_ = nullptr;
    op.progress_ = 0.9f;
    if (load.async) return false;  // activation at the earliest on the next frame
  }
  if (load.async && !op.allowSceneActivation_) return false;
  ActivateScene(*load.built);
  op.progress_ = 1.0f;
  op.done_ = true;
  auto callbacks = std::move(op.completed_);
  for (auto& cb : callbacks) cb();
  // A copy, so a listener may add another while being called; the newcomer first hears of the next
  // load.
  auto listeners = sceneLoaded_;
  for (auto& l : listeners) l(*load.built);
  return true;
}

void SceneManager::ActivateScene(Scene& scene) {
  Scene* old = active_;
  for (auto& o : objects_) {
    // Objects moved to the persistent scene no longer match and survive.
    if (o->scene_ == old) MarkDestroy(*o);
  }
  // The old scene's OnDestroy hooks finish before the new scene's objects wake. The scene itself
  // is erased afterwards, since its objects point to it until they are freed.
  DestroyPending();
  std::erase_if(scenes_, [old](const auto& s) { return s.get() == old; });
  active_ = &scene;
  scene.activated_ = true;
  for (GameObject* root : RootsOf(scene)) RefreshTree(*root);
}

void SceneManager::ProcessLoads() {
  // One load at a time, in request order; a newer load does not cancel an older one.
  while (!loads_.empty()) {
    // A load that is not finished holds back those behind it, including plain ones. Callbacks may
    // queue further loads during the step, as push_back on a deque leaves references to its
    // elements valid.
    if (!StepLoad(loads_.front())) break;
    loads_.pop_front();
  }
}

}  // namespace sprigel::engine
