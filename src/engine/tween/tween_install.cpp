/*
 * Looks the manager up among the context's services and creates it only if none is there.
 */
#include "engine/tween/tween_install.hpp"

#include "engine/core/engine_context.hpp"
#include "engine/core/engine_loop.hpp"
#include "engine/tween/tween_manager.hpp"

#include <memory>

namespace sprigel::engine {

TweenManager& InstallTweens(EngineContext& engine, EngineLoop& loop) {
  // Returning before the hook is added keeps a second call from advancing tweens twice per frame.
  if (TweenManager* existing = engine.service<TweenManager>()) return *existing;
  TweenManager& manager = engine.SetService(std::make_unique<TweenManager>());
  loop.AddFrameHook([](EngineContext& e) {
    // Looked up each frame rather than captured, so the hook does nothing without the service.
    if (TweenManager* m = e.service<TweenManager>()) {
      m->Update(e.time().deltaTime(), e.time().unscaledDeltaTime());
    }
  });
  return manager;
}

TweenManager* Tweens(EngineContext& engine) {
  return engine.service<TweenManager>();
}

}  // namespace sprigel::engine
