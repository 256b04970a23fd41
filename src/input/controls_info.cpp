/*
 * Compares the input manager's controller type with the last one shown on every update, and
 * switches the pictures when it differs.
 */
#include "input/controls_info.hpp"

#include "engine/core/game_object.hpp"
#include "input/sprigel_input_manager.hpp"

namespace sprigel {
namespace {
// A picture whose handle yields no object is skipped.
void SetShown(const engine::Handle<engine::GameObject>& go, bool shown) {
  if (engine::GameObject* g = go.get()) g->SetActive(shown);
}
}  // namespace

void ControlsInfo::Update() {
  const ControlType type = SprigelInputManager::Instance(engine()).ControlType();
  if (type == _controlType) return;
  _controlType = type;
  Show(type);
}

void ControlsInfo::Show(ControlType type) {
  SetShown(_goControlsSwitch, type == ControlType::Switch);
  SetShown(_goControlsPlayStation4, false);
  SetShown(_goControlsPlayStation5, type == ControlType::Playstation);
  SetShown(_goControlsXbox, type == ControlType::Xbox);
  // The keyboard picture is the fallback, so Mobile and GamePad show it too.
  SetShown(_goControlsKeyboard,
           type != ControlType::Switch && type != ControlType::Playstation && type != ControlType::Xbox);
}

}  // namespace sprigel
