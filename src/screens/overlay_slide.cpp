/*
 * Moves a content panel and fades its backdrop together, then reports the end through one
 * callback. The overlays use the helpers here in order: the backdrop is built with the layout, the
 * hidden position is set before the entrance, and the slide runs once in and once out. Missing
 * objects or a missing tween manager shorten the work but still lead to the callback.
 */
#include "screens/overlay_slide.hpp"

#include "engine/core/component.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/tween/tween_install.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_tweens.hpp"

#include <utility>

namespace sprigel {

namespace {
constexpr float kDefaultCanvasHeight = 1080.0f;
}  // namespace

engine::GameObject& AddBackdrop(engine::GameObject& root, std::uint32_t rgb, float alpha) {
  engine::GameObject& bg = root.engine().CreateGameObject("goBackground", &root.transform());
  engine::ui::EnsureRectTransform(bg).Stretch();
  bg.AddComponent<engine::ui::Image>().SetColor(engine::Color::FromRgb(rgb, alpha));
  bg.AddComponent<engine::ui::CanvasGroup>();
  return bg;
}

// Returns the negated height, so a rectangle 1440 high gives -1440. A missing rectangle or a
// height of zero gives -1080.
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
  // Without tweens the end state is set at once and `then` runs inside this call, so callers must
  // be ready for it before SlideOverlay returns.
  if (tweens == nullptr) {
    if (group != nullptr) group->SetAlpha(backdropAlpha);
    if (content != nullptr) engine::ui::EnsureRectTransform(*content).SetAnchoredPositionY(contentY);
    if (then) then();
    return;
  }
  // The fade carries no callback: it lasts as long as the slide, which alone reports the end.
  if (group != nullptr)
    engine::ui::DoFade(*tweens, *group, backdropAlpha, seconds).SetUnscaled().SetLink(owner);
  // With no panel to move, a delayed call keeps the callback at the same moment.
  if (content == nullptr) {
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
