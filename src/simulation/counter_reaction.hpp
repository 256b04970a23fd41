#pragma once

// The player's answer to a rejection (offend, ignore, say sorry) and to a grave (rage, indifference,
// cry): what is pending, the bar changes the last interaction applied, and what each answer does.

#include "data/character_data.hpp"
#include "data/enums.hpp"
#include "simulation/life_context.hpp"
#include "simulation/relationship_outcome.hpp"

namespace sprigel {

class TurnipLife;

struct BarChanges {
  float belonging = 0;
  float intimacy = 0;
  float physicalContact = 0;
};

struct CounterReactionOutcome {
  bool withPartner = false;
  bool atGrave = false;
  float graveLoss = 0;     // taken from each of the player's bars
  RungChange partnerRung;  // an offended stranger becoming an enemy
};

class CounterReactions {
 public:
  // A failed interaction with a turnip: remembers the partner and what the interaction changed, and
  // opens the panel once the partner's reaction has ended.
  void Arm(TurnipLife& partner, InteractionType kind, float selfChange, float otherChange);
  // Only the stored changes (an OK result leaves nothing pending but keeps what to undo).
  void StoreChanges(InteractionType kind, float selfChange, float otherChange);
  // CancelCounterReaction: closes the panel and forgets everything.
  void Cancel(GameMenuEvents& hud);

  // The partner's reaction ended: true (and the flag cleared) when the panel opens now.
  bool OnPartnerReactionEnds(GameMenuEvents& hud);

  // OnCounterReactionAnimationEnds: applies the answer to the partner or the grave being visited;
  // `visitingGrave` is cleared when the visit ends. The manager gives the player control back.
  CounterReactionOutcome Apply(CounterReaction cr, LifeContext& ctx, CharacterData*& visitingGrave);

  bool CheckCounterReaction() const { return _checkCounterReaction; }
  TurnipLife* ZevovaCounterReaction() const { return _zevovaCounterReaction; }
  const BarChanges& Self() const { return _self; }
  const BarChanges& Other() const { return _other; }
  bool Pending() const { return _checkCounterReaction || _zevovaCounterReaction != nullptr; }

 private:
  void Clear();

  bool _checkCounterReaction = false;
  TurnipLife* _zevovaCounterReaction = nullptr;
  BarChanges _self;
  BarChanges _other;
};

}  // namespace sprigel
