#include "simulation/stage/autopilot_driver.hpp"

#include "data/game_data.hpp"
#include "data/life_data.hpp"
#include "data/pet_data.hpp"
#include "engine/core/time.hpp"
#include "simulation/hazard_rules.hpp"
#include "simulation/interaction_chance.hpp"
#include "simulation/interaction_choice.hpp"
#include "simulation/life_clock.hpp"
#include "simulation/movement_rules.hpp"
#include "simulation/stage/character_manager.hpp"
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/hazards/moth_controller.hpp"
#include "simulation/stage/hazards/moths_controller.hpp"
#include "simulation/stage/hazards/rayo_controller.hpp"
#include "simulation/stage/hazards/topota_controller.hpp"
#include "simulation/stage/zevova_manager.hpp"

#include <array>
#include <cmath>
#include <vector>

namespace sprigel {

namespace {
// Seconds the burrowing mole would take to reach a player standing still: below the first it flees
// (a meeting, a grave or a wait would feed it), and it flees until the second.
constexpr float kMoleFleeBelow = 20.0f;
constexpr float kMoleSafeAbove = 26.0f;
// Years of life left on the life bar below which a player asked to feed the mole lets it come.
constexpr float kMoleFoodNearEnd = 8.0f;
// The bolt comes down this long after its warning shows.
constexpr float kStrikeAfter = kLightningDelay + RayoController::kTouchFloorTime;
// Once it should have come down, a strike is minded a little longer in case it comes late.
constexpr float kStrikeOverAfter = kStrikeAfter + 0.5f;
// The partner walks on a little while the player walks up to it.
constexpr float kRainSlack = 1.0f;
}  // namespace

void AutopilotDriver::Step(GameController& controller, float realDt) {
  if (const std::optional<Pick> pick = Look(controller, realDt)) Play(controller, *pick);
}

std::optional<AutopilotDriver::Pick> AutopilotDriver::Look(GameController& controller, float realDt) {
  KeepPace(controller);
  // With the mole close behind or moths clinging, a meeting that stops the player would feed them.
  const bool danger = MoleClose(controller) || MothsOnPlayer(controller);
  _pilot->SetDanger(danger);
  _pilot->SetMothWarning(MothWarning(controller));
  Autopilot::Motion motion;
  if (const ZevovaManager* player = controller.Player()) {
    motion.speed = player->Speed();
    motion.caps =
        SpeedCapsForAge(player->Zevova().ageYears, player->Zevova().hat == Hats::HAT_17_SportsHeadband);
  }
  _pilot->SeeStrike(SeeStrike(controller), motion);
  // Nor does it stop for anyone with a strike announced that it has not left behind, nor while it
  // rains in a life with lightning: a strike announced during a meeting would find it standing.
  const bool busy = danger || _pilot->AwaitingMole() || _pilot->StrikeAhead() || StormsNow(controller);
  if (_interactions && !busy && !OnPurposefulWalk(controller) && _pilot->ReadyToInteract(realDt))
    return PickSomeone(controller);
  return std::nullopt;
}

bool AutopilotDriver::OnPurposefulWalk(GameController& controller) const {
  const ZevovaManager* player = controller.Player();
  if (player == nullptr || player->WalkHandInHandZevova() == nullptr) return false;
  return player->Life().CheckingRomance() || player->Life().CheckingPet();
}

bool AutopilotDriver::MoleClose(const GameController& controller) {
  const TopotaController* mole = TopotaController::Instance();
  const ZevovaManager* player = controller.Player();
  _pilot->SetAwaitMole(false);
  if (mole == nullptr || !mole->Following() || player == nullptr) {
    _fleeingMole = false;
    return false;
  }
  // Asked to feed the mole, it lets it come once the years asked for are lived, or once the life bar
  // shows the end near.
  const std::optional<float> foodFrom = _pilot->CurrentAims().moleFoodFrom;
  const ZevovaData& self = player->Zevova();
  if (foodFrom && (self.ageYears >= *foodFrom || self.lifeExpectancy - self.ageYears < kMoleFoodNearEnd)) {
    _fleeingMole = false;
    _pilot->SetAwaitMole(true);
    return false;
  }
  // It burrows at three quarters of the player's walking cap, as a player soon comes to know.
  const SpeedCaps caps =
      SpeedCapsForAge(player->Zevova().ageYears, player->Zevova().hat == Hats::HAT_17_SportsHeadband);
  const float speed = mole->Speed() > 0 ? mole->Speed() : 0.75f * caps.maxSpeedWalk;
  // It swallows the player once it passes 0, where the player stands once the world scrolls.
  const float reachIn = -mole->X() / speed;
  _fleeingMole = reachIn < (_fleeingMole ? kMoleSafeAbove : kMoleFleeBelow);
  return _fleeingMole;
}

bool AutopilotDriver::MothsOnPlayer(const GameController& controller) {
  const MothsController* moths = MothsController::Instance();
  const ZevovaManager* player = controller.Player();
  if (moths == nullptr || player == nullptr) return false;
  for (const MothController* moth : moths->ActiveMoths()) {
    if (moth->TargetCharacter() == player &&
        moth->CurrentStatus() == MothController::Status::AttachedToTarget)
      return true;
  }
  return false;
}

bool AutopilotDriver::MothWarning(const GameController& controller) {
  const MothsController* moths = MothsController::Instance();
  return moths != nullptr && moths->Active() && controller.Player() != nullptr &&
         moths->SpawnTimer() <= MothSpawnTimer::kWarningAt;
}

bool AutopilotDriver::StormsKnown(const GameController& controller) const {
  const LifeData& life = controller.Life();
  // A mission tells its hazards up front; a free life shows them with its first strike.
  return life.lightning && (life.gameMode == GameMode::Mission || _strikesSeen > 0);
}

bool AutopilotDriver::StormsNow(const GameController& controller) const {
  return controller.IsRaining() && StormsKnown(controller);
}

bool AutopilotDriver::RainsBy(GameController& controller, float distance) const {
  const ZevovaManager* player = controller.Player();
  if (player == nullptr || distance <= 0 || !StormsKnown(controller)) return false;
  // The year moves on with the way walked, as the clock shows.
  const LifeClock& clock = controller.Clock();
  const float yearsPerUnit = LifeClock::GrowthFactor(player->Zevova().ageYears) /
                             (clock.timeMultiplierScenario * LifeClock::HatTimeDivisor(player->Zevova().hat));
  const float from = clock.TimeYearPercentage();
  const float to = from + (distance + kRainSlack) * yearsPerUnit;
  // Any rain on the way: the year is looked at every hundredth of it and at the end.
  for (float year = from; year < to; year += 0.01f) {
    if (LifeClock::IsRainingAt(year - std::floor(year))) return true;
  }
  return LifeClock::IsRainingAt(to - std::floor(to));
}

std::optional<Autopilot::Strike> AutopilotDriver::SeeStrike(const GameController& controller) {
  const RayoController* rayo = RayoController::Instance();
  const ZevovaManager* player = controller.Player();
  const LightningCycle::Phase phase = rayo != nullptr ? rayo->Phase() : LightningCycle::Phase::Idle;
  if (player == nullptr ||
      (phase != LightningCycle::Phase::Warning && phase != LightningCycle::Phase::Striking)) {
    _strikeSeen = false;
    return std::nullopt;
  }
  if (_strikeSeen) {
    // The bolt's delay runs in game time: a pause holds it, and the count with it.
    _strikeClock += controller.time().deltaTime();
  } else {
    _strikeSeen = true;
    _strikeClock = 0;
    ++_strikesSeen;
  }
  if (_strikeClock > kStrikeOverAfter) return std::nullopt;
  return Autopilot::Strike{rayo->StrikeX() - player->PositionX(), kStrikeAfter - _strikeClock};
}

void AutopilotDriver::KeepPace(GameController& controller) {
  const ZevovaManager* player = controller.Player();
  const CharacterManager* partner = player != nullptr ? player->WalkHandInHandZevova() : nullptr;
  if (partner == nullptr) {
    _pilot->Escort(std::nullopt);
    return;
  }
  _pilot->Escort(partner->PositionX() - player->PositionX());
}

Autopilot::Prospect AutopilotDriver::ProspectOf(const GameController& controller,
                                                const CharacterManager& other) const {
  using P = Autopilot::Prospect;
  const ZevovaData& player = controller.Player()->Zevova();
  if (other.IsPet()) {
    const auto& pet = static_cast<const PetData&>(other.Data());
    return GetInteraction(pet.relationshipType, InteractionType::PhysicalContact) ==
                   Interactions::PC_WalkingHandInHand
               ? P::PetWalk
               : P::Other;
  }
  const ZevovaData& turnip = static_cast<const ZevovaManager&>(other).Zevova();
  const GameData* game = controller.Game();
  if (turnip.hat != Hats::NO_HAT && game != nullptr && !game->IsHatUnlocked(turnip.hat)) return P::HatGame;
  const RelationshipType relation = turnip.relationshipType;
  if (relation == RelationshipType::Romantic || relation == RelationshipType::Partner) return P::Courting;
  if (TurnipLife::CanWalkTowardsRomance(player, turnip) &&
      GetInteraction(player, turnip, InteractionType::PhysicalContact) == Interactions::PC_WalkingHandInHand)
    return P::RomanceWalk;
  return P::Other;
}

std::optional<AutopilotDriver::Pick> AutopilotDriver::PickSomeone(GameController& controller) {
  ZevovaManager* player = controller.Player();
  if (player == nullptr) return std::nullopt;
  std::vector<CharacterManager*> inRange;
  std::vector<Autopilot::Prospect> prospects;
  for (CharacterManager* c : controller.ListZevovas()) {
    if (!controller.CanSelectForInteraction(*c)) continue;
    // Walking up to it would take the player into the rain, where a strike may find it standing.
    // (It stops for the meeting, braking at 6 units per second squared, and the clock stands still
    // while the two meet.)
    const float braking = c->Speed() * c->Speed() / 12.0f;
    if (RainsBy(controller, c->PositionX() - player->PositionX() + braking)) continue;
    inRange.push_back(c);
    prospects.push_back(ProspectOf(controller, *c));
  }
  if (inRange.empty()) return std::nullopt;
  const std::optional<std::size_t> index = _pilot->PickPartner(prospects);
  if (!index) return std::nullopt;
  ++_picks;
  Pick pick;
  pick.who = inRange[*index];
  pick.prospect = prospects[*index];
  switch (pick.prospect) {
    case Autopilot::Prospect::HatGame:
      pick.hand = _pilot->ChooseRockPaperScissors();
      return pick;
    case Autopilot::Prospect::RomanceWalk:
    case Autopilot::Prospect::PetWalk:
      pick.kind = InteractionType::PhysicalContact;
      return pick;
    default:
      break;
  }
  std::array<int, 3> chances{};
  for (std::size_t k = 0; k < chances.size(); ++k) {
    chances[k] = GetPercentPossibilityOfGoodInteraction(
        player->Zevova(), pick.who->Data(), static_cast<InteractionType>(k), controller.CurrentSeason());
  }
  pick.kind = Autopilot::BestKind(chances);
  return pick;
}

void AutopilotDriver::Play(GameController& controller, const Pick& pick) {
  CharacterManager& other = *pick.who;
  // Like the panel, the game is offered to the turnip picked when it wears a hat not won yet, and
  // taken away from it otherwise.
  if (!other.IsPet())
    static_cast<ZevovaManager&>(other).Zevova().isRockPaperScissors =
        pick.prospect == Autopilot::Prospect::HatGame;
  if (pick.prospect == Autopilot::Prospect::HatGame) {
    controller.PrepareInteractionRockPaperScissors(static_cast<ZevovaManager&>(other), pick.hand);
    return;
  }
  const bool started = controller.PrepareInteraction(other, pick.kind);
  if (started && pick.prospect == Autopilot::Prospect::RomanceWalk) ++_romanceWalks;
  if (started && pick.prospect == Autopilot::Prospect::PetWalk) ++_petWalks;
}

AutopilotDriver::ItemCandidates AutopilotDriver::CandidatesForItem(const GameController& controller) {
  // The player, and anyone alive within the selection limits that is not busy.
  ItemCandidates candidates;
  if (ZevovaManager* player = controller.Player()) {
    candidates.who.push_back(player);
    candidates.seen.push_back({true, false, RelationshipType::Strangers});
  }
  for (CharacterManager* other : controller.ListZevovas()) {
    const CharacterData& data = other->Data();
    const float x = other->PositionX();
    if (data.died || !data.born || other->OnReactionOrInteraction() || x < controller.LeftLimitSelection() ||
        x > controller.RightLimitSelection())
      continue;
    candidates.who.push_back(other);
    Autopilot::ItemCandidate seen;
    seen.isPet = other->IsPet();
    if (!seen.isPet) seen.relation = static_cast<ZevovaManager*>(other)->Zevova().relationshipType;
    candidates.seen.push_back(seen);
  }
  return candidates;
}

}  // namespace sprigel
