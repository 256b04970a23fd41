#pragma once

// A small overlay of up to three answers in a column, each button handing its answer text to the
// opener: the pause pop-up (continue, restart, save and exit) until the settings overlay exists,
// and the plain game-over card (a new life, the menu) until the game-over overlay exists. Each is
// registered only when no fuller layout holds its name.

#include "screens/hm_screen.hpp"

#include <string>
#include <utility>
#include <vector>

namespace sprigel::engine {
class Resources;
}
namespace sprigel::engine::ui {
class Text;
}

namespace sprigel {

class OverlayChoices : public HMScreen {
 public:
  static constexpr float kAnimSeconds = 0.35f;
  // A button's object name, its caption's key, and the answer it gives.
  struct Choice {
    std::string button;
    std::string captionKey;
    std::string answer;
  };

  std::vector<Choice> choices;
  std::string titleKey;
  engine::Handle<engine::GameObject> goBackground;
  engine::Handle<engine::GameObject> goContent;
  engine::Handle<engine::ui::Text> txtTitle;
  // Parameter 0, when given, is a line under the title (the game-over card's name and years).
  engine::Handle<engine::ui::Text> txtSubtitle;

  void Init(std::span<const std::any> parameters) override;
  void InitAnim() override;
  void EndAnim(std::function<void()> onComplete) override;
  void OnButtonPressed(HMButton& button) override;
  void ResetTexts() override;

  // "Menus/OverlaySettings": "CONTINUE", "RESTART", "EXIT".
  static void RegisterPauseTemplate(engine::Resources& resources);
  // "Menus/OverlayGameOver": "RESET", "MENU".
  static void RegisterGameOverTemplate(engine::Resources& resources);

 private:
  static void Register(engine::Resources& resources, const std::string& path, std::string titleKey,
                       std::vector<Choice> choices);
};

}  // namespace sprigel
