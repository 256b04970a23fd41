#pragma once

// The autopilot's hands on stage, once a frame: it closes item messages, answers the grave and the
// counter-reaction panels, runs from the mole, keeps pace while it walks hand in hand, and now and
// then picks someone in range to meet, by what the meeting could bring (a hat, a romance, a partner
// and children, a pet). Like the interaction panel, it offers rock-paper-scissors to a turnip wearing
// a hat not yet won.

#include "simulation/autopilot.hpp"

namespace sprigel {

class CharacterManager;
class GameController;

class AutopilotDriver {
 public:
  // Without `interactions` it only answers what the walk brings (items, graves).
  explicit AutopilotDriver(Autopilot& pilot, bool interactions = true)
      : _pilot(&pilot), _interactions(interactions) {}

  void Step(GameController& controller, float realDt);

  long Picks() const { return _picks; }
  long RomanceWalks() const { return _romanceWalks; }
  long PetWalks() const { return _petWalks; }

 private:
  // Hand in hand with a timer running towards a romance or a pet: the walk is the point.
  bool OnPurposefulWalk(GameController& controller) const;
  void KeepPace(GameController& controller);
  // The mole chases the player and is about to come on screen.
  static bool MoleClose(const GameController& controller);
  void PickSomeone(GameController& controller);
  Autopilot::Prospect ProspectOf(const GameController& controller, const CharacterManager& other) const;

  Autopilot* _pilot;
  bool _interactions = true;
  bool _answeredGrave = false;
  long _picks = 0;
  long _romanceWalks = 0;
  long _petWalks = 0;
};

}  // namespace sprigel
