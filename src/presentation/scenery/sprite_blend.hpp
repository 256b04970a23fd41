#pragma once

// Two stacked sprite layers that cross-fade: the bottom shows the origin, the top fades the
// destination in over the first half of the blend range while the origin fades out over the second.

#include "data/enums.hpp"
#include "engine/core/math.hpp"

#include <memory>

namespace sprigel::engine {
class SpriteRenderer;
struct Sprite;
}  // namespace sprigel::engine

namespace sprigel::presentation {

class SpriteBlend {
 public:
  using SpritePtr = std::shared_ptr<const engine::Sprite>;

  // Both renderers outlive the blend (they sit on the item's own objects).
  SpriteBlend(engine::SpriteRenderer& bottom, engine::SpriteRenderer& top);

  void SetFixedSprite(const SpritePtr& sprite);
  void SetDynamicSprites(const SpritePtr& origin, const SpritePtr& destination, float minValue,
                         float maxValue, float startValue);
  void UpdateSprites(float value);
  void SetOrder(int order);
  void SetColorOrder(engine::Color colorOrder);
  // Both layers to opaque black over half a second (advanced by Tick).
  void FadeToBlack();
  void Tick(float deltaTime);

  const SpritePtr& SpriteTop() const;
  const SpritePtr& SpriteBottom() const;
  engine::SpriteRenderer& SpriteRendererBottom() const { return *_sprBottom; }
  engine::SpriteRenderer& SpriteRendererTop() const { return *_sprTop; }
  SpriteBlendMode Modo() const { return _modo; }
  bool TopShown() const { return _isGoSprTopActive; }

 private:
  void ShowTop(bool shown);
  void SetAlphas(float bottom, float top);

  engine::SpriteRenderer* _sprBottom;
  engine::SpriteRenderer* _sprTop;
  engine::Color _colorBottom = engine::Color::White();
  engine::Color _colorTop = engine::Color::White();
  SpriteBlendMode _modo = SpriteBlendMode::FIX;
  bool _topEnabled = false;
  bool _isGoSprTopActive = false;
  float _minValue = 0;
  float _maxValue = 1;
  float _midValue = 0.5f;
  float _fadeToBlack = -1;  // seconds into the fade; negative when none runs
  engine::Color _fadeFromBottom{};
  engine::Color _fadeFromTop{};
};

}  // namespace sprigel::presentation
