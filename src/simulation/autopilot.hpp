#pragma once

// Walks like a player, from a seed: taps to run, now and then holds the key to walk instead, stops
// for a moment, now and then stands still on purpose for some seconds, and goes on. Hand in hand it
// keeps pace with the one it walks with. It answers a grave with a counter-reaction, uses or keeps
// what it finds, and picks whom to meet as a player aiming at its goals would: hat wearers to win
// their hats, friends of its own age to walk with towards a romance, its romance and partner to win
// them over and have children, pets to walk on the leash.
//
// It minds the hazards by what the player sees: it sprints away from the mole burrowing close behind
// and from moths clinging to it, takes a step when the moths' warning shows, and keeps out of reach
// of an announced lightning strike until it has come down, stopping short of it or sprinting past it,
// whichever the turnip's pace allows.

#include "data/enums.hpp"
#include "data/objective_data.hpp"
#include "lib/random_source.hpp"
#include "simulation/movement_rules.hpp"
#include "simulation/stage/player_controls.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace sprigel {

class Autopilot : public PlayerControlSource {
 public:
  enum class Mode { Running, Walking, Stopped, Waiting };

  // What someone in range could bring the player closer to.
  enum class Prospect {
    Other,        // an ordinary meeting
    HatGame,      // wears a hat not yet won: rock-paper-scissors
    RomanceWalk,  // a friend of its own age: walking hand in hand starts a romance
    Courting,     // the romance or the partner: points lead to a partner and to children
    PetWalk,      // a known pet: a walk on the leash makes it the player's pet
  };

  // What the player plays for; a free life plays for everything but enemies.
  struct Aims {
    bool romance = true;
    bool hats = true;
    bool pets = true;
    bool enemies = false;  // offends after a rejection now and then
    bool alone = false;    // keeps away from turnips and pets (games for hats only)
    // From this age on it lets the mole catch it (a mission that asks for it); never when empty.
    std::optional<float> moleFoodFrom;
    bool poison = false;         // gives bottles to strangers, acquaintances and friends too
    bool poisonEnemies = false;  // keeps its bottles for enemies
    bool mushrooms = false;      // eats the mushrooms it finds
    // Whom a surprise goes to first; its goals put the relations they ask for ahead.
    std::array<RelationshipType, 3> surprisesFor{RelationshipType::Romantic, RelationshipType::Son,
                                                 RelationshipType::Parent};
  };
  static Aims AimsFor(const std::vector<ObjectiveData>* objectives);

  explicit Autopilot(std::uint64_t seed);

  PlayerControls Read(float realDt) override;
  // Hand in hand: how far the partner stands right of the player (negative: left), read by the next
  // frame's controls; nothing when the hands are free.
  void Escort(std::optional<float> gap) { _escortGap = gap; }
  // Something chases the player or clings to it (the mole close behind, moths): it sprints, waits
  // for nothing, keeps no pace.
  void SetDanger(bool danger) { _danger = danger; }
  // Asked to feed the mole, it stands still and lets it come.
  void SetAwaitMole(bool await) { _awaitMole = await; }
  bool AwaitingMole() const { return _awaitMole; }
  // The moths' warning shows: standing still any longer brings them, so it moves on.
  void SetMothWarning(bool warning) { _mothWarning = warning; }

