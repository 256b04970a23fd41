#pragma once

// The thin reader on every turnip: walking always passes through, the other
// actions only while input is enabled. The last turnip created is Instance().

#include "engine/core/component.hpp"

namespace sprigel {

class SprigelInputManager;

class ZevovaInputManager : public engine::Component {
 public:
  static ZevovaInputManager* Instance();

  void Awake() override;
  void OnDestroy() override;

  bool InputEnabled() const { return inputEnabled; }
  void EnableInput() { inputEnabled = true; }
  void DisableInput() { inputEnabled = false; }

  bool Walk();
  bool WalkPressed();
  bool PauseInput();
  bool Action1Input();
  bool Action2Input();
  bool Action3Input();

 private:
  SprigelInputManager& manager();
  bool inputEnabled = false;
};

}  // namespace sprigel
