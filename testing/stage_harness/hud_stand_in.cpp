/*
 * Polls the controller at every update and hands each pending question to the autopilot, whose
 * choice goes back through the controller. `GiveItem` dereferences the shown item, so `Update`
 * calls it only when there is one.
 */
#include "stage_harness/hud_stand_in.hpp"

#include "simulation/autopilot.hpp"
#include "simulation/stage/autopilot_driver.hpp"
#include "simulation/stage/collectable_item_manager.hpp"
#include "simulation/stage/game_controller.hpp"

namespace sprigel {

void HudStandIn::Update() {
  GameController& c = *_controller;
  if (c.ItemShown() != nullptr) GiveItem();
  if (c.GraveAnswerAwaited()) c.ChooseGraveCounterReaction(_pilot->ChooseGraveReaction());
  if (_counterReactions && c.CounterReactionOffered())
    c.ChooseCounterReaction(_pilot->ChooseCounterReaction());
}

void HudStandIn::GiveItem() {
  GameController& c = *_controller;
  const AutopilotDriver::ItemCandidates candidates = AutopilotDriver::CandidatesForItem(c);
  const auto pick = _pilot->ChooseItemRecipient(c.ItemShown()->Data().itemType, candidates.seen);
  // `pick` indexes `seen` and `who` alike; without a pick the recipient is null.
  c.ApplyCollectableItem(*c.ItemShown(), pick ? candidates.who[*pick] : nullptr);
}

}  // namespace sprigel
