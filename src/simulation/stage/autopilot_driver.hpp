#pragma once

// The autopilot's eyes on stage, once a frame: it shows it the hazards as the player sees them (the mole
// burrowing close behind, the moths' warning and moths clinging to the player, an announced strike counted
// from its warning), keeps pace while it walks hand in hand, and, with no hazard pressing, now and then picks
// someone in range to meet, by what the meeting could bring (a hat, a romance, a partner
// and children, a pet). Like the interaction panel, it offers rock-paper-scissors to a turnip wearing
// a hat not yet won. A pick is played either through the controller's own calls (a life with no
// HUD) or by the keys of the HUD (the input-driven player).

#include "simulation/autopilot.hpp"

#include <optional>
#include <vector>

namespace sprigel {

class CharacterManager;
class GameController;

class AutopilotDriver {
 public:
  // Whom to meet and how: the kind of interaction, or the hand shown to a hat wearer.
  struct Pick {
    CharacterManager* who = nullptr;
    Autopilot::Prospect prospect = Autopilot::Prospect::Other;
    InteractionType kind = InteractionType::PhysicalContact;
    Interactions hand = Interactions::RPS_Rock;  // with Prospect::HatGame
  };

  // Without `interactions` it only walks.
  explicit AutopilotDriver(Autopilot& pilot, bool interactions = true)
      : _pilot(&pilot), _interactions(interactions) {}

  // Looks at the stage and plays what it picks through the controller.
  void Step(GameController& controller, float realDt);
  // Looks at the stage (the hazards, the pace, who is in range) and tells whom to meet now, if anyone.
  std::optional<Pick> Look(GameController& controller, float realDt);
  // Plays a pick through the controller's own calls, as the interaction panel would.
  void Play(GameController& controller, const Pick& pick);

  // Whoever a found item could go to as a player sees them on screen, the player first.
  struct ItemCandidates {
    std::vector<CharacterManager*> who;
    std::vector<Autopilot::ItemCandidate> seen;  // as the pilot weighs them, one per `who`
  };
  static ItemCandidates CandidatesForItem(const GameController& controller);

  long Picks() const { return _picks; }
  long RomanceWalks() const { return _romanceWalks; }
  long PetWalks() const { return _petWalks; }
  long StrikesSeen() const { return _strikesSeen; }

 private:
  // Hand in hand with a timer running towards a romance or a pet: the walk is the point.
  bool OnPurposefulWalk(GameController& controller) const;
  void KeepPace(GameController& controller);
  // The mole burrows after the player and would catch it soon if it stood still; once fleeing, it
  // flees until the mole is well behind.
  bool MoleClose(const GameController& controller);
  // Moths cling to the player; the moths' warning shows.
  static bool MothsOnPlayer(const GameController& controller);
  static bool MothWarning(const GameController& controller);
  // The life is known to have lightning (a mission says so; a free life shows it by a strike).
  bool StormsKnown(const GameController& controller) const;
  // It rains in such a life: storms may strike.
  bool StormsNow(const GameController& controller) const;
  // It will rain in such a life before the player has walked `distance` on.
  bool RainsBy(GameController& controller, float distance) const;
  // The strike announced, if any, from what the warning showed and when.
  std::optional<Autopilot::Strike> SeeStrike(const GameController& controller);
  std::optional<Pick> PickSomeone(GameController& controller);
  Autopilot::Prospect ProspectOf(const GameController& controller, const CharacterManager& other) const;

  Autopilot* _pilot;
  bool _interactions = true;
  bool _fleeingMole = false;
  bool _strikeSeen = false;
  float _strikeClock = 0;  // seconds since the strike's warning showed
  long _strikesSeen = 0;
  long _picks = 0;
  long _romanceWalks = 0;
  long _petWalks = 0;
};

}  // namespace sprigel
