#include "simulation/autopilot.hpp"

#include <algorithm>
#include <initializer_list>
#include <limits>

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
// Sprinting: the key is pressed again this often (a tap alone speeds the turnip up only on the frame
// it goes down; held, it speeds up every frame but settles at walking half a second after a press).
constexpr float kSprintPress = 0.3f;
// The frame the key comes up before each press costs a little of the speeding up.
constexpr float kSprintDuty = 0.94f;
// The turnip's speeding up and slowing down (the stage's defaults).
constexpr float kAcceleration = 2.0f;
constexpr float kDecceleration = 0.5f;
// The step of the pace forecast.
constexpr float kForecastStep = 1.0f / 60.0f;
// The bolt may come down a little before or after the count from its warning says.
constexpr float kStrikeEarly = 0.15f;
constexpr float kStrikeLate = 0.25f;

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

const ObjectiveData* Find(const std::vector<ObjectiveData>& objectives, ObjectiveType type) {
  for (const ObjectiveData& objective : objectives) {
    if (objective.type == type) return &objective;
  }
  return nullptr;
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
  aims.poison = Has(list, T::PoisonTurnips);
  aims.poisonEnemies = Has(list, T::PoisonEnemies);
  aims.mushrooms = Has(list, T::EatMushrooms);
  // The surprises its goals ask for come first, in the goals' order.
  std::size_t next = 0;
  for (const ObjectiveData& objective : list) {
    const std::optional<RelationshipType> asked =
        objective.type == T::DeliverSurprisesToRomances   ? std::optional(RelationshipType::Romantic)
        : objective.type == T::DeliverSurprisesToChildren ? std::optional(RelationshipType::Son)
        : objective.type == T::DeliverSurprisesToParents  ? std::optional(RelationshipType::Parent)
                                                          : std::nullopt;
    if (!asked) continue;
    auto at = std::find(aims.surprisesFor.begin(), aims.surprisesFor.end(), *asked);
    std::rotate(aims.surprisesFor.begin() + static_cast<std::ptrdiff_t>(next), at, at + 1);
    ++next;
  }
  // Asked to feed the mole, it flees it only until the years the mission asks for are lived.
  if (Has(list, T::DieByTopota)) {
    const ObjectiveData* years = Find(list, T::YearsOfLife);
    aims.moleFoodFrom = years != nullptr ? static_cast<float>(years->achievementValue) : 0.0f;
  }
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
    _sinceTap = 0;
    _tapLeft = _random.Range(kTapMin, kTapMax);
  }
  return controls;
}

PlayerControls Autopilot::Sprint(float realDt) {
  PlayerControls controls;
  _sprintLeft -= realDt;
  if (_sprintLeft <= 0) {
    controls.walkOnce = true;
    controls.walkPressed = true;
    ++_taps;
    _sinceTap = 0;
    _sprintLeft = kSprintPress;
  } else if (_sprintLeft > realDt) {
    // Held between presses; up on the frame before the next one.
    controls.walkPressed = true;
  }
  return controls;
}

PlayerControls Autopilot::Press(Pace pace, float realDt) {
  PlayerControls controls;
  switch (pace) {
    case Pace::LetGo:
      break;
    case Pace::Cruise:
      controls = Run(realDt);
      break;
    case Pace::Walk:
      controls.walkPressed = true;
      break;
    case Pace::Sprint:
      controls = Sprint(realDt);
      break;
  }
  return controls;
}

float Autopilot::Travel(Pace pace, const Motion& motion, float sinceTap, float seconds) {
  float speed = motion.speed;
  float since = sinceTap;
  float travelled = 0;
  for (float t = 0; t < seconds; t += kForecastStep) {
    const float dt = std::min(kForecastStep, seconds - t);
    if (pace == Pace::Cruise) {
      // Taps keep the speed (they add only on the frame they go down).
      travelled += speed * dt;
      continue;
    }
    PlayerWalkInput input;
    float acceleration = kAcceleration;
    if (pace == Pace::Sprint) {
      input.walkPressed = true;
      since = 0;
      acceleration *= kSprintDuty;
    } else {
      input.walkPressed = pace == Pace::Walk;
      since += dt;
    }
    input.secondsSinceLastPress = since;
    speed = PlayerSpeed(speed, input, motion.caps, acceleration, kDecceleration, dt);
    travelled += speed * dt;
  }
  return travelled;
}

