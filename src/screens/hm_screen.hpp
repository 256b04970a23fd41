#pragma once

// The base of every screen and overlay: its buttons, their listeners and switches, the entrance
// and exit animations, which control to select and the texts to reload.

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

#include <any>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace sprigel::engine {
class GameObject;
}  // namespace sprigel::engine

namespace sprigel {

class HMButton;
class Main;

class HMScreen : public engine::Component {
 public:
  using Parameters = std::vector<std::any>;

  bool isInit = false;
  // Run at the end of Init; set by the screen manager.
  std::function<void()> onReady;
  // Receives the overlay's answer once it has closed; set by the screen manager for overlays.
  std::function<void(const std::string&)> onClose;
  engine::Handle<engine::GameObject> firstButtonToSelect;
  engine::Handle<engine::GameObject> lastSelectedButton;
  // Set by the screen manager when it starts closing this overlay; a second close is ignored.
  bool closing = false;
  // The manager that opened this screen; overlays close themselves through it.
  engine::Handle<Main> main;

  virtual void Init(std::span<const std::any> parameters);
  virtual void AddButtonsListeners(std::function<void(HMButton&)> listener);
  virtual void RemoveButtonsListeners();
  virtual void EnableButtons();
  virtual void DisableButtons();
  virtual void InitAnim() {}
  virtual void EndAnim(std::function<void()> onComplete);
  virtual void OnButtonPressed(HMButton& /*button*/) {}
  virtual void OnButtonSelected(HMButton& button);
  virtual engine::GameObject* GetFirstOrLastButton();
  virtual void ResetTexts();
  virtual void Dispose() {}
  virtual void OnBack() {}

  // Every HMButton below the screen, inactive ones included, gathered on first use.
  const std::vector<engine::Handle<HMButton>>& buttons();
  bool ButtonsEnabled() const { return buttonsEnabled; }

 protected:
  bool buttonsEnabled = false;

 private:
  std::vector<engine::Handle<HMButton>> _buttons;
  bool buttonsGathered_ = false;
};

// A control that can take the selection now: active in the hierarchy and interactable.
bool IsSelectableNow(const engine::GameObject& object);

}  // namespace sprigel
