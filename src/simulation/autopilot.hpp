#pragma once

// Walks like a player, from a seed: taps to run, now and then holds the key to walk instead, stops
// for a moment, now and then stands still on purpose for some seconds, and goes on. Hand in hand it
// keeps pace with the one it walks with. It answers a grave with a counter-reaction, uses or keeps
// what it finds, and picks whom to meet as a player aiming at its goals would: hat wearers to win
// their hats, friends of its own age to walk with towards a romance, its romance and partner to win
// them over and have children, pets to walk on the leash.

#include "data/enums.hpp"
#include "data/objective_data.hpp"
#include "lib/random_source.hpp"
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
  };
  static Aims AimsFor(const std::vector<ObjectiveData>* objectives);

  explicit Autopilot(std::uint64_t seed);

  PlayerControls Read(float realDt) override;
  // Hand in hand: how far the partner stands right of the player (negative: left), read by the next
  // frame's controls; nothing when the hands are free.
  void Escort(std::optional<float> gap) { _escortGap = gap; }
  // Something chases the player (the mole close behind): it runs, waits for nothing, keeps no pace.
  void SetDanger(bool danger) { _danger = danger; }
  // The grave reaction's choice.
  CounterReaction ChooseGraveReaction();
  // Whether to use a found item at once.
  bool UseItem();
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

 private:
  void NextMode();
  PlayerControls KeepPace(float gap, float realDt);
  PlayerControls Run(float realDt);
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
  std::optional<float> _escortGap;
  bool _danger = false;
};

}  // namespace sprigel