  // How the keys could be played for the next seconds, as far as the turnip's pace goes.
  enum class Pace {
    LetGo,   // no key: the turnip coasts for half a second, then slows to a stop
    Cruise,  // taps alone: it keeps its speed
    Walk,    // the key held: it settles at the walking cap
    Sprint,  // held, let go and pressed again every few tenths of a second: it speeds up to running
  };
  // An announced lightning strike as the player sees it: how far right of the player the bolt will
  // come down (left: negative) and in how many seconds, counted from its warning.
  struct Strike {
    float gap = 0;
    float timeLeft = 0;
  };
  // The player's turnip as it moves now.
  struct Motion {
    float speed = 0;
    SpeedCaps caps;
  };
  // What the player sees of lightning this frame; nothing when no strike is announced.
  void SeeStrike(std::optional<Strike> strike, const Motion& motion) {
    _strike = strike;
    _motion = motion;
  }
  // The bolt reaches strictly less than this far; the autopilot keeps a little farther.
  static constexpr float kSafeReach = 1.85f;
  // How far the turnip goes in `seconds` played at `pace`, `sinceTap` seconds after the last press.
  static float Travel(Pace pace, const Motion& motion, float sinceTap, float seconds);
  // `intended` when it keeps the player out of the strike's reach, else the first of letting go,
  // walking and sprinting that does (letting go only when `keepMoving` allows), else the one that
  // ends farthest out of reach.
  static Pace Dodge(const Strike& strike, const Motion& motion, float sinceTap, Pace intended,
                    bool keepMoving);
  // Whether a strike is announced and the player is not yet safely past it.
  bool StrikeAhead() const { return _strike && _strike->gap > -kSafeReach; }
  // The grave reaction's choice.
  CounterReaction ChooseGraveReaction();
  // Someone on screen a found item could be given to.
  struct ItemCandidate {
    bool isPlayer = false;
    bool isPet = false;
    RelationshipType relation = RelationshipType::Strangers;  // a turnip's relationship with the player
  };
  // Whom to give a found item to, by its index among `candidates`; nothing gives it to nobody. Good
  // things are kept, a surprise goes to a loved one (a romance, a child, a parent) when one is there,
  // a mushroom is eaten only when the aims ask for it and else goes to an enemy, and a bottle goes
  // only to an enemy, or, when the aims ask for poisoning turnips, to a stranger, an acquaintance or a
  // friend.
  std::optional<std::size_t> ChooseItemRecipient(CollectableItemType type,
                                                 std::span<const ItemCandidate> candidates) const;
  // Whether it is time to pick someone (a few seconds of real time between picks).
  bool ReadyToInteract(float realDt);
  // Which of the characters in range to pick, by what each could bring; nothing to pick no one.
  std::optional<std::size_t> PickPartner(std::span<const Prospect> prospects);
  // The kind with the best shown chance (PhysicalContact, Intimacy, Belonging); the first on a tie.
  static InteractionType BestKind(const std::array<int, 3>& chances);
  Interactions ChooseRockPaperScissors();
  // The answer to the counter-reaction panel after a failure.
  CounterReaction ChooseCounterReaction();

  void SetAims(const Aims& aims) { _aims = aims; }
  const Aims& CurrentAims() const { return _aims; }
  Mode CurrentMode() const { return _mode; }
  long Taps() const { return _taps; }
  long Stops() const { return _stops; }
  long Waits() const { return _waits; }
  // Frames in which it played the keys otherwise than it meant to, to keep out of a strike's reach.
  long Dodges() const { return _dodges; }
  // Seconds since it last pressed the walk key.
  float SinceTap() const { return _sinceTap; }

 private:
  void NextMode();
  PlayerControls Run(float realDt);
  PlayerControls Sprint(float realDt);
  PlayerControls Press(Pace pace, float realDt);
  // What it means to do this frame, before any strike is minded.
  Pace Intent(float realDt);
  int Weight(Prospect prospect) const;

  RandomSource _random;
  Aims _aims;
  Mode _mode = Mode::Running;
  float _modeLeft = 0;  // seconds left in this mode
  float _tapLeft = 0;   // seconds to the next tap while running
  long _taps = 0;
  long _stops = 0;
  long _waits = 0;
  float _interactLeft = 0;  // seconds to the next pick
  float _sprintLeft = 0;    // seconds to the next press while sprinting
  float _sinceTap = 1;      // seconds since it last pressed the key
  Pace _lastPace = Pace::LetGo;
  long _dodges = 0;
  std::optional<float> _escortGap;
  std::optional<Strike> _strike;
  Motion _motion;
  bool _danger = false;
  bool _mothWarning = false;
  bool _awaitMole = false;
};

}  // namespace sprigel
