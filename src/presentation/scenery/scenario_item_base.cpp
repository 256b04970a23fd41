/*
 * Passes the time of year to whichever mechanism the item's type uses, and ticks its animations.
 * SetYearPercentage also tests whether the item is near the visible area and stores the result,
 * which Tick reads, so it has to run before Tick in a frame. The item owns its blend, leaves and
 * decorations, and the leaves work on the blend and year sprites stored here.
 */
#include "presentation/scenery/scenario_item_base.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "presentation/scenery/hojas_blend.hpp"
#include "presentation/scenery/scenario_decoration.hpp"
#include "presentation/scenery/scene_view.hpp"
#include "presentation/scenery/sprite_blend.hpp"

#include <algorithm>

namespace sprigel::presentation {

ScenarioItemBase::ScenarioItemBase(ScenarioItemType type, const SceneView& view)
    : _type(type), _view(&view) {}

// Defined here because the owning pointers need the complete types, which the header only
// declares.
ScenarioItemBase::~ScenarioItemBase() = default;

void ScenarioItemBase::Awake() {
  if (_type == ScenarioItemType::Animator) {
    _animator = gameObject().GetComponent<engine::Animator>();
    _hashParamTime = engine::Animator::StringToHash("time");
  }
}

// For a tree this has to come before SetHojas: the leaves keep a pointer to this blend, and
// replacing it later would leave them with a destroyed one.
void ScenarioItemBase::SetSpriteBlend(std::unique_ptr<SpriteBlend> blend, SpriteBlendYearSprites years) {
  _spriteBlend = std::move(blend);
  _spriteBlendYearSprites = std::move(years);
}

void ScenarioItemBase::SetHojas(std::unique_ptr<HojasBlend> hojas) {
  _hojasBlend = std::move(hojas);
}

void ScenarioItemBase::AddDecoration(std::unique_ptr<ScenarioDecoration> decoration) {
  _decorations.push_back(std::move(decoration));
}

void ScenarioItemBase::SetYearPercentage(float percentageYear, Season season) {
  const float x = transform().position().x;
  // The item's width is the margin on both sides: with edges at -9.6 and 9.6 and a width of 3, it
  // stays active from -12.6 to 12.6.
  if (x < _view->left - _width || x > _view->right + _width) {
    _outSideSafeArea = true;
    return;
  }
  _outSideSafeArea = false;
  // An item out of sight keeps its last value and catches up in one step when it returns.
  _percentageYear = std::clamp(percentageYear, 0.0f, 1.0f);
  switch (_type) {
    case ScenarioItemType::Animator:
      // The lookup in Awake may have found no animator, in which case the item simply does not
      // change.
      if (_animator != nullptr) _animator->SetFloat(_hashParamTime, _percentageYear);
      break;
    case ScenarioItemType::SpriteBlend:
      if (_spriteBlend) {
        const auto q = _spriteBlendYearSprites.GetSpritesForRelativeTimeInYear(_percentageYear, season);
        // A season that shares its neighbour's drawing has nothing to fade to.
        const SpriteBlend::SpritePtr top = q.SpriteTop == q.SpriteBottom ? nullptr : q.SpriteTop;
        _spriteBlend->SetDynamicSprites(q.SpriteBottom, top, 0, 1, q.TransitionTime);
      }
      break;
    case ScenarioItemType::Hojas:
      if (_hojasBlend) _hojasBlend->SetTimeOfYear(_percentageYear, season);
      break;
    case ScenarioItemType::Static:
    case ScenarioItemType::Dynamic:
      break;
  }
}

void ScenarioItemBase::Tick(float deltaTime) {
  if (_outSideSafeArea) return;
  for (auto& decoration : _decorations) decoration->Tick(deltaTime);
  if (_hojasBlend) _hojasBlend->Tick(deltaTime);
  if (_spriteBlend) _spriteBlend->Tick(deltaTime);
}

}  // namespace sprigel::presentation
