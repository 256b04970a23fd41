#pragma once

// Between choosing a life and playing it: the new turnip waits as a sprout in the dark until any key
// uncovers it, then the player names it (a field that takes any script, input methods included) and
// goes on into the life. A free life is saved as soon as its turnip has a name. Its duties are
// split: sprout_menu.cpp runs it, sprout_menu_layout.cpp lays it out.

#include "screens/hm_screen.hpp"
#include "screens/menu_actions.hpp"

namespace sprigel::engine {
class Resources;
}  // namespace sprigel::engine

namespace sprigel::engine::ui {
class Image;
class InputField;
class Text;
}  // namespace sprigel::engine::ui

namespace sprigel {

class SproutMenu : public HMScreen {
 public:
  static constexpr float kLoaderSeconds = 0.4f;
  static constexpr float kCurtainSeconds = 0.5f;
  static constexpr float kNameFieldY = -445.0f;
  static constexpr float kHeadingY = -359.0f;
  static constexpr int kNameCharacters = 14;

  MenuActions actions;
  engine::Handle<engine::GameObject> canvasLoader;
  engine::Handle<engine::GameObject> canvasBackBlack;
  engine::Handle<engine::GameObject> canvasBackHole;
  engine::Handle<engine::ui::InputField> inputName;
  engine::Handle<engine::GameObject> goBtContinue;
  engine::Handle<engine::GameObject> goTxtClick;
  engine::Handle<engine::ui::Text> txtClick;
  engine::Handle<engine::GameObject> goTxtNameYourTurnip;
  engine::Handle<engine::ui::Text> txtNameYourTurnip;
  engine::Handle<engine::ui::Image> imgNabo;
  engine::Handle<engine::ui::Image> imgCara;
  engine::Handle<engine::ui::Image> imgPelos;

  void Init(std::span<const std::any> parameters) override;
  void EnableButtons() override;
  void DisableButtons() override;
  void InitAnim() override;
  void OnButtonPressed(HMButton& button) override;
  void Update() override;

  void ContinueToName();
  void ContinueToGame();
  void SelectBtContinue();
  bool waitingSprout() const { return _waitingSprout; }

  static void RegisterTemplate(engine::Resources& resources, MenuActions actions);

 private:
  void Focus(engine::GameObject* object);
  void ShowPreview(const LifeData& life);

  bool _waitingSprout = false;
};

}  // namespace sprigel
