/*
 * A message overlay whose panel slides in and out over a fading backdrop, with its text able to
 * carry a running percentage. RegisterTemplate builds the objects and fills the handles that the
 * other methods look up. Init parks the panel below the canvas, InitAnim brings it in, and EndAnim
 * sends it back out and hands the caller's callback to the slide.
 */
#include "screens/overlay_waiting.hpp"

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/resources.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "lib/hm_utils.hpp"
#include "screens/overlay_popup_ok_ko.hpp"
#include "screens/overlay_slide.hpp"

#include <algorithm>
#include <string>
#include <utility>

namespace sprigel {

void OverlayWaiting::Init(std::span<const std::any> parameters) {
  if (engine::GameObject* bg = goBackground.get()) {
    // The backdrop starts clear and the panel out of view, so InitAnim has something to fade and
    // slide from.
    if (auto* group = bg->GetComponent<engine::ui::CanvasGroup>()) group->SetAlpha(0.0f);
  }
  if (engine::GameObject* content = goContent.get()) {
    engine::ui::EnsureRectTransform(*content).SetAnchoredPositionY(BelowCanvasY(gameObject()));
  }
  message_ = HMUtils::GetParameterOfType<std::string>(0, parameters, "");
  if (engine::ui::Text* text = txtMessage.get()) text->SetText(message_);
  HMScreen::Init(parameters);
}

void OverlayWaiting::InitAnim() {
  if (OverlayPopupOkKo::playSpeechBubble) OverlayPopupOkKo::playSpeechBubble();
  // The slide finishes later, so its callback holds a handle and does nothing if the overlay is
  // gone by then.
  engine::Handle<OverlayWaiting> self(this);
  SlideOverlay(*this, goBackground.get(), 0.5f, goContent.get(), 0.0f, true, kAnimSeconds, [self] {
    if (OverlayWaiting* me = self.get()) me->EnableButtons();
  });
}

void OverlayWaiting::EndAnim(std::function<void()> onComplete) {
  if (OverlayPopupOkKo::playSpeechBubble) OverlayPopupOkKo::playSpeechBubble();
  SlideOverlay(*this, goBackground.get(), 0.0f, goContent.get(), BelowCanvasY(gameObject()), false,
               kAnimSeconds, std::move(onComplete));
}

void OverlayWaiting::SetProgress(float fraction) {
  // Clamped first, then cut to a whole number: 0.456 shows 45%, and 100% appears only at a full 1.
  const int percent = static_cast<int>(std::clamp(fraction, 0.0f, 1.0f) * 100.0f);
  // The text is rebuilt from the stored message, so repeated calls replace the percentage instead
  // of piling up.
  if (engine::ui::Text* text = txtMessage.get())
    text->SetText(message_ + " " + std::to_string(percent) + "%");
}

void OverlayWaiting::RegisterTemplate(engine::Resources& resources) {
  resources.RegisterTemplate("Menus/OverlayWaiting", [](engine::GameObject& root) {
    engine::EngineContext& engine = root.engine();
    engine::ui::EnsureRectTransform(root).Stretch();
    engine::GameObject& bg = AddBackdrop(root, 0x000000);
    engine::GameObject& content = engine.CreateGameObject("goContent", &root.transform());
    engine::ui::EnsureRectTransform(content).SetSizeDelta({800.0f, 300.0f});
    content.AddComponent<engine::ui::Image>().SetColor(engine::Color::FromRgb(0xFFF8E7));
    engine::GameObject& message = engine.CreateGameObject("txtMessage", &content.transform());
    engine::ui::EnsureRectTransform(message).Stretch();
    OverlayWaiting& waiting = root.AddComponent<OverlayWaiting>();
    waiting.goBackground = &bg;
    waiting.goContent = &content;
    waiting.txtMessage = &message.AddComponent<engine::ui::Text>();
  });
}

}  // namespace sprigel
