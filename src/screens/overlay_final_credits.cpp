/*
 * Rolls a text panel upwards at a steady speed and asks the screen manager to hide the overlay
 * when the roll is over. The registered layout builds the objects and stores them in the
 * component's handles. Init then puts the panel at its start position, and InitAnim sends it to
 * the height worked out from its text. Without a panel or a tween manager InitAnim still ends in
 * the same closing request.
 */
#include "screens/overlay_final_credits.hpp"

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/resources.hpp"
#include "engine/tween/tween_install.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "screens/main_screens.hpp"
#include "screens/overlay_slide.hpp"

#include <utility>

namespace sprigel {

namespace {
constexpr const char* kCredits =
    "SPRIGEL\n\nA life, from sprout to seed.\n\nDesign, code, drawings and sounds\nthe sprigel team\n\n"
    "Thank you for growing with us.";
}  // namespace

void OverlayFinalCredits::Init(std::span<const std::any> parameters) {
  if (engine::GameObject* bg = goBackground.get()) {
    if (auto* group = bg->GetComponent<engine::ui::CanvasGroup>()) group->SetAlpha(0.0f);
  }
  if (engine::GameObject* credits = rtCredits.get()) {
    engine::ui::EnsureRectTransform(*credits).SetAnchoredPositionY(kStartY);
  }
  HMScreen::Init(parameters);
}

// The end position follows the text's preferred height, so a longer text climbs further in the
// same time. With a height of 900 the panel travels from -1080 to 900, which is 1980 units in 60
// seconds or 33 per second. The rectangle's height is the fallback when there is no text or it
// measures zero.
float OverlayFinalCredits::RollEndY() const {
  engine::GameObject* credits = rtCredits.get();
  if (credits == nullptr) return 0.0f;
  if (auto* text = credits->GetComponent<engine::ui::Text>()) {
    const float preferred = text->preferredHeight();
    if (preferred > 0.0f) return preferred;
  }
  const auto* rect = credits->GetComponent<engine::ui::RectTransform>();
  return rect == nullptr ? 0.0f : rect->size().y;
}

void OverlayFinalCredits::InitAnim() {
  engine::Handle<OverlayFinalCredits> self(this);
  // The callback may run a minute later, so it holds a handle instead of `this` and does nothing
  // once the overlay or the screen manager is gone.
  auto finish = [self] {
    OverlayFinalCredits* me = self.get();
    if (me == nullptr) return;
    if (Main* m = me->main.get()) m->HideOverlay(me, false, "END");
  };
  engine::TweenManager* tweens = engine::Tweens(engine());
  engine::GameObject* credits = rtCredits.get();
  // With no tween manager the closing request is made before InitAnim returns.
  if (tweens == nullptr) {
    finish();
    return;
  }
  // A missing panel leaves nothing to move, but the overlay still stays for the full roll time.
  if (credits == nullptr) {
    tweens->DelayedCall(kRollSeconds, std::move(finish)).SetUnscaled().SetLink(*this);
    return;
  }
  engine::ui::DoAnchorPosY(*tweens, engine::ui::EnsureRectTransform(*credits), RollEndY(), kRollSeconds)
      .SetEase(engine::Ease::Linear)
      .SetUnscaled()
      .SetLink(*this)
      .OnComplete(std::move(finish));
}

// The callback runs before this returns; the test is needed because calling an empty std::function
// throws.
void OverlayFinalCredits::EndAnim(std::function<void()> onComplete) {
  if (onComplete) onComplete();
}

void OverlayFinalCredits::RegisterTemplate(engine::Resources& resources) {
  resources.RegisterTemplate("Menus/OverlayFinalCredits", [](engine::GameObject& root) {
    engine::EngineContext& engine = root.engine();
    engine::ui::EnsureRectTransform(root).Stretch();
    engine::GameObject& bg = AddBackdrop(root, 0x000000);
    engine::GameObject& credits = engine.CreateGameObject("rtCredits", &root.transform());
    engine::ui::EnsureRectTransform(credits).SetSizeDelta({1200.0f, 900.0f});
    engine::ui::Text& text = credits.AddComponent<engine::ui::Text>(kCredits);
    text.SetWrap(true);
    OverlayFinalCredits& overlay = root.AddComponent<OverlayFinalCredits>();
    overlay.goBackground = &bg;
    overlay.rtCredits = &credits;
  });
}

}  // namespace sprigel
