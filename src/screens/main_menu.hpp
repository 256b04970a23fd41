#pragma once

// The first screen after start-up, in its plain form: the game's title, a button that starts a
// new free life and one that quits after asking. Its panel slides up from below the canvas; the
// buttons answer the pointer, the keyboard and pads through the event system, and holding Escape
// asks to quit too.

#include "screens/hm_screen.hpp"

#include <functional>

namespace sprigel::engine {
class Resources;
}  // namespace sprigel::engine

namespace sprigel::engine::ui {
class Text;
}  // namespace sprigel::engine::ui

namespace sprigel {

class MainMenu : public HMScreen {
 public:
  // What the menu leaves to the application.
  struct Actions {
    // Opens a new free life (called once the loader covers the screen).
    std::function<void()> startFreeLife;
    std::function<void()> quit;
    // The menu's music, when the game has sound.
    std::function<void()> playMusic;
  };

  static constexpr float kPanelSeconds = 0.35f;
  static constexpr float kLoaderSeconds = 0.4f;

  Actions actions;
  // The main panel ("SubMain") that slides in and out.
  engine::Handle<engine::GameObject> goPanel;
  engine::Handle<engine::ui::Text> txtTitle;
  engine::Handle<engine::ui::Text> txtTagline;
  engine::Handle<engine::ui::Text> txtBtNewLife;
  engine::Handle<engine::ui::Text> txtBtExit;

  void Init(std::span<const std::any> parameters) override;
  void InitAnim() override;
  void EndAnim(std::function<void()> onComplete) override;
  void OnButtonPressed(HMButton& button) override;
  void ResetTexts() override;
  void Update() override;

  // The OK/KO pop-up asking whether to quit; "btOk" quits, any other answer gives the buttons back.
  void AskQuit();

  // Registers the menu's layout under "Menus/MainMenu", with `actions` for every copy.
  static void RegisterTemplate(engine::Resources& resources, Actions actions);

 private:
  void SlidePanel(float toY, bool entering, std::function<void()> then);
  void StartFreeLife();
};

}  // namespace sprigel
