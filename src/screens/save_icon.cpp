/*
 * Carries out the fades that the icon's controller asks for. Awake creates the controller with
 * this component as its fader, and OnDestroy stops the fades before releasing it.
 */
#include "screens/save_icon.hpp"

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/tween/tween_install.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/ui_tweens.hpp"

namespace sprigel {

// Looked up on each call; null when the object has no group, in which case both fade methods do
// nothing.
engine::ui::CanvasGroup* SaveIcon::group() const {
  return gameObject().GetComponent<engine::ui::CanvasGroup>();
}

void SaveIcon::Awake() {
  controller_ = std::make_unique<SaveIconController>(*this);
}

void SaveIcon::OnDestroy() {
  StopFades();
  controller_.reset();
}

void SaveIcon::StopFades() {
  engine::ui::CanvasGroup* g = group();
  engine::TweenManager* tweens = engine::Tweens(engine());
  if (g != nullptr && tweens != nullptr) tweens->Kill(*g);
}

void SaveIcon::FadeAlpha(float to, float seconds) {
  engine::ui::CanvasGroup* g = group();
  if (g == nullptr) return;
  engine::TweenManager* tweens = engine::Tweens(engine());
  // Without tweens the alpha jumps straight to its target and `seconds` has no effect.
  if (tweens == nullptr) {
    g->SetAlpha(to);
    return;
  }
  engine::ui::DoFade(*tweens, *g, to, seconds).SetEase(engine::Ease::Linear).SetUnscaled().SetLink(*this);
}

}  // namespace sprigel
