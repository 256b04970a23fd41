#pragma once

// Lets a pad (or the keyboard) click the HMButton beside it with the confirm
// or cancel control, and keeps its picture in step with the controller in use.

#include "data/enums.hpp"
#include "engine/core/component.hpp"

namespace sprigel {

class HMButton;

class HMGamePadButton : public engine::Component {
 public:
  GamePadButtonType type = GamePadButtonType::Ok;

  void Awake() override;
  void Update() override;
  void CheckControlType();
  ControlType controlType() const { return _controlType; }

 private:
  HMButton* _button = nullptr;
  ControlType _controlType = ControlType::Mobile;
};

}  // namespace sprigel
