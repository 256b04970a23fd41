/*
 * Holds the pieces that the sliding overlays share: a backdrop, a captioned button, the hidden
 * position and the slide itself. An overlay builds the first two in its template, starts its
 * content at BelowCanvasY, and uses SlideOverlay to enter and leave. No state is kept here between
 * calls.
 */
#include "screens/overlay_slide.hpp"

#include "engine/core/component.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/tween/tween_install.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "input/hm_button.hpp"
#include "screens/ui_button_bridge.hpp"

#include <utility>

namespace sprigel {

namespace {
constexpr float kDefaultCanvasHeight = 1080.0f;
constexpr std::uint32_t kButtonInk = 0x3B2A1E;
}  // namespace

// The image's alpha is the final darkness and the CanvasGroup's is the part that fades. With
// `alpha` 0.6, a group at 1 shows the full 0.6 and a group at 0 nothing.
engine::GameObject& AddBackdrop(engine::GameObject& root, std::uint32_t rgb, float alpha) {
  engine::GameObject& bg = root.engine().CreateGameObject("goBackground", &root.transform());
  engine::ui::EnsureRectTransform(bg).Stretch();
  bg.AddComponent<engine::ui::Image>().SetColor(engine::Color::FromRgb(rgb, alpha));
  bg.AddComponent<engine::ui::CanvasGroup>();
  return bg;
}

engine::GameObject& AddOverlayButton(engine::GameObject& parent, const std::string& name,
                                     engine::Vec2 position, engine::Handle<engine::ui::Text>& caption) {
  engine::GameObject& go = parent.engine().CreateGameObject(name, &parent.transform());
  engine::ui::RectTransform& rect = engine::ui::EnsureRectTransform(go);
  rect.SetSizeDelta({260.0f, 90.0f});
  rect.SetAnchoredPosition(position);
  go.AddComponent<engine::ui::Image>().SetColor(engine::Color::FromRgb(0xF2C14E));
  go.AddComponent<engine::ui::Button>();
  go.AddComponent<UiButtonBridge>();
  go.AddComponent<HMButton>();
  engine::GameObject& label = parent.engine().CreateGameObject("txt" + name, &go.transform());
  engine::ui::EnsureRectTransform(label).Stretch();
  caption = &label.AddComponent<engine::ui::Text>();
  caption->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  caption->SetColor(engine::Color::FromRgb(kButtonInk));
  caption->SetFontSize(40);
  // The label covers the whole button, so it must let the pointer through to it.
  caption->SetRaycastTarget(false);
  return go;
}

// One full canvas height down hides content up to the canvas's own height: at -1080, a panel 500
// high has its top at -830, under the edge at -540. A missing or zero size falls back to 1080.
float BelowCanvasY(const engine::GameObject& overlay) {
  const auto* rect = overlay.GetComponent<engine::ui::RectTransform>();
  const float height = rect == nullptr ? 0.0f : rect->size().y;
  return -(height > 0.0f ? height : kDefaultCanvasHeight);
}

void SlideOverlay(engine::Component& owner, engine::GameObject* backdrop, float backdropAlpha,
                  engine::GameObject* content, float contentY, bool entering, float seconds,
                  std::function<void()> then) {
  engine::ui::CanvasGroup* group =
      backdrop == nullptr ? nullptr : backdrop->GetComponent<engine::ui::CanvasGroup>();
  engine::TweenManager* tweens = engine::Tweens(owner.engine());
  // With no tween manager the end state is set directly and `then` runs before this function
  // returns.
  if (tweens == nullptr) {
    if (group != nullptr) group->SetAlpha(backdropAlpha);
    if (content != nullptr) engine::ui::EnsureRectTransform(*content).SetAnchoredPositionY(contentY);
    if (then) then();
    return;
  }
  if (group != nullptr)
    engine::ui::DoFade(*tweens, *group, backdropAlpha, seconds).SetUnscaled().SetLink(owner);
  if (content == nullptr) {
    // Nothing slides, but `then` still waits as long as the backdrop's fade takes.
    tweens->DelayedCall(seconds, std::move(then)).SetUnscaled().SetLink(owner);
    return;
  }
  engine::ui::DoAnchorPosY(*tweens, engine::ui::EnsureRectTransform(*content), contentY, seconds)
      .SetEase(entering ? engine::Ease::OutBack : engine::Ease::InBack)
      .SetUnscaled()
      .SetLink(owner)
      .OnComplete(std::move(then));
}

}  // namespace sprigel
