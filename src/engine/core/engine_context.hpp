#pragma once

// What the engine gives the game: time, scenes and objects, delayed calls,
// resources, raw input, the render world and the renderer, plus services that
// other engine parts attach (audio, art, ...). One EngineContext per running
// engine, reachable from every component through engine(); it is no global.

#include "engine/core/math.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/core/scheduler.hpp"
#include "engine/core/time.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace sprigel::engine {

class Input;
class Renderer;
class RenderWorld;

enum class AppState { Running, Paused };

class EngineContext {
 public:
  EngineContext();
  ~EngineContext();
  EngineContext(const EngineContext&) = delete;
  EngineContext& operator=(const EngineContext&) = delete;

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  SceneManager& scenes() { return *scenes_; }
  Scheduler& scheduler() { return scheduler_; }
  Resources& resources() { return resources_; }
  Input& input() { return *input_; }
  RenderWorld& renderWorld() { return *renderWorld_; }
  // The platform's renderer; nullptr before a platform is attached.
  Renderer* renderer() const { return renderer_; }
  void SetRenderer(Renderer* renderer) { renderer_ = renderer; }

  GameObject& CreateGameObject(std::string name, Transform* parent = nullptr) {
    return scenes_->CreateGameObject(std::move(name), parent);
  }
  // A copy of the template registered under `path`, named "<name> (Clone)";
  // its components wake once the whole copy is built. nullptr for an unknown path.
  GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
  // At the end of the frame, or after `delay` seconds of scaled time.
  void Destroy(GameObject& object, float delay = 0.0f);
  void Destroy(Component& component) { scenes_->Destroy(component); }
  void DontDestroyOnLoad(GameObject& object) { scenes_->DontDestroyOnLoad(object); }

  // Application state, driven by the platform (focus loss pauses).
  bool paused() const { return appState_ == AppState::Paused; }
  bool focused() const { return focused_; }
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  // This frame is drawn even where frames are not (a headless run): a snapshot reads it back next frame.
  void RequestDraw() { drawRequested_ = true; }
  bool TakeDrawRequest() { return std::exchange(drawRequested_, false); }

  // Services are owned here and destroyed after every object, newest first.
  template <typename T>
  T& SetService(std::unique_ptr<T> service) {
    T& ref = *service;
    const std::type_index type(typeid(T));
    std::erase_if(services_, [&](const auto& s) { return s.first == type; });
    services_.emplace_back(type, std::shared_ptr<void>(std::move(service)));
    return ref;
  }
  template <typename T>
  T* service() const {
    const std::type_index type(typeid(T));
    for (const auto& [t, s] : services_) {
      if (t == type) return static_cast<T*>(s.get());
    }
    return nullptr;
  }

 private:
  Time time_;
  Scheduler scheduler_;
  Resources resources_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<RenderWorld> renderWorld_;
  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> services_;
  std::unique_ptr<SceneManager> scenes_;
  Renderer* renderer_ = nullptr;
  AppState appState_ = AppState::Running;
  bool focused_ = true;
  bool quitRequested_ = false;
  bool drawRequested_ = false;
};

}  // namespace sprigel::engine
