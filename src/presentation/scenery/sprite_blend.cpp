/*
 * Drives two stacked renderers so that one sprite turns into another as a value moves through a
 * range. `SetDynamicSprites` sets the pair and the range, then `UpdateSprites` turns each new
 * value into two alphas; `SetFixedSprite` switches that off. The colours kept here are the working
 * copy that tint, alpha and the fade to black all write to the renderers.
 */
#include "presentation/scenery/sprite_blend.hpp"

#include "engine/render/sprite_renderer.hpp"

#include <algorithm>

namespace sprigel::presentation {

namespace {
constexpr float kFadeToBlackSeconds = 0.5f;

engine::Color Lerp(engine::Color a, engine::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

SpriteBlend::SpriteBlend(engine::SpriteRenderer& bottom, engine::SpriteRenderer& top)
    : _sprBottom(&bottom), _sprTop(&top) {
  // Starts from the renderers' own colours, so a tint set before construction survives later alpha
  // changes.
  _colorBottom = bottom.color();
  _colorTop = top.color();
  ShowTop(false);
}

const SpriteBlend::SpritePtr& SpriteBlend::SpriteTop() const {
  return _sprTop->sprite();
}

const SpriteBlend::SpritePtr& SpriteBlend::SpriteBottom() const {
  return _sprBottom->sprite();
}

void SpriteBlend::ShowTop(bool shown) {
  _isGoSprTopActive = shown;
  _sprTop->SetEnabled(shown);
}

void SpriteBlend::SetAlphas(float bottom, float top) {
  _colorBottom.a = bottom;
  _colorTop.a = top;
  _sprBottom->SetColor(_colorBottom);
  _sprTop->SetColor(_colorTop);
  // A layer faded out costs nothing to draw.
  _sprBottom->SetEnabled(bottom > 0);
  // A top layer that is switched off stays off whatever its alpha. `TopShown` reports that switch,
  // not whether the alpha is above 0.
  if (_isGoSprTopActive) _sprTop->SetEnabled(top > 0);
}

void SpriteBlend::SetFixedSprite(const SpritePtr& sprite) {
  _modo = SpriteBlendMode::FIX;
  if (_sprBottom->sprite() == sprite) return;
  _sprBottom->SetSprite(sprite);
  _topEnabled = false;
  ShowTop(false);
  SetAlphas(1, _colorTop.a);
}

void SpriteBlend::SetDynamicSprites(const SpritePtr& origin, const SpritePtr& destination, float minValue,
                                    float maxValue, float startValue) {
  _modo = SpriteBlendMode::DYNAMIC;
  _minValue = minValue;
  _maxValue = maxValue;
  _midValue = minValue + (maxValue - minValue) / 2;
  _topEnabled = destination != nullptr;
  if (_sprBottom->sprite() != origin) _sprBottom->SetSprite(origin);
  // Undoes the fade of an earlier blend; without a destination nothing below would make the origin
  // opaque again.
  SetAlphas(1, _colorTop.a);
  if (_topEnabled) {
    if (_sprTop->sprite() != destination) _sprTop->SetSprite(destination);
    // Must precede `UpdateSprites`, because `SetAlphas` leaves the top renderer alone while it is
    // inactive.
    ShowTop(true);
    UpdateSprites(startValue);
  } else {
    ShowTop(false);
  }
}

void SpriteBlend::UpdateSprites(float value) {
  if (_modo == SpriteBlendMode::FIX) return;
  if (!_topEnabled) {
    ShowTop(false);
    return;
  }
  // With a range of 0 to 1, a value of 0.25 gives top 0.5 and bottom 1, and 0.75 gives top 1 and
  // bottom 0.5. Values outside the range are clamped. The range must not be empty, as both lines
  // divide by half of it.
  const float top = std::min((value - _minValue) / (_midValue - _minValue), 1.0f);
  const float bottom = std::min((value - _midValue) / (_midValue - _maxValue) + 1, 1.0f);
  SetAlphas(std::max(bottom, 0.0f), std::max(top, 0.0f));
}

void SpriteBlend::SetOrder(int order) {
  _sprBottom->SetSortingOrder(order);
  // Each blend takes up two consecutive orders, so a neighbour meant to lie above it needs at
  // least `order + 2`.
  _sprTop->SetSortingOrder(order + 1);
}

void SpriteBlend::SetColorOrder(engine::Color colorOrder) {
  _colorBottom = {colorOrder.r, colorOrder.g, colorOrder.b, _colorBottom.a};
  _colorTop = {colorOrder.r, colorOrder.g, colorOrder.b, _colorTop.a};
  _sprBottom->SetColor(_colorBottom);
  _sprTop->SetColor(_colorTop);
}

void SpriteBlend::FadeToBlack() {
  _fadeToBlack = 0;
  // The fade starts from the current colours, so calling this again midway continues from there
  // over a fresh half second.
  _fadeFromBottom = _colorBottom;
  _fadeFromTop = _colorTop;
}

void SpriteBlend::Tick(float deltaTime) {
  if (_fadeToBlack < 0) return;
  // Capping the time makes `t` end at exactly 1, so the last step lands on full black before the
  // fade is marked as finished.
  _fadeToBlack = std::min(_fadeToBlack + deltaTime, kFadeToBlackSeconds);
  const float t = _fadeToBlack / kFadeToBlackSeconds;
  _colorBottom = Lerp(_fadeFromBottom, engine::Color::Black(), t);
  _colorTop = Lerp(_fadeFromTop, engine::Color::Black(), t);
  _sprBottom->SetColor(_colorBottom);
  _sprTop->SetColor(_colorTop);
  if (t >= 1) _fadeToBlack = -1;
}

}  // namespace sprigel::presentation
