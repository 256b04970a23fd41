#pragma once

// One decorated item of the landscape (a tree's leaves, a bush, grass, a pond, a sparkle, a hill's
// tile): it shows the time of year by its type, and while it lies outside the visible area (its safe
// area) it takes no updates and its animations hold.

#include "data/enums.hpp"
#include "engine/core/component.hpp"
#include "presentation/scenery/sprite_blend_year_sprites.hpp"

#include <memory>
#include <vector>

namespace sprigel::engine {
class Animator;
}

namespace sprigel::presentation {

class HojasBlend;
class ScenarioDecoration;
class SpriteBlend;
struct SceneView;

class ScenarioItemBase : public engine::Component {
 public:
  ScenarioItemBase(ScenarioItemType type, const SceneView& view);
  ~ScenarioItemBase() override;

  void Awake() override;

  void SetYearPercentage(float percentageYear, Season season);
  // The item's animations by `deltaTime`, only while it is in sight.
  void Tick(float deltaTime);

  // Set-up by the scenery's builder.
  void SetSpriteBlend(std::unique_ptr<SpriteBlend> blend, SpriteBlendYearSprites years);
  void SetHojas(std::unique_ptr<HojasBlend> hojas);
  void AddDecoration(std::unique_ptr<ScenarioDecoration> decoration);
  // Hojas items: 1.5 × the leaves' width; SpriteBlend and Animator items: their sprite's width.
  void SetWidth(float width) { _width = width; }

  ScenarioItemType Type() const { return _type; }
  bool OutSideSafeArea() const { return _outSideSafeArea; }
  float PercentageYear() const { return _percentageYear; }
  float Width() const { return _width; }
  SpriteBlend* Blend() const { return _spriteBlend.get(); }
  const SpriteBlendYearSprites& YearSprites() const { return _spriteBlendYearSprites; }
  HojasBlend* Hojas() const { return _hojasBlend.get(); }

 private:
  ScenarioItemType _type;
  const SceneView* _view;
  float _percentageYear = 0;
  engine::Animator* _animator = nullptr;
  int _hashParamTime = 0;
  std::unique_ptr<SpriteBlend> _spriteBlend;
  SpriteBlendYearSprites _spriteBlendYearSprites;
  std::unique_ptr<HojasBlend> _hojasBlend;
  std::vector<std::unique_ptr<ScenarioDecoration>> _decorations;
  bool _outSideSafeArea = false;
  float _width = 0;
};

}  // namespace sprigel::presentation
