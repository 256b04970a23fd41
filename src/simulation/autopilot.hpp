#pragma once

// Walks like a player, from a seed: taps to run, now and then holds the key to walk instead, stops
// for a moment and goes on; answers a grave with a counter-reaction and uses or keeps what it finds.

#include "data/enums.hpp"
#include "lib/random_source.hpp"
#include "simulation/stage/player_controls.hpp"

#include <array>
#include <cstddef>
#include <cstdint>

namespace sprigel {

class Autopilot : public PlayerControlSource {
 public:
  enum class Mode { Running, Walking, Stopped };

  explicit Autopilot(std::uint64_t seed);

  PlayerControls Read(float realDt) override;
  // The grave reaction's choice.
  CounterReaction ChooseGraveReaction();
  // Whether to use a found item at once.
  bool UseItem();
  // Whether it is time to pick someone (a few seconds of real time between picks).
  bool ReadyToInteract(float realDt);
  // Which of `count` characters in range to pick.
  std::size_t PickPartner(std::size_t count);
  // The kind with the best shown chance (PhysicalContact, Intimacy, Belonging); the first on a tie.
  static InteractionType BestKind(const std::array<int, 3>& chances);
  Interactions ChooseRockPaperScissors();
  // The answer to the counter-reaction panel after a failure.
  CounterReaction ChooseCounterReaction();

  Mode CurrentMode() const { return _mode; }
  long Taps() const { return _taps; }
  long Stops() const { return _stops; }

 private:
  void NextMode();

  RandomSource _random;
  Mode _mode = Mode::Running;
  float _modeLeft = 0;  // seconds left in this mode
  float _tapLeft = 0;   // seconds to the next tap while running
  long _taps = 0;
  long _stops = 0;
  float _interactLeft = 0;  // seconds to the next pick
};

}  // namespace sprigel
