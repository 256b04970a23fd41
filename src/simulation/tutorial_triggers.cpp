/*
 * Gathers held walking and top-speed running in two timers that are not cleared, and sets the
 * record's flag before calling the HUD. A set flag makes later calls return early.
 */
#include "simulation/tutorial_triggers.hpp"

namespace sprigel {

bool TutorialTriggers::WalkHeld(float dt, GameData& game, GameMenuEvents& hud) {
  if (game.tuto1) return false;
  _tuto1Time += dt;
  if (_tuto1Time < kHoldToLearn) return false;
  game.tuto1 = true;
  hud.EndTutorial(TutorialType::TUTORIAL_1_WALK);
  return true;
}

bool TutorialTriggers::Running(float dt, float speed, float maxSpeed, bool runTutorialShowing, GameData& game,
                               GameMenuEvents& hud) {
  // A frame below the cap adds nothing but loses nothing: 3 s at the cap, a pause and 1 s more end
  // the tutorial.
  if (speed != maxSpeed || game.tuto4 || !runTutorialShowing) return false;
  _tuto4Time += dt;
  if (_tuto4Time < kHoldToLearn) return false;
  game.tuto4 = true;
  hud.EndTutorial(TutorialType::TUTORIAL_4_RUN);
  return true;
}

bool TutorialTriggers::FirstHatSeen(bool wearsHat, float x, float rightLimitSelection, GameData& game,
                                    GameMenuEvents& hud) {
  if (game.tutoFirstHat || !wearsHat || x >= rightLimitSelection) return false;
  game.tutoFirstHat = true;
  hud.StartTutorial(TutorialType::TUTORIAL_8_FIRST_HAT_SEEN);
  return true;
}

}  // namespace sprigel
