/*
 * Runs the pause menu as a backdrop with a set of panels that slide over it, one shown at a time.
 * InitAnim fades the backdrop in and then shows SubMain; EndAnim goes the other way, panel first
 * and backdrop after. Presses are told apart by the button's object name and either close the
 * overlay with an answer, turn to another panel or go to the settings controls. Buttons are
 * disabled at the start of a press or a panel change and enabled again when it is done, which
 * keeps input out of the transitions.
 */
#include "screens/overlay_settings.hpp"

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/resources.hpp"
#include "engine/tween/tween_install.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "input/hm_button.hpp"
#include "input/sprigel_input_manager.hpp"
#include "lib/enum_traits.hpp"
#include "screens/main_screens.hpp"
#include "screens/menu_widgets.hpp"
#include "screens/overlay_slide.hpp"

#include <spdlog/spdlog.h>

#include <exception>
#include <utility>

namespace sprigel {

namespace {

// Without a tween manager or a CanvasGroup there is nothing to animate, so the callback runs at
// once and opening or closing still goes on. The fade uses unscaled time and so is not held up by
// a stopped game clock.
void FadeBackdrop(OverlaySettings& overlay, float to, std::function<void()> then) {
  engine::GameObject* bg = overlay.goBackground.get();
  auto* group = bg == nullptr ? nullptr : bg->GetComponent<engine::ui::CanvasGroup>();
  engine::TweenManager* tweens = engine::Tweens(overlay.engine());
  if (group == nullptr || tweens == nullptr) {
    if (group != nullptr) group->SetAlpha(to);
    if (then) then();
    return;
  }
  engine::ui::DoFade(*tweens, *group, to, OverlaySettings::kBackdropSeconds)
      .SetUnscaled()
      .OnComplete(std::move(then));
}

}  // namespace

void OverlaySettings::Open(Main& main, std::function<void(const std::string&)> onAnswer) {
  main.ShowOverlay(UIOverlays::OverlaySettings, std::move(onAnswer), false);
}

// The panels are moved below and the backdrop made transparent before the settings are set up. A
// standard exception on the way is logged, and the base Init still runs, so the menu opens even if
// its settings could not be prepared.
void OverlaySettings::Init(std::span<const std::any> parameters) {
  try {
    panels.PlaceAllBelow(*this);
    if (engine::GameObject* bg = goBackground.get()) {
      if (auto* group = bg->GetComponent<engine::ui::CanvasGroup>()) group->SetAlpha(0.0f);
    }
    settings.Init(actions, main);
  } catch (const std::exception& e) {
    spdlog::error("[OverlaySettings] Init: {}", e.what());
  }
  HMScreen::Init(parameters);
}

void OverlaySettings::InitAnim() {
  engine::Handle<OverlaySettings> self(this);
  FadeBackdrop(*this, 1.0f, [self] {
    if (OverlaySettings* me = self.get()) me->ShowSubScreen(SubScreen::SubMain);
  });
}

// `onComplete` must run even if the overlay disappears while its panel is sliding out, or whoever
// waits for the close would wait for good. In that case the backdrop fade is skipped.
void OverlaySettings::EndAnim(std::function<void()> onComplete) {
  engine::Handle<OverlaySettings> self(this);
  HideCurrentSubMenu([self, onComplete] {
    if (OverlaySettings* me = self.get()) {
      FadeBackdrop(*me, 0.0f, onComplete);
    } else if (onComplete) {
      onComplete();
    }
  });
}

// Changes the panel: stops the credits in case they were running, locks the buttons and lets the
// panels do the move. The enum's name is also the panel's object name, so SubMain finds the object
// called "SubMain". Once the panel is in place a button of it is selected, and then the buttons
// are enabled.
void OverlaySettings::ShowSubScreen(SubScreen subScreen) {
  panels.StopCredits(*this);
  DisableButtons();
  engine::Handle<OverlaySettings> self(this);
  panels.Show(*this, std::string(ToString(subScreen)), [self] {
    OverlaySettings* me = self.get();
    if (me == nullptr) return;
    if (auto* events = engine::ui::EventSystem::Of(me->engine()))
      events->SetSelectedGameObject(me->GetFirstOrLastButton());
    me->EnableButtons();
  });
}

void OverlaySettings::HideCurrentSubMenu(std::function<void()> onComplete) {
  panels.HideCurrentSubMenu(*this, std::move(onComplete));
}

// The settings controls are switched separately from the screen's own buttons, so both have to
// change together here and in DisableButtons.
void OverlaySettings::EnableButtons() {
  HMScreen::EnableButtons();
  settings.SetInteractable(true);
}

void OverlaySettings::DisableButtons() {
  HMScreen::DisableButtons();
  settings.SetInteractable(false);
}

void OverlaySettings::Close(const std::string& answer) {
  if (Main* m = main.get()) m->HideOverlay(this, false, answer);
}

void OverlaySettings::ExitApp() {
  Close("btOk");
}

void OverlaySettings::OnButtonPressed(HMButton& button) {
  const std::string name = button.gameObject().name();
  Main::Log("[OverlaySettings] OnButtonPressed -> " + name);
  // Each path below that stays open has to enable the buttons again: ShowSubScreen does so when
  // the panel has arrived, the controls through the callback, and the last branch directly. The
  // closing answers leave them off.
  DisableButtons();
  if (name == "btContinue") {
    ExitApp();
  } else if (name == "btNewGame") {
    Close("RESTART");
  } else if (name == "btSaveAndExit") {
    Close("EXIT");
  } else if (const auto panel = SettingsPanels::PanelOf(name)) {
    if (name == "btDoneSettings" && actions.saveData) actions.saveData();
    // A panel name without a matching enum value leads back to SubMain, so the player is not left
    // without a panel.
    ShowSubScreen(EnumFromName<SubScreen>(*panel).value_or(SubScreen::SubMain));
  } else if (!settings.OnControlsButton(name, [self = engine::Handle<OverlaySettings>(this)] {
               if (OverlaySettings* me = self.get()) me->EnableButtons();
             })) {
    EnableButtons();
  }
}

void OverlaySettings::ResetTexts() {
  HMScreen::ResetTexts();
  settings.ResetTexts();
}

void OverlaySettings::Dispose() {
  panels.StopCredits(*this);
}

// Resumes from whichever panel is open, with the same "btOk" as the continue button. It saves
// first, because this way out skips the done button that would otherwise save the settings.
void OverlaySettings::Update() {
  if (!buttonsEnabled) return;
  SprigelInputManager* input = SprigelInputManager::Instance();
  if (input == nullptr || !input->UnPauseInput()) return;
  DisableButtons();
  if (actions.saveData) actions.saveData();
  ExitApp();
}

void OverlaySettings::RegisterTemplate(engine::Resources& resources, MenuActions actions) {
  // The actions are captured by value, as the template is built later than this call, and every
  // overlay built gets its own copy.
  resources.RegisterTemplate("Menus/OverlaySettings", [actions](engine::GameObject& root) {
    using namespace menu_widgets;
    engine::ui::EnsureRectTransform(root).Stretch();
    engine::GameObject& bg = AddBackdrop(root, 0x000000, 0.55f);
    OverlaySettings& overlay = root.AddComponent<OverlaySettings>();
    overlay.actions = actions;
    overlay.goBackground = &bg;

    // The name has to stay equal to the SubScreen value, since ShowSubScreen looks the panel up by
    // it. Its four buttons stand 110 apart, from 120 down to -210.
    engine::GameObject& main = AddTitledPanel(root, "SubMain", "");
    overlay.firstButtonToSelect = &AddMenuButton(main, "btContinue", "txtContinue", {0.0f, 120.0f});
    AddMenuButton(main, "btNewGame", "txtRestartLife", {0.0f, 10.0f});
    AddMenuButton(main, "btSettings", "txtSettings", {0.0f, -100.0f});
    AddMenuButton(main, "btSaveAndExit", "txtSaveAndExit", {0.0f, -210.0f});
    overlay.panels.rectTransformsSubMenu.emplace_back(&main);
    overlay.settings.Build(root, overlay.panels, true);
  });
}

}  // namespace sprigel
