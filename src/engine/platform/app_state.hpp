#pragma once

// Focus and background state from a platform's events, turned into the
// engine's application pause and focus and the audio pause. The application
// is paused while unfocused or in the background; sound follows with its own
// reasons, so focus coming back never wakes sound the game has paused itself.

namespace sprigel::engine {

class EngineContext;

class AppStateTracker {
 public:
  void SetFocused(EngineContext& engine, bool focused);
  void SetBackground(EngineContext& engine, bool background);
  bool focused() const { return focused_; }
  bool background() const { return background_; }

 private:
  void Apply(EngineContext& engine);

  bool focused_ = true;
  bool background_ = false;
};

}  // namespace sprigel::engine
