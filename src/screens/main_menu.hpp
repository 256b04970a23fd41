#pragma once

// The first screen after start-up and the one a life returns to: the title logo, the version line
// and sub-menus that slide in from below: the main list, the free life (locked until mission 5 is
// completed; continuing a stored life), the missions, the lifetime page, the settings panels and
// the credits; behind them the menu turnip walks on the meadow. Its duties are split: main_menu.cpp
// runs it, main_menu_layout.cpp lays it out.

#include "data/enums.hpp"
#include "screens/hm_screen.hpp"
#include "screens/lifetime_panel.hpp"
#include "screens/menu_actions.hpp"
#include "screens/settings_panels.hpp"
#include "screens/sub_menu_panels.hpp"

#include <functional>
#include <vector>

namespace sprigel::engine {
class Resources;
}  // namespace sprigel::engine

namespace sprigel::engine::ui {
class CanvasGroup;
class Image;
class RawImage;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace sprigel::engine::ui

namespace sprigel {

class ItemMission;

class MainMenu : public HMScreen {
 public:
  using Actions = MenuActions;
  using SubScreen = MainMenuSubScreen;

  static constexpr float kLoaderSeconds = 0.4f;
  static constexpr float kSnapSeconds = 0.25f;
  static constexpr float kSnapOffset = 158.0f;
  static constexpr float kSnapMax = 7950.0f;
  static constexpr float kMissionSpacing = 330.0f;
  // The mission whose completion unlocks the free life.
  static constexpr int kFreeLifeMission = 5;
  static constexpr const char* kStudioBanner = "sprigel team";

  Actions actions;
  // Shows the menu turnip's picture (hidden while there is none).
  engine::Handle<engine::ui::RawImage> riNaboMenu;
  engine::Handle<engine::ui::Image> _imgLogo;
  engine::Handle<engine::ui::Text> txtVersion;
  engine::Handle<engine::GameObject> goBtContinueGame;
  engine::Handle<engine::ui::CanvasGroup> cgBtVidaLibre;
  engine::Handle<engine::ui::RectTransform> rtMissions;
  engine::Handle<engine::ui::ScrollRect> scrollMissions;
  engine::Handle<engine::ui::RectTransform> rtScrollMissions;
  SubMenuPanels panels;
  SettingsPanels settings;
  LifetimePanel lifetime;
  std::vector<engine::Handle<ItemMission>> listItemMissions;
  bool _showNext = false;

  void Init(std::span<const std::any> parameters) override;
  void InitAnim() override;
  void EnableButtons() override;
  void DisableButtons() override;
  void OnButtonPressed(HMButton& button) override;
  void ResetTexts() override;
  void Dispose() override;
  void Update() override;

  void ShowSubScreen(SubScreen subScreen);
  void HideCurrentSubMenu(std::function<void()> onComplete);
  void OnClickItemMission(ItemMission& item);
  void SnapMission(ItemMission& target);
  void SetLastSelectedObject(engine::GameObject* go);
  // The panel shown, empty while none is.
  std::string ShownSubScreen() const { return panels.activeName(); }
  bool FreeLifeUnlocked() const;

  // Registers the menu's layout under "Menus/MainMenu", with `actions` for every copy.
  static void RegisterTemplate(engine::Resources& resources, Actions actions);

 private:
  // The game record, none when the application gives none.
  GameData* record() const;
  // Opens the sprout menu for the life record, behind the loader.
  void ToSproutMenu();
  void NewLife(GameMode mode, std::shared_ptr<MissionData> mission);
  void ContinueLife();
  void ShowFreeLifeLocked();
  // Asks for the menu turnip and shows its picture.
  void ShowMenuNabo();
  void BuildMissionItems();

  engine::Handle<ItemMission> _rememberedMission;
  // Holding Escape quits only when the hold began while the main list could take it.
  bool _escapeArmed = true;
};

}  // namespace sprigel
