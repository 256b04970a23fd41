#pragma once

// Tween helpers usable with any runner: the tweens started here are not registered anywhere, so only
// their handle cancels them.

#include "lib/tween.hpp"
#include "lib/tween_runner.hpp"

#include <memory>

namespace sprigel {

class Tweens {
 public:
  // Starts the tween's routine on `runner` and stores the handle and the runner in the tween.
  static void TweenTo(TweenRunner& runner, const TweenPtr& tween);
  // A new tween of `target` over `time` with everything else taken from `settings`, started on `runner`.
  static TweenPtr TweenTo(TweenRunner& runner, std::shared_ptr<TweenTarget> target, float time,
                          Tween settings = {});
  // Stops the tween's routine when the tween, its runner and its handle still exist.
  static void CancelTween(const TweenPtr& tween);
  static void CancelTween(TweenRunner& runner, TweenRunner::RoutineId routine);
};

}  // namespace sprigel
