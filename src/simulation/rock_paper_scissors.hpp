#pragma once

// Rock-paper-scissors with a hat wearer: the other's choice (rock half of the time), the outcome and
// the reactions it brings. Nothing else changes: no bars, no points, no interaction counted.

#include "data/enums.hpp"

namespace sprigel {

// The other's choice, drawn with the in-house pick over rock, paper and scissors.
Interactions DrawRockPaperScissors();

// Rock beats scissors, scissors beat paper, paper beats rock; equal choices draw.
RPS_Result RockPaperScissorsOutcome(Interactions playerChoice, Interactions otherChoice);

struct RpsReactions {
  Reactions player = Reactions::Neutral;
  Reactions other = Reactions::Neutral;
};
RpsReactions RockPaperScissorsReactions(RPS_Result result);

// The bubble that shows a choice (Rock, Paper or Scissors).
Reactions ChoiceReaction(Interactions choice);

}  // namespace sprigel
