#pragma once

// One seasonal look of a cloud: its back and its lit face over it, floating gently up and down at the
// pace its animation speed sets.

#include "presentation/scenery/ping_pong.hpp"

namespace sprigel::engine {
class SpriteRenderer;
class Transform;
}  // namespace sprigel::engine

namespace sprigel::presentation {

class CloudSeasonItem {
 public:
  // `back` may be null (a look drawn as its face alone); both outlive the item.
  CloudSeasonItem(engine::Transform& look, engine::SpriteRenderer* back, engine::SpriteRenderer& face,
                  float bob);

  // The back at `order`, the face at order + 1.
  void SetSpriteOrder(int order);
  // Both layers white with alpha `alpha`; a look faded out is not drawn.
  void SetAlpha(float alpha);
  void SetAnimatorSpeed(float speed) { _animatorSpeed = speed; }
  void Tick(float deltaTime);

  float Alpha() const { return _alpha; }
  int Order() const { return _order; }

 private:
  engine::Transform* _look;
  engine::SpriteRenderer* _back;
  engine::SpriteRenderer* _face;
  PingPong _bob;
  float _animatorSpeed = 1;
  float _alpha = 1;
  int _order = 0;
};

}  // namespace sprigel::presentation
