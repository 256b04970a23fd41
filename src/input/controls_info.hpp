#pragma once

// Shows the one controls picture that fits the controller in use.

#include "data/enums.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace sprigel::engine {
class GameObject;
}

namespace sprigel {

class ControlsInfo : public engine::Component {
 public:
  // The pictures, one per kind of controller (scene data).
  engine::Handle<engine::GameObject> _goControlsSwitch;
  engine::Handle<engine::GameObject> _goControlsPlayStation4;
  engine::Handle<engine::GameObject> _goControlsPlayStation5;
  engine::Handle<engine::GameObject> _goControlsXbox;
  engine::Handle<engine::GameObject> _goControlsKeyboard;

  void Update() override;
  ControlType controlType() const { return _controlType; }

 private:
  void Show(ControlType type);
  ControlType _controlType = ControlType::None;
};

}  // namespace sprigel
