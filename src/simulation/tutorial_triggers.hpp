#pragma once

// The tutorials the player's walk and the first hat wearer bring: four seconds of holding the walk end
// the walking tutorial, four seconds at full running speed the running one, and the first hat seen on
// screen opens its tutorial for eight seconds. The game record's flags are set here; the caller saves
// it when a step says so.

#include "data/game_data.hpp"
#include "simulation/game_menu_events.hpp"

namespace sprigel {

class TutorialTriggers {
 public:
  static constexpr float kHoldToLearn = 4;
  static constexpr float kFirstHatShown = 8;

  // While the walking tutorial is not done and the walk is held. True when the record changed.
  bool WalkHeld(float dt, GameData& game, GameMenuEvents& hud);
  // Every frame of the player's speed step: counts while running exactly at the cap with the running
  // tutorial showing. True when the record changed.
  bool Running(float dt, float speed, float maxSpeed, bool runTutorialShowing, GameData& game,
               GameMenuEvents& hud);
  // An NPC turnip wearing a hat seen left of the selection limit, the first time ever: the tutorial
  // starts (the HUD remembers the turnip) and ends kFirstHatShown s of game time later. True when it
  // starts (the record changed).
  static bool FirstHatSeen(bool wearsHat, float x, float rightLimitSelection, GameData& game,
                           GameMenuEvents& hud);

  float WalkTime() const { return _tuto1Time; }
  float RunTime() const { return _tuto4Time; }

 private:
  float _tuto1Time = 0;
  float _tuto4Time = 0;
};

}  // namespace sprigel
