#pragma once

// One life played by the input-driven player under the HUD. Each frame it looks at what the HUD
// shows (the selection, the interaction panel, the counter-reaction panel, the item message, the
// tutorials) and at the stage as a player sees it, chooses as the autopilot would, and acts only by
// the in-game keys: it holds and taps the walk key, steps the selection left or right to whom it
// means to meet, presses the action for the interaction, the answer or the recipient.

#include "app/root/autoplay_hands.hpp"
#include "data/objective_data.hpp"
#include "engine/core/handle.hpp"
#include "simulation/autopilot.hpp"
#include "simulation/stage/autopilot_driver.hpp"

#include <array>
#include <optional>
#include <vector>

namespace sprigel {

class CharacterManager;
class GameController;
class GameMenu;
class SprigelInputManager;

class AutoplayLife {
 public:
  // The keys of the in-game bindings this frame (the player's own, if rebound).
  struct Keys {
    int walk = 0;
    int left = 0;
    int right = 0;
    std::array<int, 3> actions{};
    static Keys Of(SprigelInputManager& input);
  };

  // The pilot plays from the life's seed, for the aims of its mission.
  AutoplayLife(GameController& controller, const std::vector<ObjectiveData>& objectives);

  bool Plays(const GameController* controller) const {
    return controller != nullptr && _controller.get() == controller;
  }
  void Frame(GameMenu& hud, AutoplayHands& hands, const Keys& keys, float realDt);
  // Something covers the HUD: the walk key is let go.
  void LetGo(AutoplayHands& hands, const Keys& keys) { hands.Hold(keys.walk, false); }

  long Meetings() const { return _meetings; }
  long Answers() const { return _answers; }
  long ItemsGiven() const { return _itemsGiven; }
  // Times the pilot stood still on purpose.
  long Waits() const { return _pilot.Waits(); }

 private:
  // The selection stepped towards someone always one way (the shorter, as it looked when the pursuit
  // began), round the wrap if need be, so two standing at one spot cannot keep it swinging between them.
  struct Pursuit {
    engine::Handle<CharacterManager> who;
    bool right = true;
    int steps = 0;  // selection steps taken towards it
  };
  struct Pending {
    Pursuit pursuit;
    AutopilotDriver::Pick pick;
    float waited = 0;  // seconds it has waited for the player's control
  };
  void Walk(const GameMenu& hud, AutoplayHands& hands, const Keys& keys, float realDt);
  bool AnswerCounterReaction(GameMenu& hud, AutoplayHands& hands, const Keys& keys);
  void GiveItem(GameMenu& hud, AutoplayHands& hands, const Keys& keys, float realDt);
  bool FollowTutorial(GameMenu& hud, AutoplayHands& hands, const Keys& keys, float realDt);
  void Meet(GameMenu& hud, AutoplayHands& hands, const Keys& keys, float realDt);
  // A pursuit of `target` from what is selected now (or the player).
  static Pursuit Pursue(const GameMenu& hud, CharacterManager& target);
  static void Step(Pursuit& pursuit, AutoplayHands& hands, const Keys& keys);
  CharacterManager* ChooseRecipient() const;
  bool Unreachable(const CharacterManager& who) const;

  engine::Handle<GameController> _controller;
  Autopilot _pilot;
  AutopilotDriver _driver;
  std::optional<Pending> _pending;
  bool _answered = false;  // the counter-reaction panel showing now has been answered
  bool _itemOpen = false;  // the item message showing now has been looked at
  std::optional<Pursuit> _recipient;
  // Those the selection went all the way round without reaching, for the item showing now.
  std::vector<engine::Handle<CharacterManager>> _unreachable;
  float _itemWaited = 0;  // seconds the item has waited for someone the pilot would give it to
  float _tutorialWait = 0;
  float _runTap = 0;  // seconds to the next press of a run
  long _meetings = 0;
  long _answers = 0;
  long _itemsGiven = 0;
};

}  // namespace sprigel
