/*
 * Shows a message, waits for one answer and hands the chosen button's name to Main. Init fills in
 * the texts and puts the content out of sight, InitAnim slides it in, and the buttons work once it
 * has arrived. A click and the un-pause input both end in OnButtonPressed, which asks Main to hide
 * the overlay; EndAnim is the slide back out. The registered template supplies the objects that
 * Init writes to, reached through handles that are checked before use.
 */
#include "screens/overlay_popup_ok_ko.hpp"

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/resources.hpp"
#include "engine/tween/tween_install.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "input/hm_button.hpp"
#include "input/sprigel_input_manager.hpp"
#include "lib/hm_utils.hpp"
#include "screens/main_screens.hpp"
#include "screens/overlay_slide.hpp"
#include "screens/ui_button_bridge.hpp"

#include <string>
#include <utility>

namespace sprigel {

std::function<void()> OverlayPopupOkKo::playSpeechBubble;

namespace {
void SetText(const engine::Handle<engine::ui::Text>& text, std::string value) {
  if (engine::ui::Text* t = text.get()) t->SetText(std::move(value));
}

// The hook may be unset, and calling an empty std::function would throw.
void PlaySound() {
  if (OverlayPopupOkKo::playSpeechBubble) OverlayPopupOkKo::playSpeechBubble();
}
}  // namespace

float OverlayPopupOkKo::HiddenY() const {
  return BelowCanvasY(gameObject());
}

// Puts the pop-up in its state before the entrance: backdrop transparent, content below the
// canvas. The KO caption decides the form: with an empty one the KO button is switched off, the OK
// button is centred and takes the first selection.
void OverlayPopupOkKo::Init(std::span<const std::any> parameters) {
  if (engine::GameObject* bg = goBackground.get()) {
    if (auto* group = bg->GetComponent<engine::ui::CanvasGroup>()) group->SetAlpha(0.0f);
  }
  if (engine::GameObject* content = goContent.get()) {
    engine::ui::EnsureRectTransform(*content).SetAnchoredPositionY(HiddenY());
  }
  SetText(txtMessage, HMUtils::GetParameterOfType<std::string>(0, parameters, ""));
  SetText(txtBtOk, HMUtils::GetParameterOfType<std::string>(1, parameters, ""));
  const std::string ko = HMUtils::GetParameterOfType<std::string>(2, parameters, "");
  SetText(txtBtKo, ko);
  if (engine::GameObject* btKo = goBtKo.get()) btKo->SetActive(!ko.empty());
  // A question starts on its harmless answer (KO: cancel, go on playing); a message on its OK.
  firstButtonToSelect = ko.empty() ? goBtOk : goBtKo;
  if (engine::GameObject* btOk = goBtOk.get()) {
    engine::ui::RectTransform& rect = engine::ui::EnsureRectTransform(*btOk);
    // The place beside KO is read once, from the layout. If Init ran again after a lone OK had
    // been moved to 0, reading it again would store 0 instead of -160, and in the next question OK
    // (-130 to 130) would overlap KO (30 to 290).
    if (!okXKnown_) {
      okX_ = rect.anchoredPosition().x;
      okXKnown_ = true;
    }
    rect.SetAnchoredPositionX(ko.empty() ? 0.0f : okX_);
  }
  HMScreen::Init(parameters);
}

// Runs both directions, with the sound each time. `then` is called when the slide ends, or at once
// if there is no tween manager.
void OverlayPopupOkKo::Slide(float toY, bool entering, std::function<void()> then) {
  PlaySound();
  SlideOverlay(*this, goBackground.get(), entering ? 1.0f : 0.0f, goContent.get(), toY, entering,
               kAnimSeconds, std::move(then));
}

void OverlayPopupOkKo::InitAnim() {
  // The slide's callback holds a handle and not `this`, since the pop-up may be gone by the time
  // it runs.
  engine::Handle<OverlayPopupOkKo> self(this);
  Slide(0.0f, true, [self] {
    if (OverlayPopupOkKo* me = self.get()) me->EnableButtons();
  });
}

void OverlayPopupOkKo::EndAnim(std::function<void()> onComplete) {
  Slide(HiddenY(), false, std::move(onComplete));
}

void OverlayPopupOkKo::OnButtonPressed(HMButton& button) {
  const std::string name = button.gameObject().name();
  Main::Log("[OverlayMessageOk] OnButtonPressed -> " + name);
  // Comes before the answer so that a second press during the exit slide cannot answer again.
  DisableButtons();
  if (name != "btOk" && name != "btKo") return;
  if (Main* m = main.get()) m->HideOverlay(this, false, name);
}

// The input counts just while the buttons are enabled, the pop-up is not closing and KO is
// switched on, so a message with OK alone ignores it. It goes through OnButtonPressed and gives
// the same answer as a click on KO.
void OverlayPopupOkKo::Update() {
  engine::GameObject* ko = goBtKo.get();
  if (!buttonsEnabled || closing || ko == nullptr || !ko->activeSelf()) return;
  SprigelInputManager* input = SprigelInputManager::Instance();
  if (input == nullptr || !input->UnPauseInput()) return;
  if (HMButton* button = ko->GetComponent<HMButton>()) OnButtonPressed(*button);
}

namespace {
constexpr std::uint32_t kInk = 0x3B2A1E;
}  // namespace

void OverlayPopupOkKo::RegisterTemplate(engine::Resources& resources) {
  resources.RegisterTemplate("Menus/OverlayPopupOkKo", [](engine::GameObject& root) {
    engine::EngineContext& engine = root.engine();
    engine::ui::EnsureRectTransform(root).Stretch();
    engine::GameObject& bg = AddBackdrop(root, 0x000000, 0.6f);

    engine::GameObject& content = engine.CreateGameObject("goContent", &root.transform());
    engine::ui::EnsureRectTransform(content).SetSizeDelta({900.0f, 500.0f});
    content.AddComponent<engine::ui::Image>().SetColor(engine::Color::FromRgb(0xFFF8E7));

    OverlayPopupOkKo& popup = root.AddComponent<OverlayPopupOkKo>();
    popup.goBackground = &bg;
    popup.goContent = &content;
    engine::GameObject& message = engine.CreateGameObject("txtMessage", &content.transform());
    engine::ui::RectTransform& messageRect = engine::ui::EnsureRectTransform(message);
    messageRect.SetSizeDelta({820.0f, 280.0f});
    messageRect.SetAnchoredPosition({0.0f, 60.0f});
    engine::ui::Text& text = message.AddComponent<engine::ui::Text>();
    text.SetWrap(true);
    text.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    text.SetColor(engine::Color::FromRgb(kInk));
    text.SetFontSize(44);
    popup.txtMessage = &text;
    // The object names are what OnButtonPressed compares and passes on as the answer, so renaming
    // them changes what callers receive. With a width of 260 the two buttons span -290 to -30 and
    // 30 to 290, a gap of 60.
    popup.goBtOk = &AddOverlayButton(content, "btOk", {-160.0f, -150.0f}, popup.txtBtOk);
    popup.goBtKo = &AddOverlayButton(content, "btKo", {160.0f, -150.0f}, popup.txtBtKo);
    popup.firstButtonToSelect = popup.goBtOk;
  });
}

}  // namespace sprigel
