/*
 * Runs one interaction from its preparation to its result and keeps the state in between. A
 * prepare call stores the partner, kind and gesture; the matching end call reads them, applies the
 * result to the records, bars and points, and clears the partner so that a second end call does
 * nothing. Failed interactions with a turnip pass on to the counter-reaction, which
 * OnOtherReactionEnds opens once the partner's reaction is over. A close grave takes over the same
 * panel after cancelling whatever was under way. Partners and graves are held as plain pointers,
 * so they must outlive the step that uses them.
 */
#include "simulation/interaction_flow.hpp"

#include "data/constants.hpp"
#include "simulation/grave_rules.hpp"
#include "simulation/interaction_chance.hpp"
#include "simulation/interaction_choice.hpp"

#include <spdlog/spdlog.h>

namespace sprigel {

// Needs Exists() to be true: with both pointers null the second return would dereference null.
CharacterData& InteractionPartner::Data() const {
  if (turnip != nullptr) return turnip->Data();
  return pet->Data();
}

std::optional<InteractionFlow::Preparation> InteractionFlow::PrepareInteraction(InteractionPartner other,
                                                                                InteractionType kind,
                                                                                float playerX, float otherX,
                                                                                LifeContext& ctx) {
  // Tested before anything is touched, so a call without a partner leaves a running interaction
  // and its counter-reaction as they were.
  if (!other.Exists()) return std::nullopt;
  _counter.Cancel(ctx.hud);
  _currentInteractionType = kind;
  _waitingInteraction = true;
  _currentZevovaInteraction = other;
  Interactions interaction = GetInteraction(ctx.player, other.Data(), kind);
  // The crown has to act before the gesture is stored and measured. The stored gesture later
  // decides in ResolveInteraction whether a success starts a walk, and the distance below must fit
  // the same gesture.
  interaction = ApplyCrown(interaction, ctx.player, other.Data());
  _currentInteraction = interaction;
  spdlog::debug("[GameController] PrepareInteraction -> {}, {} -> {}", other.Data().name, ToString(kind),
                ToString(interaction));
  Preparation prep;
  prep.interaction = interaction;
  prep.distance = InteractionDistance(interaction);
  prep.playerApproaches = PlayerApproaches(playerX, otherX, prep.distance);
  return prep;
}

std::optional<InteractionFlow::Preparation> InteractionFlow::PrepareInteractionRockPaperScissors(
    TurnipLife* other, Interactions choice, float playerX, float otherX, LifeContext& ctx) {
  if (other == nullptr) return std::nullopt;
  _counter.Cancel(ctx.hud);
  _waitingInteraction = true;
  _currentInteractionType = InteractionType::RockPaperScissor;
  _currentZevovaInteraction = {other, nullptr};
  _currentInteraction = choice;
  // The partner's hand is drawn now and kept until OnRockPaperScissorsEnds compares it with the
  // player's choice.
  _otherZevovaRPSInteraction = DrawRockPaperScissors();
  spdlog::debug("[GameController] PrepareInteractionRockPaperScissors -> {}, {} -> {}", other->Data().name,
                ToString(_currentInteractionType), ToString(choice));
  Preparation prep;
  prep.interaction = choice;
  prep.distance = Constants::INTERACTION_ROCKPAPERSCISSORS_DISTANCE;
  prep.playerApproaches = PlayerApproaches(playerX, otherX, prep.distance);
  return prep;
}

// Kind and gesture keep their old values, which do no harm without a partner because the end calls
// return early. A pending counter-reaction is not cancelled here; callers who want that cancel it
// themselves.
void InteractionFlow::CancelInteraction() {
  _waitingInteraction = false;
  _currentZevovaInteraction = {};
}

std::optional<InteractionFlow::ResultApplied> InteractionFlow::OnPlayerInteractionEnds(
    LifeContext& ctx, bool& firstInteractionOk, std::optional<int> draw) {
  if (!_currentZevovaInteraction.Exists()) return std::nullopt;
  // A copy, so the result goes to this character whatever happens to the member during the calls
  // below.
  const InteractionPartner partner = _currentZevovaInteraction;
  CharacterData& other = partner.Data();
  _counter.Cancel(ctx.hud);

  ResultApplied applied;
  applied.chance =
      GetPercentPossibilityOfGoodInteraction(ctx.player, other, _currentInteractionType, ctx.season);
  applied.draw = draw ? *draw : DrawInteraction();
  spdlog::debug(
      "[GameController] - OnInteractionAnimationEnds - valueGoodInteractionPercentage -> {} - rndVal -> {}",
      applied.chance, applied.draw);
  // May clear firstInteractionOk, so it must run just once per interaction.
  const InteractionResult result =
      ClassifyInteraction(applied.chance, applied.draw, firstInteractionOk, ctx.player.hat);
  applied.outcome =
      ResolveInteraction(result, ctx.player, other, _currentInteractionType, _currentInteraction, ctx.season);
  const auto& outcome = applied.outcome;

  // A neutral result moves no bars and no points and sets up no counter-reaction, but it still
  // counts as a good last result, and the time and the life record below are updated as well.
  if (result == InteractionResult::Neutral) {
    other.lastInteractionResult = true;
    ctx.hud.HideOtherBars(&other);
  } else {
    // The walk starts before the points are changed, because the romanceWalk and petWalk checks
    // below read the hand-in-hand and leash state.
    if (outcome.walkInHand && _player != nullptr) {
      _player->WalkInHand(other, ctx);
      if (partner.turnip != nullptr) partner.turnip->WalkInHand(ctx.player, ctx);
      if (partner.pet != nullptr) partner.pet->SetOnLeash(true);
    }
    // Must follow ResolveInteraction: it overwrites lastInteractionResult, which the choice of the
    // partner's reaction still reads as the result of the previous interaction.
    ApplyInteractionBars(ctx.player, other, _currentInteractionType, outcome);
    if (partner.turnip != nullptr) {
      const bool romanceWalk =
          _player != nullptr && _player->CheckingRomance() && partner.turnip->WalkingHandInHand();
      applied.points = partner.turnip->ChangeRelationshipProgressPoints(outcome.points, ctx, romanceWalk);
    } else {
      const bool petWalk = _player != nullptr && _player->CheckingPet() && partner.pet->OnLeash();
      applied.points = partner.pet->ChangeRelationshipProgressPoints(outcome.points, ctx, petWalk);
    }
    // Only a failure with a turnip arms the counter-reaction. Successes, and failures with a pet,
    // just store the two bar changes.
    if (outcome.counterReactionPending && partner.turnip != nullptr) {
      _counter.Arm(*partner.turnip, _currentInteractionType, outcome.selfChange, outcome.otherChange);
    } else {
      _counter.StoreChanges(_currentInteractionType, outcome.selfChange, outcome.otherChange);
    }
  }

  other.lastInteractionTime = ctx.timeYears;
  if (ctx.life != nullptr) {
    // The two flags tell three results apart: both false means KO.
    ctx.life->AddInteraction(other, result == InteractionResult::OK, result == InteractionResult::Neutral);
  }
  ctx.hud.ShowReaction(outcome.reaction, other);
  // From here on only the counter-reaction, if armed, keeps IsActiveInteractionOrCounterReaction
  // true.
  _currentInteraction = Interactions::None;
  _currentZevovaInteraction = {};
  _waitingInteraction = false;
  return applied;
}

// The bars stay visible when the panel opens and are hidden only when nothing is pending.
bool InteractionFlow::OnOtherReactionEnds(const CharacterData& character, GameMenuEvents& hud) {
  spdlog::debug("END OTHER REACTION -> {} checkCounterReaction?-{}", character.name,
                _counter.CheckCounterReaction());
  if (_counter.OnPartnerReactionEnds(hud)) return true;
  hud.HideOtherBars(&character);
  return false;
}

// Played with turnips only, so a pet as partner gives none. Any outcome, even a loss, counts as a
// good last interaction.
std::optional<InteractionFlow::RpsEnded> InteractionFlow::OnRockPaperScissorsEnds(LifeContext& ctx) {
  if (_currentZevovaInteraction.turnip == nullptr) return std::nullopt;
  auto& other = _currentZevovaInteraction.turnip->Data();
  _counter.Cancel(ctx.hud);
  RpsEnded ended;
  // Reads the player's gesture, so it has to come before the reset to None below.
  ended.result = RockPaperScissorsOutcome(_currentInteraction, _otherZevovaRPSInteraction);
  ended.reactions = RockPaperScissorsReactions(ended.result);
  other.lastInteractionResult = true;
  ctx.hud.HideOtherBars(&other);
  other.lastInteractionTime = ctx.timeYears;
  _currentInteraction = Interactions::None;
  if (ended.result == RPS_Result::Win) ctx.hud.OnHatWin(other);
  _currentZevovaInteraction = {};
  _waitingInteraction = false;
  return ended;
}

// While one grave is being visited, others are ignored and not even marked. A grave that is not
// close is only marked visited; a close one is not marked here.
InteractionFlow::GraveVisit InteractionFlow::SetVisitingGrave(CharacterData& graveData, bool tuto9,
                                                              LifeContext& ctx) {
  if (_graveVisitingData != nullptr) return GraveVisit::Ignored;
  if (!IsCloseGrave(graveData)) {
    graveData.graveVisited = true;
    return GraveVisit::MarkedVisited;
  }
  if (!tuto9) ctx.hud.StartTutorial(TutorialType::TUTORIAL_9_GRAVE_REACTION);
  CancelInteraction();
  _counter.Cancel(ctx.hud);
  ctx.hud.HideInteractionPanel(true);
  // The address is kept, not a copy, and OnCounterReactionAnimationEnds passes it on to the
  // counter. The record must stay in place until then.
  _graveVisitingData = &graveData;
  ctx.hud.ShowCounterReactionPanel(true, &graveData);
  return GraveVisit::Started;
}

}  // namespace sprigel
