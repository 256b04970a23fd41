/*
 * Looks up the panel's canvas group and the engine's tweens, then leaves the fade to one tween
 * linked to the owner.
 */
#include "app/root/panel_fade.hpp"

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/tween/tween_install.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/ui_tweens.hpp"

#include <utility>

namespace sprigel {

void FadePanel(engine::Component& owner, engine::GameObject* panel, float to, float seconds, float delay,
               std::function<void()> then) {
  auto* group = panel != nullptr ? panel->GetComponent<engine::ui::CanvasGroup>() : nullptr;
  engine::TweenManager* tweens = engine::Tweens(owner.engine());
  // Here the delay is skipped too and `then` runs before FadePanel returns, so callers must be
  // ready for that.
  if (group == nullptr || tweens == nullptr) {
    if (group != nullptr) group->SetAlpha(to);
    if (then) then();
    return;
  }
  engine::ui::DoFade(*tweens, *group, to, seconds)
      .SetDelay(delay)
      .SetUnscaled()
      .SetLink(owner)
      .OnComplete(std::move(then));
}

}  // namespace sprigel
