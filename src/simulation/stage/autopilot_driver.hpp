#pragma once

// The autopilot's hands on stage, once a frame: it closes item messages, answers the grave and the
// counter-reaction panels, and now and then picks someone in range to interact with (the kind with the
// best shown chance, or rock-paper-scissors against a hat wearer).

namespace sprigel {

class Autopilot;
class GameController;

class AutopilotDriver {
 public:
  // Without `interactions` it only answers what the walk brings (items, graves).
  explicit AutopilotDriver(Autopilot& pilot, bool interactions = true)
      : _pilot(&pilot), _interactions(interactions) {}

  void Step(GameController& controller, float realDt);

  long Picks() const { return _picks; }

 private:
  void PickSomeone(GameController& controller);

  Autopilot* _pilot;
  bool _interactions = true;
  bool _answeredGrave = false;
  long _picks = 0;
};

}  // namespace sprigel
