#pragma once

// The pause menu of a life: continue, restart the life, save and leave, and the settings panels the
// main menu has (graphics, sound, language, accessibility, controls, credits). It closes with an
// answer for the HUD: "btOk" (resume), "RESTART" or "EXIT"; the un-pause input resumes at once.

#include "screens/hm_screen.hpp"
#include "screens/menu_actions.hpp"
#include "screens/settings_panels.hpp"
#include "screens/sub_menu_panels.hpp"

#include <functional>
#include <string>

namespace sprigel::engine {
class Resources;
}  // namespace sprigel::engine

namespace sprigel {

class OverlaySettings : public HMScreen {
 public:
  using SubScreen = OverlaySettingsSubScreen;
  static constexpr float kBackdropSeconds = 0.5f;

  MenuActions actions;
  engine::Handle<engine::GameObject> goBackground;
  SubMenuPanels panels;
  SettingsPanels settings;

  // Opens the pause menu over whatever is shown; `onAnswer` receives its answer once it has closed.
  static void Open(Main& main, std::function<void(const std::string&)> onAnswer);

  void Init(std::span<const std::any> parameters) override;
  void InitAnim() override;
  void EndAnim(std::function<void()> onComplete) override;
  void EnableButtons() override;
  void DisableButtons() override;
  void OnButtonPressed(HMButton& button) override;
  void ResetTexts() override;
  void Dispose() override;
  void Update() override;

  void ShowSubScreen(SubScreen subScreen);
  void HideCurrentSubMenu(std::function<void()> onComplete);
  // Closes with "btOk".
  void ExitApp();
  std::string ShownSubScreen() const { return panels.activeName(); }

  static void RegisterTemplate(engine::Resources& resources, MenuActions actions);

 private:
  void Close(const std::string& answer);
};

}  // namespace sprigel
