/*
 * Answers a component's transform, engine and time queries through its GameObject, so these must
 * wait until it is attached.
 */
#include "engine/core/component.hpp"

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene_manager.hpp"

namespace sprigel::engine {

Transform& Component::transform() const { return gameObject_->transform(); }

EngineContext& Component::engine() const { return gameObject_->engine(); }

const Time& Component::time() const { return engine().time(); }

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // Before attachment only the flag is stored, as there is no object to refresh through.
  if (gameObject_ != nullptr) gameObject_->sceneManager().RefreshComponent(*this);
}

}  // namespace sprigel::engine
