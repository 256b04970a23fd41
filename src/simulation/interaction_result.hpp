#pragma once

// The result of an interaction once its animation has ended: the draw against the chance with its
// neutral band, the partner's reaction, the multipliers, the bar changes of both and the relationship
// points, with every hat that changes them. InteractionFlow applies it for the controller.

#include "data/character_data.hpp"
#include "data/enums.hpp"
#include "data/zevova_data.hpp"

namespace sprigel {

enum class InteractionResult { OK, Neutral, KO };

// A draw of the in-house generator from 0 to 100 (randRange).
int DrawInteraction();

// Good when chance − 5 ≥ draw, neutral within five points above, bad otherwise. A pending first
// interaction after the tutorial is good whatever the draw and is used up; the mage's hat turns the
// neutral band good.
InteractionResult ClassifyInteraction(int chance, int draw, bool& firstInteractionOk, Hats playerHat);

struct InteractionOutcome {
  InteractionResult result = InteractionResult::Neutral;
  Reactions reaction = Reactions::Neutral;  // the partner's
  float multiplier = 1;
  float selfChange = 0;   // A: the player's bar of the kind
  float otherChange = 0;  // G: the partner's
  int points = 0;
  bool changesPoints = false;  // OK or KO: the partner gets the points (even 0)
  bool walkInHand = false;     // the two walk hand in hand (or on the leash) from now on
  bool runAway = false;        // a pet that said no
  bool counterReactionPending = false;
};

// The partner's OK or KO multiplier by its relationship or rung (1 for any other).
float ResultMultiplier(const CharacterData& partner, InteractionResult result);

// What a result does; reads the records as they are before the change.
InteractionOutcome ResolveInteraction(InteractionResult result, const ZevovaData& player,
                                      const CharacterData& partner, InteractionType kind,
                                      Interactions interaction, Season season);

// The bar of the kind changes for both (nothing for rock-paper-scissors); the partner's last result.
void ApplyInteractionBars(ZevovaData& player, CharacterData& partner, InteractionType kind,
                          const InteractionOutcome& outcome);

// Adds `value` to the bar of the kind.
void ChangeBarOfKind(CharacterData& data, InteractionType kind, float value);

}  // namespace sprigel
