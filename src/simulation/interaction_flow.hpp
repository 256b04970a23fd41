#pragma once

// The controller's side of one interaction, free of the scene: preparing it (gesture, crown, stop
// distance, who walks up), cancelling it, drawing and applying its result, the partner's reaction end,
// the counter-reaction, rock-paper-scissors and the grave visit. GameController forwards to one
// InteractionFlow; the character managers play what the outcomes name.
//
// Unlike a flag that only a cancellation clears, `_waitingInteraction` ends as soon as the result has
// been applied or the game decided, so a finished interaction no longer keeps enemies from offending.

#include "data/life_data.hpp"
#include "simulation/counter_reaction.hpp"
#include "simulation/interaction_result.hpp"
#include "simulation/life_context.hpp"
#include "simulation/pet_life.hpp"
#include "simulation/rock_paper_scissors.hpp"
#include "simulation/turnip_life.hpp"

#include <optional>

namespace sprigel {

// The character an interaction is played with: a turnip's or a pet's rules.
struct InteractionPartner {
  TurnipLife* turnip = nullptr;
  PetLife* pet = nullptr;

  bool Exists() const { return turnip != nullptr || pet != nullptr; }
  CharacterData& Data() const;
  bool operator==(const InteractionPartner&) const = default;
};

class InteractionFlow {
 public:
  struct Preparation {
    Interactions interaction = Interactions::None;
    float distance = 0;
    bool playerApproaches = false;  // else the other walks up to the player
  };
  // PrepareInteraction; none when the partner does not exist. The player's manager takes control
  // away and lets go of a hand.
  std::optional<Preparation> PrepareInteraction(InteractionPartner other, InteractionType kind, float playerX,
                                                float otherX, LifeContext& ctx);
  std::optional<Preparation> PrepareInteractionRockPaperScissors(TurnipLife* other, Interactions choice,
                                                                 float playerX, float otherX,
                                                                 LifeContext& ctx);
  // CancelInteraction / CancelRockPaperScissors: the managers stop both approaches and give control back.
  void CancelInteraction();
  void CancelRockPaperScissors() { CancelInteraction(); }
  void CancelCounterReaction(GameMenuEvents& hud) { _counter.Cancel(hud); }

  bool IsActiveInteractionOrCounterReaction() const {
    return _waitingInteraction || _counter.Pending() || _currentZevovaInteraction.Exists();
  }

  struct ResultApplied {
    int chance = 0;
    int draw = 0;
    InteractionOutcome outcome;
    PointsChange points;  // what the partner's points did (when changed)
  };
  // The player's interaction animation ended: draw (the in-house randRange unless `draw` is given) and
  // apply the result; none without a partner. `firstInteractionOk` is the global flag of the tutorial.
  std::optional<ResultApplied> OnPlayerInteractionEnds(LifeContext& ctx, bool& firstInteractionOk,
                                                       std::optional<int> draw = std::nullopt);
  // Another character's reaction ended: opens the counter-reaction panel when one is pending, else
  // hides that character's bars. True when the panel opened.
  bool OnOtherReactionEnds(const CharacterData& character, GameMenuEvents& hud);

  CounterReactionOutcome OnCounterReactionAnimationEnds(CounterReaction cr, LifeContext& ctx) {
    return _counter.Apply(cr, ctx, _graveVisitingData);
  }

  struct RpsEnded {
    RPS_Result result = RPS_Result::Draw;
    RpsReactions reactions;
  };
  // The player's rock-paper-scissors state ended; none without a partner.
  std::optional<RpsEnded> OnRockPaperScissorsEnds(LifeContext& ctx);

  enum class GraveVisit { Ignored, MarkedVisited, Started };
  // SetVisitingGrave: a close grave starts the reaction (the player reacts Afraid, loses control and
  // stops); `tuto9` is the game record's flag of the grave tutorial.
  GraveVisit SetVisitingGrave(CharacterData& graveData, bool tuto9, LifeContext& ctx);
  bool VisitingGrave() const { return _graveVisitingData != nullptr; }

  // The player's own rules, which start walking hand in hand after a successful walk.
  void SetPlayer(TurnipLife* player) { _player = player; }

  bool WaitingInteraction() const { return _waitingInteraction; }
  InteractionType CurrentInteractionType() const { return _currentInteractionType; }
  Interactions CurrentInteraction() const { return _currentInteraction; }
  InteractionPartner CurrentZevovaInteraction() const { return _currentZevovaInteraction; }
  Interactions OtherZevovaRPSInteraction() const { return _otherZevovaRPSInteraction; }
  const CounterReactions& Counter() const { return _counter; }

 private:
  bool _waitingInteraction = false;
  InteractionType _currentInteractionType = InteractionType::PhysicalContact;
  Interactions _currentInteraction = Interactions::None;
  InteractionPartner _currentZevovaInteraction;
  Interactions _otherZevovaRPSInteraction = Interactions::None;
  CounterReactions _counter;
  CharacterData* _graveVisitingData = nullptr;
  TurnipLife* _player = nullptr;
};

}  // namespace sprigel
