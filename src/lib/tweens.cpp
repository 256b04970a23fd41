/*
 * Starts tweens on a runner given by the caller and notes the handle and runner in the tween,
 * which is what cancelling by tween later relies on.
 */
#include "lib/tweens.hpp"

#include <utility>

namespace sprigel {

void Tweens::TweenTo(TweenRunner& runner, const TweenPtr& tween) {
  if (!tween) return;
  const TweenRunner::RoutineId id = runner.Start(tween);
  tween->routine = id;
  // Held weakly, so a tween does not keep its runner alive.
  tween->runner = runner.weak_from_this();
}

TweenPtr Tweens::TweenTo(TweenRunner& runner, std::shared_ptr<TweenTarget> target, float time,
                         Tween settings) {
  auto tween = std::make_shared<Tween>(std::move(settings));
  // Target and time replace whatever the settings held.
  tween->target = std::move(target);
  tween->time = time;
  TweenTo(runner, tween);
  return tween;
}

void Tweens::CancelTween(const TweenPtr& tween) {
  // A handle of zero means that no routine was recorded for this tween.
  if (!tween || tween->routine == 0) return;
  if (auto runner = tween->runner.lock()) runner->Stop(tween->routine);
}

void Tweens::CancelTween(TweenRunner& runner, TweenRunner::RoutineId routine) {
  runner.Stop(routine);
}

}  // namespace sprigel
