/*
 * Builds the input, render world and scene manager, then passes object requests and application
 * state changes on to the scene manager. Delayed destruction goes through the scheduler first.
 */
#include "engine/core/engine_context.hpp"

#include <spdlog/spdlog.h>

#include "engine/input/input.hpp"
#include "engine/render/render_world.hpp"

namespace sprigel::engine {

EngineContext::EngineContext()
    : input_(std::make_unique<Input>()),
      renderWorld_(std::make_unique<RenderWorld>()),
      scenes_(std::make_unique<SceneManager>(*this)) {}

// Services are popped one by one from the back because destroying the vector itself promises no
// such order.
EngineContext::~EngineContext() {
  // Objects first: their OnDestroy may still use services and the render world.
  scenes_->DestroyAll();
  while (!services_.empty()) services_.pop_back();
}

GameObject* EngineContext::Instantiate(std::string_view path, Transform* parent) {
  const TemplateBuilder* builder = resources_.FindTemplate(path);
  if (builder == nullptr) {
    spdlog::error("[Resources] No template {}", path);
    return nullptr;
  }
  // "ui/Button" gives "Button"; a path without a slash is used whole.
  const auto slash = path.rfind('/');
  std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
  // Activation is held while the builder runs. The unknown-path return comes earlier, so it leaves
  // nothing suspended.
  scenes_->SuspendActivation();
  GameObject& root = scenes_->CreateGameObject(name, parent);
  (*builder)(root);
  // Appended after the builder ran, so a name the builder sets is kept.
  root.SetName(root.name() + " (Clone)");
  scenes_->ResumeActivation(root);
  return &root;
}

void EngineContext::Destroy(GameObject& object, float delay) {
  if (delay <= 0.0f) {
    scenes_->Destroy(object);
    return;
  }
  // The object may be gone before the delay ends; a captured reference would then dangle.
  Handle<GameObject> handle(object);
  scheduler_.Invoke(delay, [this, handle] {
    if (GameObject* o = handle.get()) scenes_->Destroy(*o);
  });
}

void EngineContext::SetPaused(bool paused) {
  const AppState next = paused ? AppState::Paused : AppState::Running;
  if (next == appState_) return;
  appState_ = next;
  scenes_->BroadcastPause(paused);
}

void EngineContext::SetFocused(bool focused) {
  if (focused == focused_) return;
  focused_ = focused;
  scenes_->BroadcastFocus(focused);
}

}  // namespace sprigel::engine
