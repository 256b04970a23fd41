/*
 * Cross-fades a cloud between three looks by setting their alpha and draw order from the view's
 * season. Init has to hand over all three looks first; until then both the seasonal update and the
 * tick return without doing anything. Spring has no look of its own and borrows the summer one.
 */
#include "presentation/scenery/nube_controller.hpp"

#include "presentation/scenery/scene_view.hpp"
#include "presentation/scenery/sprite_blend_year_sprites.hpp"

#include <algorithm>

namespace sprigel::presentation {

NubeController::NubeController(const SceneView& view, NubeTipo tipoIn, float relativeSpeedIn)
    : tipo(tipoIn), relativeSpeed(relativeSpeedIn), _view(&view) {}

void NubeController::Init(std::unique_ptr<CloudSeasonItem> summer, std::unique_ptr<CloudSeasonItem> fall,
                          std::unique_ptr<CloudSeasonItem> winter) {
  itemSummer = std::move(summer);
  itemFall = std::move(fall);
  itemWinter = std::move(winter);
}

void NubeController::SetSpriteOrder(int order) {
  _spriteOrderPosition = order;
}

void NubeController::SetSpritesAccordingToSeason() {
  if (!itemSummer || !itemFall || !itemWinter) return;
  // Animation runs at twice the scroll's relative speed but never below 1, so clouds keep moving
  // when the scroll stands still.
  const float speed = std::max(2 * _view->relativeSpeed, 1.0f);
  itemSummer->SetAnimatorSpeed(speed);
  itemFall->SetAnimatorSpeed(speed);
  itemWinter->SetAnimatorSpeed(speed);
  const float t = SpriteBlendYearSprites::TimeInSeason(_view->yearPercentage);
  // Runs from 0 to 1 over the last fifth: at t = 0.9 it is 0.5. It is negative before 0.8, hence
  // the test in the cases below.
  const float alpha = (t - 0.8f) / 0.2f;
  const int b = _spriteOrderPosition + orderOffset;
  // The season's look in the middle, the next one fading in over it in the season's last fifth.
  auto arrange = [&](CloudSeasonItem& now, CloudSeasonItem& next, CloudSeasonItem& hidden, float nextAlpha) {
    now.SetSpriteOrder(b + 2);
    now.SetAlpha(1);
    next.SetSpriteOrder(b + 4);
    next.SetAlpha(nextAlpha);
    hidden.SetSpriteOrder(b);
    hidden.SetAlpha(0);
  };
  switch (_view->season) {
    case Season::Spring:
      // Summer shows the same look, so there is nothing to fade to at the end of Spring.
      arrange(*itemSummer, *itemFall, *itemWinter, 0);
      break;
    case Season::Summer:
      arrange(*itemSummer, *itemFall, *itemWinter, t >= 0.8f ? alpha : 0);
      break;
    case Season::Winter:
      // Winter fades into the summer look because that is what Spring shows, which avoids a jump
      // at the change of season.
      arrange(*itemWinter, *itemSummer, *itemFall, t >= 0.8f ? alpha : 0);
      break;
    case Season::Fall:
      arrange(*itemFall, *itemWinter, *itemSummer, t >= 0.8f ? alpha : 0);
      break;
  }
}

void NubeController::Tick(float deltaTime) {
  if (!itemSummer || !itemFall || !itemWinter) return;
  itemSummer->Tick(deltaTime);
  itemFall->Tick(deltaTime);
  itemWinter->Tick(deltaTime);
}

}  // namespace sprigel::presentation
