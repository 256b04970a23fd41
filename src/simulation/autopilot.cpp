#include "simulation/autopilot.hpp"

namespace sprigel {

namespace {
// A tap every so often keeps the turnip running (letting go slows it after half a second).
constexpr float kTapMin = 0.2f;
constexpr float kTapMax = 0.45f;
// Real seconds between picking someone to interact with.
constexpr float kPickGapMin = 2.0f;
constexpr float kPickGapMax = 6.0f;
// A wait on purpose: long enough, now and then, for what comes to a turnip that stands still.
constexpr float kWaitMin = 3.0f;
constexpr float kWaitMax = 13.0f;
// Hand in hand the partner stands about 1.4 right of the player and lets go beyond 2.6 (or 1.6 when
// it falls behind): the player runs to catch up when it pulls ahead and stops when it lags.
constexpr float kPaceFar = 1.9f;
constexpr float kPaceNear = 0.9f;
// How much likelier a meeting is picked when it serves an aim.
constexpr int kAimWeight = 6;

bool Has(const std::vector<ObjectiveData>& objectives, ObjectiveType type) {
  for (const ObjectiveData& objective : objectives) {
    if (objective.type == type) return true;
  }
  return false;
}

// An objective that holds only while the counter stays at `value` 0.
bool KeepsAtZero(const std::vector<ObjectiveData>& objectives, ObjectiveType type) {
  for (const ObjectiveData& objective : objectives) {
    if (objective.type == type && objective.achievementValue == 0) return true;
  }
  return false;
}
}  // namespace

Autopilot::Aims Autopilot::AimsFor(const std::vector<ObjectiveData>* objectives) {
  Aims aims;
  if (objectives == nullptr || objectives->empty()) return aims;
  using T = ObjectiveType;
  const auto& list = *objectives;
  aims.alone =
      Has(list, T::DieAlone) || Has(list, T::MakeNoFriends) || KeepsAtZero(list, T::MakeExactFriends);
  aims.romance =
      !aims.alone && !KeepsAtZero(list, T::MakeExactRomances) && !KeepsAtZero(list, T::MakeExactPartners);
  aims.pets = !Has(list, T::DieAlone);
  aims.enemies =
      Has(list, T::MakeEnemies) || Has(list, T::PoisonEnemies) || Has(list, T::ReconcileWithEnemies);
  return aims;
}

Autopilot::Autopilot(std::uint64_t seed) : _random(seed) {
  NextMode();
}

void Autopilot::NextMode() {
  const float draw = _random.Value();
  if (draw < 0.72f) {
    _mode = Mode::Running;
    _modeLeft = _random.Range(4.0f, 15.0f);
  } else if (draw < 0.87f) {
    _mode = Mode::Walking;
    _modeLeft = _random.Range(1.0f, 4.0f);
  } else if (draw < 0.96f) {
    _mode = Mode::Stopped;
    _modeLeft = _random.Range(0.5f, 2.5f);
    ++_stops;
  } else {
    _mode = Mode::Waiting;
    _modeLeft = _random.Range(kWaitMin, kWaitMax);
    ++_waits;
  }
  _tapLeft = 0;
}

PlayerControls Autopilot::Run(float realDt) {
  PlayerControls controls;
  _tapLeft -= realDt;
  if (_tapLeft <= 0) {
    controls.walkOnce = true;
    ++_taps;
    _tapLeft = _random.Range(kTapMin, kTapMax);
  }
  return controls;
}

PlayerControls Autopilot::KeepPace(float gap, float realDt) {
  PlayerControls controls;
  if (gap > kPaceFar) {
    controls = Run(realDt);
  } else if (gap >= kPaceNear) {
    controls.walkPressed = true;
    _tapLeft = 0;
  }
  return controls;
}

PlayerControls Autopilot::Read(float realDt) {
  // Running from danger comes first, then the pace hand in hand; the modes wait until both are over.
  if (_danger) return Run(realDt);
  if (_escortGap) return KeepPace(*_escortGap, realDt);
  _modeLeft -= realDt;
  if (_modeLeft <= 0) NextMode();
  PlayerControls controls;
  switch (_mode) {
    case Mode::Running:
      controls = Run(realDt);
      break;
    case Mode::Walking:
      controls.walkPressed = true;
      break;
    case Mode::Stopped:
    case Mode::Waiting:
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

int Autopilot::Weight(Prospect prospect) const {
  switch (prospect) {
    case Prospect::HatGame:
      return _aims.hats ? kAimWeight : 1;
    case Prospect::RomanceWalk:
    case Prospect::Courting:
      return _aims.romance ? kAimWeight : _aims.alone ? 0 : 1;
    case Prospect::PetWalk:
      return _aims.pets ? kAimWeight : 0;
    case Prospect::Other:
      return _aims.alone ? 0 : 1;
  }
  return 1;
}

std::optional<std::size_t> Autopilot::PickPartner(std::span<const Prospect> prospects) {
  int total = 0;
  for (Prospect p : prospects) total += Weight(p);
  if (total <= 0) return std::nullopt;
  int draw = _random.Range(0, total);
  for (std::size_t i = 0; i < prospects.size(); ++i) {
    draw -= Weight(prospects[i]);
    if (draw < 0) return i;
  }
  return prospects.size() - 1;
}

InteractionType Autopilot::BestKind(const std::array<int, 3>& chances) {
  std::size_t best = 0;
  for (std::size_t i = 1; i < chances.size(); ++i) {
    if (chances[i] > chances[best]) best = i;
  }
  return static_cast<InteractionType>(best);
}

Interactions Autopilot::ChooseRockPaperScissors() {
  // Hat wearers show rock half the time; a player who has noticed plays paper more often than not.
  const float draw = _random.Value();
  return draw < 0.6f   ? Interactions::RPS_Paper
         : draw < 0.8f ? Interactions::RPS_Rock
                       : Interactions::RPS_Scissors;
}

CounterReaction Autopilot::ChooseCounterReaction() {
  // Playing for enemies it offends half the time; otherwise, like a careful player, it says sorry or
  // shrugs, since offending costs years of its own life.
  if (_aims.enemies && _random.Value() < 0.5f) return CounterReaction::Offend;
  return _random.Value() < 0.7f ? CounterReaction::Sorry : CounterReaction::Indiference;
}

}  // namespace sprigel
