/*
 * Moves a tree's crown through the seasons in two steps that share the fall's state.
 * `SetTimeOfYear` chooses the sprites, sets the crown's size and starts or cancels a fall, while
 * `Tick` sways the crown and advances a fall already started. The falling part is the crown itself
 * or, once any have been added, its loose leaves.
 */
#include "presentation/scenery/hojas_blend.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "lib/ease.hpp"
#include "lib/random_source.hpp"
#include "presentation/scenery/scene_view.hpp"
#include "presentation/scenery/sprite_blend.hpp"
#include "presentation/scenery/sprite_blend_year_sprites.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sprigel::presentation {

namespace {
// The fall's length in sped-up time: at a pace of 1 it takes 10 units of `deltaTime`, at a pace of
// 5 only 2.
constexpr float kFallLength = 10;
}

// The random moments keep trees from changing in step. The floor on the rotation's duration
// prevents a division by zero in `Tick`.
HojasBlend::HojasBlend(engine::Transform& leaves, SpriteBlend& blend, const SpriteBlendYearSprites& years,
                       const SceneView& view, RandomSource& random, float rotateDuration, float rotateRelZ)
    : _leaves(&leaves),
      _blend(&blend),
      _years(&years),
      _view(&view),
      _timeFall(random.Range(0.0f, 0.3f)),
      _timeGrow(random.Range(0.7f, 0.85f)),
      _offsetX(random.Range(0.8f, 1.2f)),
      _startPosition(leaves.localPosition()),
      _fallPoint(_startPosition),
      _rotateStartZ(leaves.localEulerAngles().z),
      _rotateDuration(std::max(rotateDuration, 1e-3f)),
      _rotAnimStart(_rotateStartZ),
      _rotAnimEnd(_rotateStartZ + rotateRelZ) {}

void HojasBlend::ScaleToward(float target, float factor) {
  const engine::Vec3 s = _leaves->localScale();
  // Capping the factor stops a long frame from overshooting. With factor 0.5, a scale of 0.2
  // heading for 1 becomes 0.6.
  const float k = std::min(factor, 1.0f);
  auto step = [&](float v) { return std::clamp(v + (target - v) * k, 0.0f, 1.0f); };
  _leaves->SetLocalScale({step(s.x), step(s.y), step(s.z)});
}

void HojasBlend::AddFallingLeaf(engine::Transform& leaf) {
  _fallingLeaves.push_back({&leaf, leaf.localPosition()});
  leaf.gameObject().SetActive(false);
  // The flag starts out true, so it is cleared here; otherwise the first `ShowFallingLeaves(true)`
  // would return early and leave the leaf hidden.
  _leavesShown = false;
}

void HojasBlend::ShowFallingLeaves(bool shown) {
  if (shown == _leavesShown) return;
  _leavesShown = shown;
  for (const Leaf& leaf : _fallingLeaves) {
    leaf.transform->SetLocalPosition(leaf.start);
    leaf.transform->SetLocalScale({1, 1, 1});
    leaf.transform->gameObject().SetActive(shown);
  }
}

void HojasBlend::ApplyYearSprites(float percentageYear, Season season) {
  const auto q = _years->GetSpritesForRelativeTimeInYear(percentageYear, season);
  _blend->SetDynamicSprites(q.SpriteBottom, q.SpriteTop, 0, 1, q.TransitionTime);
}

