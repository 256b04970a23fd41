/*
 * Answers the stage's prompts in place of a person. Each Update polls the controller for a shown
 * item, a waiting grave and an offered counter reaction, asks the autopilot to choose, and hands
 * the choice straight back to the controller.
 */
#include "simulation/stage/hud_stand_in.hpp"

#include "data/pet_data.hpp"
#include "data/zevova_data.hpp"
#include "simulation/autopilot.hpp"
#include "simulation/stage/character_manager.hpp"
#include "simulation/stage/collectable_item_manager.hpp"
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/zevova_manager.hpp"

#include <vector>

namespace sprigel {

void HudStandIn::Update() {
  GameController& c = *_controller;
  if (c.ItemShown() != nullptr) GiveItem();
  if (c.GraveAnswerAwaited()) c.ChooseGraveCounterReaction(_pilot->ChooseGraveReaction());
  if (_counterReactions && c.CounterReactionOffered())
    c.ChooseCounterReaction(_pilot->ChooseCounterReaction());
}

// Needs an item on show, which Update checks before the call.
void HudStandIn::GiveItem() {
  GameController& c = *_controller;
  // Whoever a player could pick on screen: the player, and anyone alive within the selection limits
  // that is not busy.
  std::vector<CharacterManager*> who;
  // Runs parallel to `who`: the autopilot returns an index into this list and the same index picks
  // the character. Push to both or neither; with a player present, 0 is the player and 1 the first
  // other that passed.
  std::vector<Autopilot::ItemCandidate> candidates;
  if (ZevovaManager* player = c.Player()) {
    who.push_back(player);
    candidates.push_back({true, false, RelationshipType::Strangers});
  }
  for (CharacterManager* other : c.ListZevovas()) {
    const CharacterData& data = other->Data();
    const float x = other->PositionX();
    if (data.died || !data.born || other->OnReactionOrInteraction() || x < c.LeftLimitSelection() ||
        x > c.RightLimitSelection())
      continue;
    who.push_back(other);
    Autopilot::ItemCandidate candidate;
    candidate.isPet = other->IsPet();
    if (!candidate.isPet) candidate.relation = static_cast<ZevovaManager*>(other)->Zevova().relationshipType;
    candidates.push_back(candidate);
  }
  const auto pick = _pilot->ChooseItemRecipient(c.ItemShown()->Data().itemType, candidates);
  // With no pick the item is still applied, to null, so it does not stay waiting for an answer.
  c.ApplyCollectableItem(*c.ItemShown(), pick ? who[*pick] : nullptr);
}

}  // namespace sprigel
