#include "simulation/stage/autopilot_driver.hpp"

#include "simulation/autopilot.hpp"
#include "simulation/interaction_chance.hpp"
#include "simulation/stage/character_manager.hpp"
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/zevova_manager.hpp"

#include <array>
#include <vector>

namespace sprigel {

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
  if (_interactions && _pilot->ReadyToInteract(realDt)) PickSomeone(controller);
}

void AutopilotDriver::PickSomeone(GameController& controller) {
  ZevovaManager* player = controller.Player();
  if (player == nullptr) return;
  std::vector<CharacterManager*> inRange;
  for (CharacterManager* c : controller.ListZevovas()) {
    if (controller.CanSelectForInteraction(*c)) inRange.push_back(c);
  }
  if (inRange.empty()) return;
  CharacterManager& other = *inRange[_pilot->PickPartner(inRange.size())];
  ++_picks;
  if (!other.IsPet()) {
    auto& turnip = static_cast<ZevovaManager&>(other);
    if (turnip.Zevova().isRockPaperScissors) {
      controller.PrepareInteractionRockPaperScissors(turnip, _pilot->ChooseRockPaperScissors());
      return;
    }
  }
  std::array<int, 3> chances{};
  for (std::size_t k = 0; k < chances.size(); ++k) {
    chances[k] = GetPercentPossibilityOfGoodInteraction(
        player->Zevova(), other.Data(), static_cast<InteractionType>(k), controller.CurrentSeason());
  }
  controller.PrepareInteraction(other, Autopilot::BestKind(chances));
}

}  // namespace sprigel
