/*
 * Each tick writes an absolute z angle, running between the angle at construction and that angle
 * plus relZ, so it overwrites other changes to that rotation.
 */
#include "presentation/scenery/hierba_rotation_animation.hpp"

#include "engine/core/transform.hpp"

namespace sprigel::presentation {

HierbaRotationAnimation::HierbaRotationAnimation(engine::Transform& target, float duration, float relZ)
    : _target(&target), _rotation(target.localRotationZ(), relZ, duration) {}

void HierbaRotationAnimation::Tick(float deltaTime) {
  _target->SetLocalRotationZ(_rotation.Advance(deltaTime));
}

}  // namespace sprigel::presentation
