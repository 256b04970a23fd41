/*
 * Writes one ping-pong value, started from the target's y scale, to both x and y, so a target with
 * unequal scales becomes uniform at the first tick; z is kept.
 */
#include "presentation/scenery/arbusto_animation.hpp"

#include "engine/core/transform.hpp"

namespace sprigel::presentation {

ArbustoAnimation::ArbustoAnimation(engine::Transform& target, float duration, float relScale)
    : _target(&target), _scale(target.localScale().y, relScale, duration) {}

void ArbustoAnimation::Tick(float deltaTime) {
  const float s = _scale.Advance(deltaTime);
  const engine::Vec3 now = _target->localScale();
  _target->SetLocalScale({s, s, now.z});
}

}  // namespace sprigel::presentation
