// GameController: an interaction on stage. Preparing it walks one of the two up to the other; the
// approach's end plays it; the player's animation end applies the result; the partner's reaction end
// opens the counter-reaction panel or ends the interaction; the answer to the panel is played last.
// The rules all live in InteractionFlow; this file only times them and tells the characters.

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "simulation/death_rules.hpp"
#include "simulation/rock_paper_scissors.hpp"
#include "simulation/stage/character_manager.hpp"
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/pet_manager.hpp"
#include "simulation/stage/stage_voices.hpp"
#include "simulation/stage/zevova_manager.hpp"

#include <spdlog/spdlog.h>

namespace sprigel {

namespace {

// Sets one pointer of the pair and leaves the other null: the first for a turnip, the second for a
// pet. The casts are unchecked, so IsPet() has to agree with the real class of the character.
InteractionPartner PartnerOf(CharacterManager& other) {
  if (other.IsPet()) return {nullptr, &static_cast<PetManager&>(other).Life()};
  return {&static_cast<ZevovaManager&>(other).Life(), nullptr};
}

}  // namespace

// Matches by the address of the record, not by name or content, so two characters with equal names
// stay distinct. The player is not kept in _listZevovas, and AddGrave takes the dead out of it, so
// both give nullptr here.
CharacterManager* GameController::ManagerOf(const CharacterData& data) const {
  for (CharacterManager* c : _listZevovas) {
    if (&c->Data() == &data) return c;
  }
  return nullptr;
}

// Gate for both ways of preparing an interaction. It changes nothing, so it can be asked freely;
// the checks go from the player, through whatever else is in progress, to the candidate and its
// place on screen.
bool GameController::CanSelectForInteraction(const CharacterManager& other) const {
  ZevovaManager* player = _zevovaManager;
  // The selection tutorial holds the game and the player's walk while it waits for a pick.
  const bool selecting = TutorialShowing(TutorialType::TUTORIAL_2_SELECT);
  // The selection tutorial excuses two conditions only, the halted game and, below, the player's
  // disabled control. A dead or missing player, or picking oneself, is refused even while it
  // shows.
  if (player == nullptr || !_ctx->PlayerAlive() || (!_playingGame && !selecting) || &other == player)
    return false;
  if (!player->Data().born || (!player->ControlEnabled() && !selecting) || player->OnReactionOrInteraction())
    return false;
  // A counter-reaction offered and left unanswered does not hold the next pick up: preparing it
  // cancels the offer.
  const bool counterBusy = _counterReactionPlaying || _flow.Counter().CheckCounterReaction();
  // One activity at a time: a pick is refused while another interaction is pending or current, an
  // answer is being played, a grave is visited, an item is shown or a child is being made.
  if (_flow.WaitingInteraction() || _flow.CurrentZevovaInteraction().Exists() || counterBusy ||
      _flow.VisitingGrave() || _itemShown != nullptr || _childBirth.CreatingSon())
    return false;
  const CharacterData& data = other.Data();
  if (data.died || !data.born || other.OnReactionOrInteraction() || other.MovingForInteraction())
    return false;
  // Both limits are inclusive, so a neighbour standing exactly on the edge of the selection range
  // can still be picked.
  const float x = other.PositionX();
  return x >= _leftLimitSelection && x <= _rightLimitSelection;
}

// Common end of both Prepare methods. The player loses control whichever of the two does the
// walking, and gets it back only in the handlers that close the interaction.
void GameController::BeginApproach(CharacterManager& other, const InteractionFlow::Preparation& prep) {
  ZevovaManager& player = *_zevovaManager;
  player.DisableControl();
  // Holding hands has two ends. The partner's is released first, through the player's own link to
  // it, and then the player's.
  if (player.WalkHandInHandZevova() != nullptr) {
    player.WalkHandInHandZevova()->WalkOutHand();
    player.WalkOutHand();
  }
  // Kept as a handle because the approach takes time and the other may be destroyed before it
  // ends; later steps ask alive() before using it.
  _interactionOther = engine::Handle<CharacterManager>(&other);
  if (prep.playerApproaches) {
    player.MoveTowardsInteraction(other, prep.distance);
  } else {
    other.MoveTowardsInteraction(player, prep.distance);
  }
}

// Returns false without moving anyone when the pick is not allowed or the flow turns it down, so
// the player keeps control. Only a granted preparation reaches BeginApproach.
bool GameController::PrepareInteraction(CharacterManager& other, InteractionType kind) {
  if (!CanSelectForInteraction(other)) return false;
  const auto prep =
      _flow.PrepareInteraction(PartnerOf(other), kind, _zevovaManager->PositionX(), other.PositionX(), *_ctx);
  if (!prep) return false;
  BeginApproach(other, *prep);
  return true;
}

// Same path as PrepareInteraction, with the player's chosen hand passed to the flow. The parameter
// type keeps pets out of this game, since only a ZevovaManager is accepted.
bool GameController::PrepareInteractionRockPaperScissors(ZevovaManager& other, Interactions choice) {
  if (!CanSelectForInteraction(other)) return false;
  const auto prep = _flow.PrepareInteractionRockPaperScissors(
      &other.Life(), choice, _zevovaManager->PositionX(), other.PositionX(), *_ctx);
  if (!prep) return false;
  BeginApproach(other, *prep);
  return true;
}

// Runs once the two have met: stops both, marks both as busy, starts the animations and voices,
// and schedules the handler that will settle the interaction.
void GameController::StartInteraction() {
  const InteractionPartner partner = _flow.CurrentZevovaInteraction();
  if (!partner.Exists() || _zevovaManager == nullptr) return;
  // The handle alone does not settle it. Looking the record up in the list as well drops a partner
  // who was turned into a grave during the approach, and the interaction is then cancelled.
  CharacterManager* other = _interactionOther.alive() ? ManagerOf(partner.Data()) : nullptr;
  if (other == nullptr) {
    CancelInteraction();
    return;
  }
  spdlog::debug("[GameController] - StartInteraction {} {}", partner.Data().name,
                ToString(_flow.CurrentInteraction()));
  ZevovaManager& player = *_zevovaManager;
  player.SetSpeed(0);
  player.SetOnReactionOrInteraction(true);
  other->SetSpeed(0);
  other->SetOnReactionOrInteraction(true);
  // In rock paper scissors each side plays its own hand; in the other kinds both characters play
  // the same interaction.
  const bool rps = _flow.CurrentInteractionType() == InteractionType::RockPaperScissor;
  player.PlayInteraction(_flow.CurrentInteraction(), other);
  other->PlayInteraction(rps ? _flow.OtherZevovaRPSInteraction() : _flow.CurrentInteraction(), &player);
  PlayInteractionVoices(player, *other, _flow.CurrentInteraction());
  // The callbacks below capture a bare this, so the handle is given to the scheduler along with
  // them to tie them to this controller.
  const engine::Handle<engine::Tracked> self(this);
  if (rps) {
    // The partner's hand is shown on a timer of its own, apart from the one that ends the
    // animation. The partner may be gone when it fires, so the handle is asked again.
    engine().scheduler().Invoke(
        CharacterTimings::kNeutralReaction,
        [this] {
          if (_interactionOther.alive())
            _hud->ShowReaction(ChoiceReaction(_flow.OtherZevovaRPSInteraction()),
                               _interactionOther.get()->Data());
        },
        engine::TimeMode::Scaled, self);
  }
  // The kind is captured by value, so the end handler fits the interaction that was started,
  // whatever the flow reports by then.
  engine().scheduler().Invoke(
      CharacterClipLengths::kInteraction,
      [this, rps] {
        if (rps) {
          OnRockPaperScissorsAnimationEnds();
        } else {
          OnPlayerInteractionAnimationEnds();
        }
      },
      engine::TimeMode::Scaled, self);
}

// Settles an ordinary interaction: the flow computes the outcome, the partner plays its reaction
// and shows the changed points, and a second timer leads to OnOtherReactionAnimationEnds.
void GameController::OnPlayerInteractionAnimationEnds() {
  if (_zevovaManager == nullptr || !_flow.CurrentZevovaInteraction().Exists()) return;
  // Looked up before the flow is told of the end, because the lookup needs the flow's current
  // partner.
  CharacterManager* other =
      _interactionOther.alive() ? ManagerOf(_flow.CurrentZevovaInteraction().Data()) : nullptr;
  const auto applied = _flow.OnPlayerInteractionEnds(*_ctx, _firstInteractionOk);
  ZevovaManager& player = *_zevovaManager;
  player.EndInteractionOrReaction();
  // With no result or no partner there is no reaction to wait for, so control returns here and the
  // second timer is never set. A dead player stays without control.
  if (!applied || other == nullptr) {
    if (_ctx->PlayerAlive()) player.EnableControl();
    return;
  }
  ++_interactionsPlayed;
  const InteractionOutcome& outcome = applied->outcome;
  other->PlayReaction(outcome.reaction);
  // The player takes the hand of either kind, but only a turnip holds on in return; a pet has no
  // matching call here.
  if (outcome.walkInHand) {
    player.HoldHand(*other);
    if (!other->IsPet()) static_cast<ZevovaManager*>(other)->HoldHand(player);
  }
  if (other->IsPet()) {
    auto& pet = static_cast<PetManager&>(*other);
    pet.FollowUpChangedPoints(applied->points);
    if (outcome.runAway) pet.SetRunAway();
  } else {
    static_cast<ZevovaManager&>(*other).FollowUpChangedPoints(applied->points);
  }
  const engine::Handle<engine::Tracked> self(this);
  engine().scheduler().Invoke(
      CharacterTimings::kNeutralReaction, [this] { OnOtherReactionAnimationEnds(); },
      engine::TimeMode::Scaled, self);
}

// Closes the partner's reaction. The stored handle is released first, and a partner who vanished
// meanwhile opens no panel, so the player simply gets control back.
void GameController::OnOtherReactionAnimationEnds() {
  CharacterManager* other = _interactionOther.alive() ? _interactionOther.get() : nullptr;
  _interactionOther.reset();
  bool panelOpened = false;
  if (other != nullptr) {
    other->EndInteractionOrReaction();
    panelOpened = _flow.OnOtherReactionEnds(other->Data(), *_hud);
  }
  // With the panel open the player waits for its answer (ChooseCounterReaction).
  if (!panelOpened && _zevovaManager != nullptr && _ctx->PlayerAlive() && !_flow.VisitingGrave())
    _zevovaManager->EnableControl();
}

// Settles both sides at once: there is no counter-reaction here, and control returns without
// waiting for the reactions. The flow is closed even when the player is gone.
void GameController::OnRockPaperScissorsAnimationEnds() {
  CharacterManager* other = _interactionOther.alive() ? _interactionOther.get() : nullptr;
  _interactionOther.reset();
  const auto ended = _flow.OnRockPaperScissorsEnds(*_ctx);
  if (_zevovaManager == nullptr) return;
  ZevovaManager& player = *_zevovaManager;
  player.EndInteractionOrReaction();
  if (other != nullptr) other->EndInteractionOrReaction();
  if (ended) {
    ++_rockPaperScissorsPlayed;
    // Every finished round counts as played, but only a win adds to the second counter; a draw or
    // a loss leaves it alone.
    if (ended->result == RPS_Result::Win) ++_rockPaperScissorsWon;
    _hud->ShowReaction(ended->reactions.player, player.Data());
    player.PlayReaction(ended->reactions.player);
    if (other != nullptr) {
      _hud->ShowReaction(ended->reactions.other, other->Data());
      other->PlayReaction(ended->reactions.other);
    }
  }
  if (_ctx->PlayerAlive() && !_flow.VisitingGrave()) player.EnableControl();
}

// The flow still holds the partner while an answer is playing, so that pointer alone would report
// an offer too long. The flag covers that span.
bool GameController::CounterReactionOffered() const {
  const CounterReactions& counter = _flow.Counter();
  return counter.ZevovaCounterReaction() != nullptr && !counter.CheckCounterReaction() &&
         !_counterReactionPlaying;
}

// Plays the player's answer and settles it when the timer fires. An answer without an open offer
// is ignored.
void GameController::ChooseCounterReaction(CounterReaction choice) {
  if (!CounterReactionOffered() || _zevovaManager == nullptr) return;
  // Raised first: from here CounterReactionOffered() is false, so a second press does nothing, and
  // CanSelectForInteraction refuses new picks until the timer clears it.
  _counterReactionPlaying = true;
  _hud->DisableButtons();
  _hud->HideCounterReactionPanel(true);
  _zevovaManager->SetOnReactionOrInteraction(true);
  _zevovaManager->PlayCounterReaction(choice);
  _sound->PlayCounterReaction(_zevovaManager->Voice(), _zevovaManager->Data().Age(), choice);
  const engine::Handle<engine::Tracked> self(this);
  engine().scheduler().Invoke(
      CharacterTimings::kNeutralReaction,
      [this, choice] {
        _counterReactionPlaying = false;
        // The partner is fetched before the flow settles the answer, since the change of rung
        // below still needs to know whom it concerns.
        TurnipLife* partner = _flow.Counter().ZevovaCounterReaction();
        CharacterManager* other = partner != nullptr ? ManagerOf(partner->Data()) : nullptr;
        const CounterReactionOutcome outcome = _flow.OnCounterReactionAnimationEnds(choice, *_ctx);
        ++_counterReactionsAnswered;
        if (other != nullptr) OnRungChanged(*other, outcome.partnerRung);
        _hud->EnableButtons();
        // The count and the buttons come before this test, so the buttons work again even if the
        // player left the stage during the answer.
        if (_zevovaManager == nullptr) return;
        _zevovaManager->EndInteractionOrReaction();
        if (_ctx->PlayerAlive() && !_flow.VisitingGrave()) _zevovaManager->EnableControl();
      },
      engine::TimeMode::Scaled, self);
}

}  // namespace sprigel
