#pragma once

// The settings sub-menus that the main menu and the pause menu share: the list of settings, the
// graphics, sound, language, accessibility and controls panels and the credits, with the five
// value pickers and what their changes do. No change saves by itself; leaving a panel through
// "btDoneSettings" saves the game record.

#include "data/enums.hpp"
#include "engine/core/handle.hpp"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sprigel::engine {
class GameObject;
}  // namespace sprigel::engine

namespace sprigel::engine::ui {
class Image;
}  // namespace sprigel::engine::ui

namespace sprigel {

class GameData;
class ItemsSelector;
class KeyCapture;
class SprigelInputManager;
class Main;
class SubMenuPanels;
struct MenuActions;

class SettingsPanels {
 public:
  // The quality levels the graphics panel offers, by name ("txtQ_" + name is the text).
  static inline const std::vector<std::string> kQualityLevels = {"Low", "Medium", "High"};

  engine::Handle<ItemsSelector> selectorLanguage;
  engine::Handle<ItemsSelector> selectorQuality;
  engine::Handle<ItemsSelector> selectorResolution;
  engine::Handle<ItemsSelector> selectorVolumeFx;
  engine::Handle<ItemsSelector> selectorVolumeMusic;
  engine::Handle<ItemsSelector> selectorTextSize;
  engine::Handle<ItemsSelector> selectorReducedMotion;
  engine::Handle<ItemsSelector> selectorColorBlind;
  engine::Handle<ItemsSelector> selectorHoldToRun;

  // The sub-menu a button of the settings opens ("btDone": the main list); nothing for any other
  // button. "btDoneSettings" saves the game record first, which its screen does.
  static std::optional<std::string> PanelOf(const std::string& button);

  // Builds the panels under `root` and lists them in `panels`; the credits button goes in the
  // settings list when `creditsInSettings`.
  void Build(engine::GameObject& root, SubMenuPanels& panels, bool creditsInSettings);
  // Fills the pickers from the record and the display, with their callbacks.
  void Init(const MenuActions& actions, engine::Handle<Main> main);
  // The pickers' titles and the texts of the language and quality values again.
  void ResetTexts();
  void SetInteractable(bool interactable);

  void OnLanguageChanged(ItemsSelector& item);
  void OnResolutionChanged(ItemsSelector& item);
  void OnQualityChanged(ItemsSelector& item);
  void OnVolumeFxChanged(ItemsSelector& item);
  void OnVolumeMusicChanged(ItemsSelector& item);
  // The accessibility pickers write the record and take effect at once.
  void OnAccessibilityChanged();
  // The record's accessibility settings on the screen: text size, slides, the bars' palette.
  void ApplyAccessibility();
  // The controls panel's buttons: one waits for the key of its action, the reset brings back the
  // default keys; `done` once the choice is made. False for any other button.
  bool OnControlsButton(const std::string& name, std::function<void()> done);

 private:
  GameData* Record() const;
  void BuildControls(engine::GameObject& panel);
  SprigelInputManager* Input() const;
  // The record's keys on the input layer, and on the buttons.
  void ApplyKeys();
  void ShowKeys();
  // The kind of pad the controls panel shows the buttons of: the connected one's, else the plain pad's.
  ControlType PadType() const;
  // Each action's button on that pad, beside its key.
  void ShowPadButtons();

  const MenuActions* actions_ = nullptr;
  engine::Handle<Main> main_;
  SubMenuPanels* panels_ = nullptr;
  engine::Handle<engine::GameObject> root_;
  std::vector<engine::Handle<engine::GameObject>> keyButtons_;
  engine::Handle<KeyCapture> capture_;
  std::vector<std::pair<Controls, engine::Handle<engine::ui::Image>>> padPictures_;
  // The pad pictures follow pads coming and going once the listener is in place.
  bool padListener_ = false;
};

}  // namespace sprigel