void HojasBlend::SetTimeOfYear(float percentageYear, Season season) {
  const float t = SpriteBlendYearSprites::TimeInSeason(percentageYear);
  const float dt = _view->deltaTime;
  if (season == Season::Fall) {
    // Clearing `_canFall` limits the tree to one fall a year: it is set again only further down,
    // in early Winter, Spring or Summer.
    if (t >= _timeFall && !_falling && _canFall) {
      _canFall = false;
      _falling = true;
      _timeFalling = 0;
      _fallPoint = _startPosition;
      _fallFlip = 1;
      ShowFallingLeaves(true);
    }
    ApplyYearSprites(percentageYear, season);
    return;
  }
  ShowFallingLeaves(false);
  // This branch returns before the resets below, so it relies on an earlier Winter update to have
  // put the crown back on its branches and ended the fall.
  if (season == Season::Winter && t >= 0.6f) {
    // Regrowing: the buds, and later the next season's look, grow from nothing.
    const auto q = _years->GetSpritesForRelativeTimeInYear(percentageYear, Season::Winter);
    _blend->SetFixedSprite(q.SpriteTop != nullptr ? q.SpriteTop : q.SpriteBottom);
    const float c = _timeGrow - 0.6f;
    // Growth runs from `_timeGrow` to the season's end: with 0.8, `g` is 0 until then, 0.5 at 0.9
    // and 1 at 1.0.
    const float g = std::max(t - 0.6f - c, 0.0f) / (0.4f - c);
    ScaleToward(g, 2 * dt);
    return;
  }
  _canFall = true;
  _falling = false;
  _fallPoint = _startPosition;
  _leaves->SetLocalPosition(_startPosition);
  if (season == Season::Winter) {
    _leaves->SetLocalScale({0, 0, 0});
  } else {
    ScaleToward(1, 4 * dt);
  }
  ApplyYearSprites(percentageYear, season);
}

void HojasBlend::Tick(float deltaTime) {
  if (rotateEnabled) {
    _timerRotation += deltaTime;
    if (_timerRotation >= _rotateDuration) {
      _timerRotation = 0;
      // Swapping the ends as the timer restarts makes the next swing begin at the angle just
      // reached, so the crown never snaps back.
      std::swap(_rotAnimStart, _rotAnimEnd);
    }
    _leaves->SetLocalRotationZ(_rotAnimStart + (_rotAnimEnd - _rotAnimStart) *
                                                   Ease::SineInOut(_timerRotation / _rotateDuration));
  }
  Fall(deltaTime);
}

void HojasBlend::Fall(float deltaTime) {
  const bool loose = !_fallingLeaves.empty();
  // The loose leaves follow the path the crown would, each from its own place.
  engine::Vec3 p = loose ? _fallPoint : _leaves->localPosition();
  if (!_falling || p.y <= _endY) return;
  // The floor of 1 keeps leaves falling when the relative speed is zero; above 0.1 the fall and
  // the drift both quicken with it.
  const float a = std::max(10 * _view->relativeSpeed, 1.0f);
  _timeFalling += deltaTime * a;
  if (_timeFalling > kFallLength) {
    _timeFalling = kFallLength;
    _falling = false;
  }
  // Height comes from the elapsed time rather than from summed steps, so the last step lands
  // exactly on `_endY`. From 2 to -0.5, half the time already gives 0.125.
  p.y = _startPosition.y + (_endY - _startPosition.y) * Ease::QuadOut(_timeFalling / kFallLength);
  p.x += a * deltaTime * _dir;
  if (p.x > _startPosition.x + _offsetX || p.x < _startPosition.x - _offsetX) _dir = -_dir;
  if (!loose) {
    _leaves->SetLocalPosition(p);
    engine::Vec3 s = _leaves->localScale();
    // The crown flattens while drifting right and opens again while drifting left, staying within
    // 0 to 1.
    s.y = std::clamp(s.y - a * deltaTime * _dir, 0.0f, 1.0f);
    _leaves->SetLocalScale(s);
    return;
  }
  _fallPoint = p;
  // Unlike the crown's scale, this one may go down to -1, which turns a leaf upside down.
  _fallFlip = std::clamp(_fallFlip - a * deltaTime * _dir, -1.0f, 1.0f);
  const float moved = p.x - _startPosition.x;
  for (std::size_t i = 0; i < _fallingLeaves.size(); ++i) {
    const Leaf& leaf = _fallingLeaves[i];
    // Every other leaf drifts the other way, and each flips as it tumbles.
    const float side = i % 2 == 0 ? 1.0f : -1.0f;
    // Each leaf eases from its own height on the shared clock, so high and low leaves reach
    // `_endY` together.
    const float y = leaf.start.y + (_endY - leaf.start.y) * Ease::QuadOut(_timeFalling / kFallLength);
    leaf.transform->SetLocalPosition({leaf.start.x + side * moved, y, leaf.start.z});
    leaf.transform->SetLocalScale({1, side * _fallFlip, 1});
  }
}

}  // namespace sprigel::presentation
