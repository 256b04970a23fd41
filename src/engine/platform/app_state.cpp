#include "engine/platform/app_state.hpp"

#include "engine/audio/audio_system.hpp"
#include "engine/core/engine_context.hpp"

namespace sprigel::engine {

void AppStateTracker::SetFocused(EngineContext& engine, bool focused) {
  focused_ = focused;
  Apply(engine);
}

void AppStateTracker::SetBackground(EngineContext& engine, bool background) {
  background_ = background;
  Apply(engine);
}

void AppStateTracker::Apply(EngineContext& engine) {
  if (AudioSystem* audio = engine.service<AudioSystem>()) {
    audio->SetPaused(AudioPauseReason::Focus, !focused_);
    audio->SetPaused(AudioPauseReason::Application, background_);
  }
  // Focus first, so a component sees the focus change before the pause it causes.
  engine.SetFocused(focused_);
  engine.SetPaused(!focused_ || background_);
}

}  // namespace sprigel::engine
