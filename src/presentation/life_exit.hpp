#pragma once

// How a life on stage ends until the HUD exists. The pause key asks, over the life's pop-ups, whether to
// go back to the menu; once the player's grave stands (the stage then books the life into the game
// record and saves it), the menu comes back a few seconds later.

#include "engine/core/component.hpp"

#include <functional>

namespace sprigel {
class GameController;
class PopupHost;
}  // namespace sprigel

namespace sprigel::presentation {

enum class LifeExitState { Living, Asking, Ended, Left };

class LifeExit : public engine::Component {
 public:
  static constexpr float kMenuAfterGrave = 4;  // real seconds

  struct Hooks {
    std::function<bool()> pausePressed;
    std::function<void()> leave;  // back to the menu; none: the life stays on stage
  };

  LifeExit(GameController& controller, PopupHost* popups, Hooks hooks);
  void Update() override;

  LifeExitState State() const { return _state; }

 private:
  void Ask();
  void Ended();
  void Leave();

  GameController* _controller;
  PopupHost* _popups;
  Hooks _hooks;
  LifeExitState _state = LifeExitState::Living;
};

}  // namespace sprigel::presentation
