/*
 * Moves the panels by their anchored Y: 0 is in place, BelowCanvasY is out of sight. Show chains
 * its steps through callbacks: it stops the credits, hides the shown panel, then looks up the new
 * one and slides it in. _rtActiveSubMenu links the calls, as it tells the next one which panel to
 * hide. Without a tween manager the slides finish at once, so the callbacks run before the call
 * returns.
 */
#include "screens/sub_menu_panels.hpp"

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/tween/tween_install.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "screens/overlay_slide.hpp"

#include <utility>

namespace sprigel {

namespace {

void Slide(engine::Component& owner, engine::GameObject& panel, float toY, bool entering, float seconds,
           std::function<void()> then) {
  engine::ui::RectTransform& rect = engine::ui::EnsureRectTransform(panel);
  engine::TweenManager* tweens = engine::Tweens(owner.engine());
  if (tweens == nullptr) {
    rect.SetAnchoredPositionY(toY);
    if (then) then();
    return;
  }
  // A slide still running on this panel would write the same position, so it is ended first.
  tweens->Kill(rect);
  engine::ui::DoAnchorPosY(*tweens, rect, toY, seconds)
      .SetEase(entering ? engine::Ease::OutExpo : engine::Ease::InExpo)
      .SetUnscaled()
      .OnComplete(std::move(then));
}

}  // namespace

std::string SubMenuPanels::activeName() const {
  const engine::GameObject* panel = _rtActiveSubMenu.get();
  return panel == nullptr ? std::string() : panel->name();
}

void SubMenuPanels::PlaceAllBelow(engine::Component& owner) {
  const float below = BelowCanvasY(owner.gameObject());
  for (const auto& handle : rectTransformsSubMenu) {
    if (engine::GameObject* panel = handle.get()) {
      engine::ui::EnsureRectTransform(*panel).SetAnchoredPositionY(below);
      panel->SetActive(false);
    }
  }
  _rtActiveSubMenu = nullptr;
}

void SubMenuPanels::HideCurrentSubMenu(engine::Component& owner, std::function<void()> onComplete) {
  engine::GameObject* panel = _rtActiveSubMenu.get();
  if (panel == nullptr) {
    if (onComplete) onComplete();
    return;
  }
  engine::Handle<engine::GameObject> hidden(panel);
  Slide(owner, *panel, BelowCanvasY(owner.gameObject()), false, slideSeconds, [this, hidden, onComplete] {
    if (engine::GameObject* p = hidden.get()) p->SetActive(false);
    // Cleared only while it still points to the panel that left, so one shown in the meantime
    // stays the active one. The callback holds a plain `this`, so this object has to outlive the
    // slide.
    if (_rtActiveSubMenu.get() == hidden.get()) _rtActiveSubMenu = nullptr;
    if (onComplete) onComplete();
  });
}

// Asking for the panel already shown slides it out and in again. If the owner is destroyed during
// the first slide, nothing is shown and `onShown` does not run.
void SubMenuPanels::Show(engine::Component& owner, const std::string& name, std::function<void()> onShown) {
  StopCredits(owner);
  engine::Handle<engine::Component> self(&owner);
  HideCurrentSubMenu(owner, [this, self, name, onShown] {
    engine::Component* me = self.get();
    if (me == nullptr) return;
    engine::GameObject* panel = nullptr;
    for (const auto& handle : rectTransformsSubMenu) {
      if (handle.get() != nullptr && handle->name() == name) {
        panel = handle.get();
        break;
      }
    }
    // An unknown name has still hidden the old panel, and it reports back so that the caller's
    // chain goes on.
    if (panel == nullptr) {
      if (onShown) onShown();
      return;
    }
    _rtActiveSubMenu = panel;
    panel->SetActive(true);
    engine::ui::EnsureRectTransform(*panel).SetAnchoredPositionY(BelowCanvasY(me->gameObject()));
    if (name == creditsPanel) RollCredits(*me);
    Slide(*me, *panel, 0.0f, true, slideSeconds, onShown);
  });
}

void SubMenuPanels::RollCredits(engine::Component& owner) {
  engine::ui::Text* credits = rtCredits.get();
  engine::TweenManager* tweens = engine::Tweens(owner.engine());
  if (credits == nullptr) return;
  engine::ui::RectTransform& rect = engine::ui::EnsureRectTransform(credits->gameObject());
  rect.SetAnchoredPositionY(kCreditsStartY);
  if (tweens == nullptr) return;
  // The time is fixed, so longer text rolls faster: a height of 1202 gives 1202 + 598 = 1800 units
  // in 60 s, 30 a second.
  engine::ui::DoAnchorPosY(*tweens, rect, credits->preferredHeight(), kCreditsSeconds)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1, engine::LoopType::Restart)
      .SetUnscaled();
}

// The roll loops without end, so it has to be killed. HideCurrentSubMenu does not do it; a caller
// that hides the credits directly calls this as well.
void SubMenuPanels::StopCredits(engine::Component& owner) {
  engine::ui::Text* credits = rtCredits.get();
  engine::TweenManager* tweens = engine::Tweens(owner.engine());
  if (credits != nullptr && tweens != nullptr)
    tweens->Kill(engine::ui::EnsureRectTransform(credits->gameObject()));
}

}  // namespace sprigel
