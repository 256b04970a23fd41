/*
 * Slides a sprite along x while fading its alpha, starting from the values both had at
 * construction. The two ping-pongs have their own durations and delays, so they need not turn
 * together.
 */
#include "presentation/scenery/destello_agua_animation.hpp"

#include "engine/core/transform.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "presentation/scenery/scenery_data.hpp"

#include <algorithm>

namespace sprigel::presentation {

DestelloAguaAnimation::DestelloAguaAnimation(engine::Transform& target, engine::SpriteRenderer& sprite,
                                             const SceneryDecorationData& data)
    : _target(&target),
      _sprite(&sprite),
      _move(target.localPosition().x, data.target, data.duration, data.delay),
      _fade(sprite.color().a, data.fadeTarget, data.fadeDuration, data.fadeDelay) {}

void DestelloAguaAnimation::Tick(float deltaTime) {
  engine::Vec3 p = _target->localPosition();
  p.x = _move.Advance(deltaTime);
  _target->SetLocalPosition(p);
  engine::Color c = _sprite->color();
  // Held within 0 to 1, because the fade target comes from the decoration data without a range
  // check here.
  c.a = std::clamp(_fade.Advance(deltaTime), 0.0f, 1.0f);
  _sprite->SetColor(c);
}

}  // namespace sprigel::presentation
