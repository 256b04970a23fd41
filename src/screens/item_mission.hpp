#pragma once

// One mission of the main menu's list: its title, description and three goals, a lock while it is
// locked, the hazard it brings (blinking), and, while selected, its play button with the prompt of
// the control that starts it. Walk (Action3 on a Switch pad), Return, or a click on the play
// button starts an unlocked mission.

#include "data/enums.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/selectable.hpp"

#include <memory>
#include <string>
#include <vector>

namespace sprigel::engine {
class GameObject;
struct Sprite;
}  // namespace sprigel::engine

namespace sprigel::engine::ui {
class Image;
class Text;
}  // namespace sprigel::engine::ui

namespace sprigel {

class MainMenu;
class MissionData;
class ObjectiveData;

class ItemMission : public engine::ui::Selectable {
 public:
  static constexpr float kBlinkSeconds = 0.5f;
  static constexpr float kHeight = 300.0f;

  std::shared_ptr<MissionData> _data;
  engine::Handle<MainMenu> _mainMenu;
  engine::Handle<engine::ui::Text> txtTitle;
  engine::Handle<engine::ui::Text> txtDescription;
  engine::Handle<engine::ui::Text> txtBtAction;
  engine::Handle<engine::GameObject> goBtAction;
  engine::Handle<engine::GameObject> goLocked;
  std::vector<engine::Handle<engine::ui::Text>> itemGoals;
  engine::Handle<engine::ui::Image> imgBack;
  engine::Handle<engine::ui::Image> imgIcon;
  engine::Handle<engine::ui::Image> imgIconSpecial;
  Controls _controlAccept = Controls::Walk;

  void Init(MainMenu& mainMenu, std::shared_ptr<MissionData> missionData);
  const MissionData* Data() const { return _data.get(); }
  bool isSelected() const { return _isSelected; }
  bool buttonEnabled() const { return _buttonEnabled; }
  // Whether the hazard's icon shows at this moment of its blinking.
  bool iconShown() const;
  // The selection step: `fromPointer` keeps the list where it is.
  void SetSelected(bool fromPointer = false);
  void OnAction();
  void SetIcon(const engine::Sprite* sprite);
  void ResetTexts();
  void EnableButton() { _buttonEnabled = true; }
  void DisableButton() { _buttonEnabled = false; }

  void Update() override;
  void OnSelect(const engine::ui::BaseEventData& eventData) override;
  void OnDeselect(const engine::ui::BaseEventData& eventData) override;

  // The text of one goal: "txtGoal_" + its kind, in the plural ("_p") for any value but 1.
  static std::string GoalText(const ObjectiveData& objective);
  // An item under `parent` (the list's content), its top edge `top` below the content's top.
  static ItemMission& Build(engine::GameObject& parent, float top);

 private:
  void Deselected();
  bool AcceptPressed();

  bool _isSelected = false;
  bool _buttonEnabled = false;
  bool _blinkIcon = false;
  float _blinkTimer = 0.0f;
};

}  // namespace sprigel
