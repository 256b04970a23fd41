#pragma once

// A picture of one pad control, shown only while a pad is in use.

#include "data/enums.hpp"
#include "engine/core/component.hpp"

namespace sprigel {

class HMGamePadIcon : public engine::Component {
 public:
  Controls control = Controls::Walk;

  void Awake() override;
  void CheckControlType();
  ControlType controlType() const { return _controlType; }

 private:
  ControlType _controlType = ControlType::Mobile;
};

}  // namespace sprigel
