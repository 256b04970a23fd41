/*
 * Keeps the layers of a cloud look in step for order and alpha, and bobs their shared transform
 * around a ping-pong that starts from its height at construction.
 */
#include "presentation/scenery/cloud_season_item.hpp"

#include "engine/core/transform.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace sprigel::presentation {

namespace {
constexpr float kBobSeconds = 2.5f;
}

CloudSeasonItem::CloudSeasonItem(engine::Transform& look, engine::SpriteRenderer* back,
                                 engine::SpriteRenderer& face, float bob)
    : _look(&look), _back(back), _face(&face), _bob(look.localPosition().y, bob, kBobSeconds) {}

void CloudSeasonItem::SetSpriteOrder(int order) {
  _order = order;
  if (_back != nullptr) _back->SetSortingOrder(order);
  _face->SetSortingOrder(order + 1);
}

void CloudSeasonItem::SetAlpha(float alpha) {
  _alpha = alpha;
  const engine::Color c{1, 1, 1, alpha};
  if (_back != nullptr) {
    _back->SetColor(c);
    _back->SetEnabled(alpha > 0);
  }
  _face->SetColor(c);
  _face->SetEnabled(alpha > 0);
}

void CloudSeasonItem::Tick(float deltaTime) {
  // A faded-out look does not advance its bob, so it goes on from the same point when it shows
  // again.
  if (_alpha <= 0) return;
  engine::Vec3 p = _look->localPosition();
  // The speed scales time, not height: at 2 the bob runs twice as fast over the same distance.
  p.y = _bob.Advance(deltaTime * _animatorSpeed);
  _look->SetLocalPosition(p);
}

}  // namespace sprigel::presentation
