#include "simulation/autopilot.hpp"

namespace sprigel {

namespace {
// A tap every so often keeps the turnip running (letting go slows it after half a second).
constexpr float kTapMin = 0.2f;
constexpr float kTapMax = 0.45f;
// Real seconds between picking someone to interact with.
constexpr float kPickGapMin = 2.0f;
constexpr float kPickGapMax = 6.0f;
}  // namespace

Autopilot::Autopilot(std::uint64_t seed) : _random(seed) {
  NextMode();
}

void Autopilot::NextMode() {
  const float draw = _random.Value();
  if (draw < 0.75f) {
    _mode = Mode::Running;
    _modeLeft = _random.Range(4.0f, 15.0f);
  } else if (draw < 0.9f) {
    _mode = Mode::Walking;
    _modeLeft = _random.Range(1.0f, 4.0f);
  } else {
    _mode = Mode::Stopped;
    _modeLeft = _random.Range(0.5f, 2.5f);
    ++_stops;
  }
  _tapLeft = 0;
}

PlayerControls Autopilot::Read(float realDt) {
  _modeLeft -= realDt;
  if (_modeLeft <= 0) NextMode();
  PlayerControls controls;
  switch (_mode) {
    case Mode::Running:
      _tapLeft -= realDt;
      if (_tapLeft <= 0) {
        controls.walkOnce = true;
        ++_taps;
        _tapLeft = _random.Range(kTapMin, kTapMax);
      }
      break;
    case Mode::Walking:
      controls.walkPressed = true;
      break;
    case Mode::Stopped:
      break;
  }
  return controls;
}

CounterReaction Autopilot::ChooseGraveReaction() {
  const int pick = _random.Range(0, 3);
  return pick == 0 ? CounterReaction::Anger : pick == 1 ? CounterReaction::Indiference : CounterReaction::Cry;
}

bool Autopilot::UseItem() {
  return _random.Value() < 0.5f;
}

bool Autopilot::ReadyToInteract(float realDt) {
  _interactLeft -= realDt;
  if (_interactLeft > 0) return false;
  _interactLeft = _random.Range(kPickGapMin, kPickGapMax);
  return true;
}

std::size_t Autopilot::PickPartner(std::size_t count) {
  if (count <= 1) return 0;
  return static_cast<std::size_t>(_random.Range(0, static_cast<int>(count)));
}

InteractionType Autopilot::BestKind(const std::array<int, 3>& chances) {
  std::size_t best = 0;
  for (std::size_t i = 1; i < chances.size(); ++i) {
    if (chances[i] > chances[best]) best = i;
  }
  return static_cast<InteractionType>(best);
}

Interactions Autopilot::ChooseRockPaperScissors() {
  const int pick = _random.Range(0, 3);
  return pick == 0   ? Interactions::RPS_Rock
         : pick == 1 ? Interactions::RPS_Paper
                     : Interactions::RPS_Scissors;
}

CounterReaction Autopilot::ChooseCounterReaction() {
  // Like a careful player it says sorry or shrugs; offending costs years of its own life.
  return _random.Value() < 0.7f ? CounterReaction::Sorry : CounterReaction::Indiference;
}

}  // namespace sprigel