Autopilot::Pace Autopilot::Dodge(const Strike& strike, const Motion& motion, float sinceTap, Pace intended,
                                 bool keepMoving) {
  // How far out of reach the player stays while the bolt may come down (negative: within reach). The
  // gap only shrinks: out of reach means still short of it at the latest, or past it at the earliest.
  auto margin = [&](Pace pace) {
    const float early =
        strike.gap - Travel(pace, motion, sinceTap, std::max(0.0f, strike.timeLeft - kStrikeEarly));
    const float late =
        strike.gap - Travel(pace, motion, sinceTap, std::max(0.0f, strike.timeLeft + kStrikeLate));
    return std::max(late - kSafeReach, -kSafeReach - early);
  };
  const bool intendedAllowed = !(keepMoving && intended == Pace::LetGo);
  if (intendedAllowed && margin(intended) >= 0) return intended;
  Pace best = Pace::Sprint;
  float bestMargin = -std::numeric_limits<float>::infinity();
  for (Pace pace : {Pace::LetGo, Pace::Walk, Pace::Sprint}) {
    if (keepMoving && pace == Pace::LetGo) continue;
    const float m = margin(pace);
    if (m >= 0) return pace;
    if (m > bestMargin) {
      best = pace;
      bestMargin = m;
    }
  }
  return best;
}

Autopilot::Pace Autopilot::Intent(float realDt) {
  // Fleeing comes first, then waiting for the mole when it is to be fed, then the moths' warning, then the
  // pace hand in hand; the modes wait until these are over.
  if (_danger) return Pace::Sprint;
  if (_awaitMole) return Pace::LetGo;
  if (_mothWarning) return Pace::Walk;
  if (_escortGap) {
    // Hand in hand the player runs to catch up when the partner pulls ahead and stops when it lags.
    if (*_escortGap > kPaceFar) return Pace::Cruise;
    if (*_escortGap >= kPaceNear) {
      _tapLeft = 0;
      return Pace::Walk;
    }
    return Pace::LetGo;
  }
  _modeLeft -= realDt;
  if (_modeLeft <= 0) NextMode();
  switch (_mode) {
    case Mode::Running:
      return Pace::Cruise;
    case Mode::Walking:
      return Pace::Walk;
    case Mode::Stopped:
    case Mode::Waiting:
      break;
  }
  return Pace::LetGo;
}

PlayerControls Autopilot::Read(float realDt) {
  _sinceTap += realDt;
  Pace pace = Intent(realDt);
  if (StrikeAhead()) {
    const Pace dodge = Dodge(*_strike, _motion, _sinceTap, pace, _danger);
    if (dodge != pace) ++_dodges;
    pace = dodge;
  }
  if (pace == Pace::Sprint && _lastPace != Pace::Sprint) _sprintLeft = 0;
  _lastPace = pace;
  return Press(pace, realDt);
}

CounterReaction Autopilot::ChooseGraveReaction() {
  const int pick = _random.Range(0, 3);
  return pick == 0 ? CounterReaction::Anger : pick == 1 ? CounterReaction::Indiference : CounterReaction::Cry;
}

std::optional<std::size_t> Autopilot::ChooseItemRecipient(CollectableItemType type,
                                                          std::span<const ItemCandidate> candidates) const {
  auto first = [&](auto&& fits) -> std::optional<std::size_t> {
    for (std::size_t i = 0; i < candidates.size(); ++i) {
      if (fits(candidates[i])) return i;
    }
    return std::nullopt;
  };
  auto self = [](const ItemCandidate& c) { return c.isPlayer; };
  auto turnip = [](const ItemCandidate& c, RelationshipType relation) {
    return !c.isPlayer && !c.isPet && c.relation == relation;
  };
  auto enemy = [&](const ItemCandidate& c) { return turnip(c, RelationshipType::Enemies); };
  switch (type) {
    case CollectableItemType::Apple:
    case CollectableItemType::Potion:
      return first(self);
    case CollectableItemType::Surprise:
      for (RelationshipType relation : _aims.surprisesFor) {
        if (auto loved = first([&](const ItemCandidate& c) { return turnip(c, relation); })) return loved;
      }
      return first(self);
    case CollectableItemType::Mushroom:
      if (_aims.mushrooms) return first(self);
      return first(enemy);
    case CollectableItemType::Bottle:
      if (auto foe = first(enemy)) return foe;
      if (!_aims.poison || _aims.poisonEnemies) return std::nullopt;
      // Anyone who is neither family nor dear, the least known first.
      for (RelationshipType relation :
           {RelationshipType::Strangers, RelationshipType::Known, RelationshipType::Friends}) {
        if (auto pick = first([&](const ItemCandidate& c) { return turnip(c, relation); })) return pick;
      }
      return std::nullopt;
  }
  return std::nullopt;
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
