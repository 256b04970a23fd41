#include "simulation/stage/autopilot_driver.hpp"

#include "data/game_data.hpp"
#include "data/pet_data.hpp"
#include "simulation/interaction_chance.hpp"
#include "simulation/interaction_choice.hpp"
#include "simulation/stage/character_manager.hpp"
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/hazards/topota_controller.hpp"
#include "simulation/stage/zevova_manager.hpp"

#include <array>
#include <vector>

namespace sprigel {

namespace {
// How far beyond the left edge the mole's trail is seen coming.
constexpr float kMoleNotice = 3.0f;
}  // namespace

void AutopilotDriver::Step(GameController& controller, float realDt) {
  if (CollectableItemManager* item = controller.ItemShown()) {
    controller.CloseCollectableMessage(*item, _pilot->UseItem());
  }
  if (controller.VisitingGrave()) {
    if (!_answeredGrave) controller.ChooseGraveCounterReaction(_pilot->ChooseGraveReaction());
    _answeredGrave = true;
  } else {
    _answeredGrave = false;
  }
  if (controller.CounterReactionOffered()) controller.ChooseCounterReaction(_pilot->ChooseCounterReaction());
  KeepPace(controller);
  // With the mole close behind, a meeting that stops the player would feed it.
  const bool danger = MoleClose(controller);
  _pilot->SetDanger(danger);
  if (_interactions && !danger && !OnPurposefulWalk(controller) && _pilot->ReadyToInteract(realDt))
    PickSomeone(controller);
}

bool AutopilotDriver::OnPurposefulWalk(GameController& controller) const {
  const ZevovaManager* player = controller.Player();
  if (player == nullptr || player->WalkHandInHandZevova() == nullptr) return false;
  return player->Life().CheckingRomance() || player->Life().CheckingPet();
}

bool AutopilotDriver::MoleClose(const GameController& controller) {
  const TopotaController* mole = TopotaController::Instance();
  return mole != nullptr && mole->Following() && mole->X() > controller.Left() - kMoleNotice;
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

void AutopilotDriver::PickSomeone(GameController& controller) {
  ZevovaManager* player = controller.Player();
  if (player == nullptr) return;
  std::vector<CharacterManager*> inRange;
  std::vector<Autopilot::Prospect> prospects;
  for (CharacterManager* c : controller.ListZevovas()) {
    if (!controller.CanSelectForInteraction(*c)) continue;
    inRange.push_back(c);
    prospects.push_back(ProspectOf(controller, *c));
  }
  if (inRange.empty()) return;
  const std::optional<std::size_t> pick = _pilot->PickPartner(prospects);
  if (!pick) return;
  CharacterManager& other = *inRange[*pick];
  const Autopilot::Prospect prospect = prospects[*pick];
  ++_picks;
  // Like the panel, the game is offered to the turnip picked when it wears a hat not won yet, and
  // taken away from it otherwise.
  if (!other.IsPet())
    static_cast<ZevovaManager&>(other).Zevova().isRockPaperScissors =
        prospect == Autopilot::Prospect::HatGame;
  switch (prospect) {
    case Autopilot::Prospect::HatGame:
      controller.PrepareInteractionRockPaperScissors(static_cast<ZevovaManager&>(other),
                                                     _pilot->ChooseRockPaperScissors());
      return;
    case Autopilot::Prospect::RomanceWalk:
      if (controller.PrepareInteraction(other, InteractionType::PhysicalContact)) ++_romanceWalks;
      return;
    case Autopilot::Prospect::PetWalk:
      if (controller.PrepareInteraction(other, InteractionType::PhysicalContact)) ++_petWalks;
      return;
    default:
      break;
  }
  std::array<int, 3> chances{};
  for (std::size_t k = 0; k < chances.size(); ++k) {
    chances[k] = GetPercentPossibilityOfGoodInteraction(
        player->Zevova(), other.Data(), static_cast<InteractionType>(k), controller.CurrentSeason());
  }
  controller.PrepareInteraction(other, Autopilot::BestKind(chances));
}

}  // namespace sprigel
