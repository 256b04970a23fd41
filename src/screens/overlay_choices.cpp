/*
 * Shows a titled card with a column of buttons and reports the pressed one to the opener as an
 * answer text. Register stores a builder for a path; when the builder runs, it creates the
 * backdrop, card, labels and buttons and copies the choices into the component. From then on the
 * choices list drives the screen: ResetTexts finds the captions through it and OnButtonPressed
 * looks up the answer in it. Init places the card below the canvas, InitAnim slides it in and
 * EndAnim slides it out.
 */
#include "screens/overlay_choices.hpp"

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/resources.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "input/hm_button.hpp"
#include "lib/hm_utils.hpp"
#include "lib/textos.hpp"
#include "screens/main_screens.hpp"
#include "screens/overlay_slide.hpp"
#include "screens/ui_button_bridge.hpp"

namespace sprigel {

namespace {
constexpr std::uint32_t kInk = 0x3B2A1E;

engine::ui::Text& AddLabel(engine::GameObject& parent, const std::string& name, engine::Vec2 size, float y,
                           int fontSize) {
  engine::GameObject& go = parent.engine().CreateGameObject(name, &parent.transform());
  engine::ui::RectTransform& rect = engine::ui::EnsureRectTransform(go);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition({0.0f, y});
  engine::ui::Text& text = go.AddComponent<engine::ui::Text>();
  text.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  text.SetColor(engine::Color::FromRgb(kInk));
  text.SetFontSize(fontSize);
  text.SetRaycastTarget(false);
  return text;
}
}  // namespace

void OverlayChoices::Init(std::span<const std::any> parameters) {
  // The card has to wait below the canvas before InitAnim slides it up to 0; EndAnim returns it to
  // the same height.
  if (engine::GameObject* content = goContent.get())
    engine::ui::EnsureRectTransform(*content).SetAnchoredPositionY(BelowCanvasY(gameObject()));
  if (engine::ui::Text* subtitle = txtSubtitle.get())
    subtitle->SetText(HMUtils::GetParameterOfType<std::string>(0, parameters, ""));
  // The base gets the same parameters, after the subtitle has been taken from the first one.
  // Without a string there, the subtitle is blank.
  HMScreen::Init(parameters);
}

void OverlayChoices::InitAnim() {
  engine::Handle<OverlayChoices> self(this);
  // Buttons are enabled when the slide ends. The callback holds a handle rather than this, since
  // the overlay may be gone by then.
  SlideOverlay(*this, goBackground.get(), 1.0f, goContent.get(), 0.0f, true, kAnimSeconds, [self] {
    if (OverlayChoices* me = self.get()) me->EnableButtons();
  });
}

void OverlayChoices::EndAnim(std::function<void()> onComplete) {
  SlideOverlay(*this, goBackground.get(), 0.0f, goContent.get(), BelowCanvasY(gameObject()), false,
               kAnimSeconds, std::move(onComplete));
}

void OverlayChoices::OnButtonPressed(HMButton& button) {
  const std::string& name = button.gameObject().name();
  // Buttons are matched by object name, so names within one list must differ: the first match
  // wins. A name that is not in the list changes nothing.
  for (const Choice& choice : choices) {
    if (choice.button != name) continue;
    // Disabled before hiding, so a second press during the slide out cannot send another answer.
    DisableButtons();
    if (Main* m = main.get()) m->HideOverlay(this, false, choice.answer);
    return;
  }
}

void OverlayChoices::ResetTexts() {
  HMScreen::ResetTexts();
  if (engine::ui::Text* title = txtTitle.get())
    title->SetText(titleKey.empty() ? "" : Textos::getText(titleKey));
  for (const Choice& choice : choices) {
    engine::Transform* content = goContent ? &goContent->transform() : nullptr;
    // Captions are found by button name under goContent, which ties this lookup to the names the
    // builder gives its objects. A button that is not found is skipped.
    engine::Transform* button = content == nullptr ? nullptr : content->Find(choice.button);
    if (button == nullptr) continue;
    if (auto* caption = button->gameObject().GetComponentInChildren<engine::ui::Text>(true))
      caption->SetText(Textos::getText(choice.captionKey));
  }
}

void OverlayChoices::Register(engine::Resources& resources, const std::string& path, std::string titleKey,
                              std::vector<Choice> choices) {
  // The first registration of a path wins, so a layout already stored there is left as it is.
  if (resources.HasTemplate(path)) return;
  // Title key and choices are captured by value because the builder outlives this call.
  resources.RegisterTemplate(path, [titleKey, choices](engine::GameObject& root) {
    engine::EngineContext& engine = root.engine();
    engine::ui::EnsureRectTransform(root).Stretch();
    engine::GameObject& bg = AddBackdrop(root, 0x000000, 0.6f);
    engine::GameObject& content = engine.CreateGameObject("goContent", &root.transform());
    // The card grows by 120 for each choice. Three choices give a height of 620: title at 240,
    // subtitle at 170, buttons at 80, -40 and -160. The lowest button ends at -208, above the
    // card's edge at -310.
    const float height = 260.0f + 120.0f * static_cast<float>(choices.size());
    engine::ui::EnsureRectTransform(content).SetSizeDelta({700.0f, height});
    content.AddComponent<engine::ui::Image>().SetColor(engine::Color::FromRgb(0xFFF8E7));
    OverlayChoices& overlay = root.AddComponent<OverlayChoices>();
    overlay.goBackground = &bg;
    overlay.goContent = &content;
    overlay.choices = choices;
    overlay.titleKey = titleKey;
    float y = height / 2 - 70.0f;
    overlay.txtTitle = &AddLabel(content, "txtTitle", {640.0f, 80.0f}, y, 56);
    y -= 70.0f;
    overlay.txtSubtitle = &AddLabel(content, "txtSubtitle", {640.0f, 50.0f}, y, 32);
    y -= 90.0f;
    for (const Choice& choice : choices) {
      engine::GameObject& go = engine.CreateGameObject(choice.button, &content.transform());
      engine::ui::RectTransform& rect = engine::ui::EnsureRectTransform(go);
      rect.SetSizeDelta({460.0f, 96.0f});
      rect.SetAnchoredPosition({0.0f, y});
      go.AddComponent<engine::ui::Image>().SetColor(engine::Color::FromRgb(0xF2C14E));
      go.AddComponent<engine::ui::Button>();
      go.AddComponent<UiButtonBridge>();
      go.AddComponent<HMButton>();
      AddLabel(go, "txt" + choice.button, {440.0f, 90.0f}, 0.0f, 40);
      // The first choice in the list becomes the initially selected button, so the order of the
      // choices matters here as well as on screen.
      if (!overlay.firstButtonToSelect) overlay.firstButtonToSelect = &go;
      y -= 120.0f;
    }
  });
}

void OverlayChoices::RegisterPauseTemplate(engine::Resources& resources) {
  Register(resources, "Menus/OverlaySettings", "txtControlPause",
           {{"btContinue", "txtContinue", "CONTINUE"},
            {"btRestart", "txtRestartLife", "RESTART"},
            {"btExit", "txtSaveAndExit", "EXIT"}});
}

void OverlayChoices::RegisterGameOverTemplate(engine::Resources& resources) {
  Register(resources, "Menus/OverlayGameOver", "txtPolaroidDeath",
           {{"btReset", "txtResetLife", "RESET"}, {"btMenu", "txtMenu", "MENU"}});
}

}  // namespace sprigel
