#pragma once

// Answers what the HUD asks the player while no HUD screen does (a headless life, a life on stage
// without its HUD): whom a found item goes to, the counter-reaction at a close grave and, when the
// autopilot plays, the counter-reaction panel after a failure. It answers through the controller's
// own calls, as a player's choice would, with the autopilot's choices; it decides no rule itself.

#include "engine/core/component.hpp"

namespace sprigel {

class Autopilot;
class GameController;

class HudStandIn : public engine::Component {
 public:
  // `counterReactions`: also answer the panel after a failed interaction (a player on the keys has
  // no panel to answer without the HUD, and its offer simply lapses).
  HudStandIn(GameController& controller, Autopilot& pilot, bool counterReactions)
      : _controller(&controller), _pilot(&pilot), _counterReactions(counterReactions) {}

  void Update() override;

 private:
  void GiveItem();

  GameController* _controller;
  Autopilot* _pilot;
  bool _counterReactions;
};

}  // namespace sprigel
