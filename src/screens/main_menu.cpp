/*
 * Builds the main menu from code and runs it as a screen. RegisterTemplate stores a builder that
 * creates the objects and fills the handles of a MainMenu on the root. Init parks the panel below
 * the canvas, InitAnim slides it in and then enables the buttons, and EndAnim disables them and
 * slides it out. Presses arrive in OnButtonPressed, which tells the buttons apart by object name
 * and goes on through the Actions callbacks, behind the loader or after a pop-up.
 */
#include "screens/main_menu.hpp"

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/resources.hpp"
#include "engine/input/input.hpp"
#include "engine/tween/tween_install.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "input/hm_button.hpp"
#include "lib/textos.hpp"
#include "screens/main_screens.hpp"
#include "screens/overlay_slide.hpp"
#include "screens/ui_button_bridge.hpp"

#include <SDL_scancode.h>

#include <string>
#include <utility>

namespace sprigel {

namespace {

constexpr std::uint32_t kInk = 0x3B2A1E;
constexpr std::uint32_t kLeaf = 0x3F7D3A;
constexpr std::uint32_t kButton = 0xF2C14E;

void SetText(const engine::Handle<engine::ui::Text>& text, std::string_view key) {
  if (engine::ui::Text* t = text.get()) t->SetText(Textos::getText(key));
}

engine::ui::Text& AddText(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                          engine::Vec2 position, int fontSize, std::uint32_t color) {
  engine::GameObject& go = parent.engine().CreateGameObject(name, &parent.transform());
  engine::ui::RectTransform& rect = engine::ui::EnsureRectTransform(go);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  engine::ui::Text& text = go.AddComponent<engine::ui::Text>();
  text.SetFontSize(fontSize);
  text.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  text.SetColor(engine::Color::FromRgb(color));
  // The label must not catch the pointer, or it would cover the button it is drawn on.
  text.SetRaycastTarget(false);
  return text;
}

// The caption is returned through the handle so that ResetTexts can fill it later; no text is set
// here. The object's name matters, because OnButtonPressed compares it.
engine::GameObject& AddButton(engine::GameObject& parent, const std::string& name, float y,
                              engine::Handle<engine::ui::Text>& caption) {
  engine::GameObject& go = parent.engine().CreateGameObject(name, &parent.transform());
  engine::ui::RectTransform& rect = engine::ui::EnsureRectTransform(go);
  rect.SetSizeDelta({460.0f, 110.0f});
  rect.SetAnchoredPosition({0.0f, y});
  go.AddComponent<engine::ui::Image>().SetColor(engine::Color::FromRgb(kButton));
  go.AddComponent<engine::ui::Button>();
  go.AddComponent<UiButtonBridge>();
  go.AddComponent<HMButton>();
  caption = &AddText(go, "txt" + name, {440.0f, 100.0f}, {0.0f, 0.0f}, 48, kInk);
  return go;
}

}  // namespace

void MainMenu::Init(std::span<const std::any> parameters) {
  // Done before the base Init, which runs onReady at its end: that may lead straight to InitAnim,
  // and the panel must already be at its starting place.
  if (engine::GameObject* panel = goPanel.get()) {
    engine::ui::EnsureRectTransform(*panel).SetAnchoredPositionY(BelowCanvasY(gameObject()));
  }
  HMScreen::Init(parameters);
}

void MainMenu::SlidePanel(float toY, bool entering, std::function<void()> then) {
  engine::GameObject* panel = goPanel.get();
  engine::TweenManager* tweens = engine::Tweens(engine());
  // Without a panel or a tween manager there is nothing to animate, yet the continuation still
  // runs at once. Otherwise the buttons would stay off after an entrance, and a screen change
  // waiting for EndAnim would stall.
  if (panel == nullptr || tweens == nullptr) {
    if (panel != nullptr) engine::ui::EnsureRectTransform(*panel).SetAnchoredPositionY(toY);
    if (then) then();
    return;
  }
  engine::ui::DoAnchorPosY(*tweens, engine::ui::EnsureRectTransform(*panel), toY, kPanelSeconds)
      .SetEase(entering ? engine::Ease::OutExpo : engine::Ease::InExpo)
      .SetUnscaled()
      .SetLink(*this)
      .OnComplete(std::move(then));
}

void MainMenu::InitAnim() {
  if (actions.playMusic) actions.playMusic();
  // The slide outlasts this call, so the callback holds a handle and does nothing if the menu is
  // gone by then.
  engine::Handle<MainMenu> self(this);
  SlidePanel(0.0f, true, [self] {
    if (MainMenu* me = self.get()) me->EnableButtons();
  });
}

void MainMenu::EndAnim(std::function<void()> onComplete) {
  DisableButtons();
  SlidePanel(BelowCanvasY(gameObject()), false, std::move(onComplete));
}

void MainMenu::OnButtonPressed(HMButton& button) {
  // Turned off before the name is examined, so a second press cannot start another action. A new
  // life keeps them off, the exit question gives them back after a refusal, and an unknown name
  // gets them back below.
  DisableButtons();
  const std::string name = button.gameObject().name();
  Main::Log("Button pressed: " + name);
  if (name == "btNewLife") {
    StartFreeLife();
  } else if (name == "btExit") {
    AskQuit();
  } else {
    EnableButtons();
  }
}

void MainMenu::StartFreeLife() {
  // The action is copied out of the menu, so the callback does not depend on the menu still
  // existing when the loader has finished.
  auto start = [action = actions.startFreeLife] {
    if (action) action();
  };
  Main* m = main.get();
  // With no manager there is no loader to wait for, so the life starts directly.
  if (m == nullptr) {
    start();
    return;
  }
  m->ShowLoader(std::move(start), 1.0f, kLoaderSeconds);
}

void MainMenu::AskQuit() {
  // Update also calls this while Escape is held, so the buttons go off before the pop-up is
  // requested; Update asks only while they are enabled.
  DisableButtons();
  Main* m = main.get();
  if (m == nullptr) return;
  engine::Handle<MainMenu> self(this);
  m->ShowOverlayPopupOkKo(
      [self](const std::string& answer) {
        MainMenu* me = self.get();
        if (me == nullptr) return;
        // If no quit action was given, even "btOk" falls through and returns the buttons.
        if (answer == "btOk" && me->actions.quit) {
          me->actions.quit();
          return;
        }
        me->EnableButtons();
      },
      Textos::getText("txtExitConfirm"), Textos::getText("txtExit"), Textos::getText("txtCancel"));
}

void MainMenu::ResetTexts() {
  HMScreen::ResetTexts();
  SetText(txtTitle, "txtGameTitle");
  SetText(txtTagline, "txtGameTagline");
  SetText(txtBtNewLife, "txtNewLife");
  SetText(txtBtExit, "txtExit");
}

void MainMenu::Update() {
  // Only while the menu itself has the buttons: never behind a pop-up or during a slide.
  if (buttonsEnabled && engine().input().GetKey(SDL_SCANCODE_ESCAPE)) AskQuit();
}

void MainMenu::RegisterTemplate(engine::Resources& resources, Actions actions) {
  resources.RegisterTemplate("Menus/MainMenu", [actions](engine::GameObject& root) {
    engine::EngineContext& engine = root.engine();
    engine::ui::EnsureRectTransform(root).Stretch();

    // A meadow along the bottom of the screen, under the sky of the camera.
    engine::GameObject& meadow = engine.CreateGameObject("imgMeadow", &root.transform());
    engine::ui::RectTransform& meadowRect = engine::ui::EnsureRectTransform(meadow);
    // Both anchors lie on the bottom edge, from x 0 to 1, so a width delta of 0 means the full
    // width of the parent; with the pivot at the bottom, the 230 units extend upwards.
    meadowRect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    meadowRect.SetPivot({0.5f, 0.0f});
    meadowRect.SetSizeDelta({0.0f, 230.0f});
    meadowRect.SetAnchoredPosition({0.0f, 0.0f});
    auto& grass = meadow.AddComponent<engine::ui::Image>();
    grass.SetColor(engine::Color::FromRgb(0x8FC98A));
    grass.SetRaycastTarget(false);

    engine::GameObject& panel = engine.CreateGameObject("SubMain", &root.transform());
    engine::ui::EnsureRectTransform(panel).Stretch();

    // The component belongs on the root, because Main::CreateScreen looks for an HMScreen on the
    // instantiated object itself.
    MainMenu& menu = root.AddComponent<MainMenu>();
    menu.actions = actions;
    menu.goPanel = &panel;
    menu.txtTitle = &AddText(panel, "txtTitle", {1400.0f, 240.0f}, {0.0f, 250.0f}, 180, kLeaf);
    menu.txtTagline = &AddText(panel, "txtTagline", {1400.0f, 80.0f}, {0.0f, 100.0f}, 44, kInk);
    // The buttons are 110 units high with positions 150 apart (-70 and -220), which leaves a gap
    // of 40 between them.
    menu.firstButtonToSelect = &AddButton(panel, "btNewLife", -70.0f, menu.txtBtNewLife);
    AddButton(panel, "btExit", -220.0f, menu.txtBtExit);
  });
}

}  // namespace sprigel
