#pragma once

// The persistent tween runner of the game. It lives for the whole run (scene loads do not end it) and
// keeps the list of running tweens so that they can be cancelled by tween or by target object. Whoever
// runs the frame hands it the frame times: `Juggler::Instance().BeginFrame(...)` at the start of the
// frame and `Update()` where tweens are due.

#include "lib/tween.hpp"
#include "lib/tween_runner.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace sprigel {

class Juggler {
 public:
  // The runner; created when none exists (also after Shutdown, which it undoes).
  static Juggler& Instance();
  // A runner exists and the application is not shutting it down.
  static bool Alive();
  // End of the application: destroys the runner; until Instance() is asked for again, the calls below
  // do nothing and return no tween.
  static void Shutdown();

  // Builds a tween of `target` over `time` (everything else from `settings`), registers it and starts it.
  static TweenPtr TweenTo(std::shared_ptr<TweenTarget> target, float time, Tween settings = {});
  // Registers and starts a tween built by the caller; returns it, or none when the runner is gone.
  static TweenPtr TweenTo(TweenPtr tween);
  static void OnTweenEnd(const TweenPtr& tween);
  static void CancelTween(const TweenPtr& tween);
  // Every registered tween of that object; nothing when the object is gone.
  static void CancelTweens(const TweenTarget& go);
  static void CancelAllTweens();
  // Calls `delayedFunction` after `delay` seconds. Not registered: only CancelTween with the returned
  // tween stops it.
  static TweenPtr DelayCall(std::function<void()> delayedFunction, float delay, bool timescaled = true);

  static const std::vector<TweenPtr>& tweensActivos();

  void BeginFrame(float scaledDeltaTime, float unscaledDeltaTime) {
    runner_->BeginFrame(scaledDeltaTime, unscaledDeltaTime);
  }
  void Update() { runner_->Update(); }
  void Advance(float scaledDeltaTime, float unscaledDeltaTime) {
    runner_->Advance(scaledDeltaTime, unscaledDeltaTime);
  }
  TweenRunner& runner() { return *runner_; }

  Juggler(const Juggler&) = delete;
  Juggler& operator=(const Juggler&) = delete;
  ~Juggler();

 private:
  Juggler();
  static Juggler* Current();

  class SelfTarget;

  std::shared_ptr<TweenRunner> runner_;
  std::shared_ptr<TweenTarget> self_;
  std::vector<TweenPtr> tweensActivos_;
};

}  // namespace sprigel
