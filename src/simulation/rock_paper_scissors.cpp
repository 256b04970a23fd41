/*
 * Draws a choice, settles a round of rock-paper-scissors and maps the result and the choices to
 * reactions. The functions share no state, so the caller passes the outcome on to
 * RockPaperScissorsReactions itself.
 */
#include "simulation/rock_paper_scissors.hpp"

#include "lib/random.hpp"

#include <array>

namespace sprigel {

Interactions DrawRockPaperScissors() {
  static constexpr std::array kChoices{Interactions::RPS_Rock, Interactions::RPS_Paper,
                                       Interactions::RPS_Scissors};
  return Random::getRandomItem(kChoices);
}

// The result is the player's: rock against scissors is Win, scissors against rock is Lose.
// Equality is tested first because every pair not listed as a win counts as a loss.
RPS_Result RockPaperScissorsOutcome(Interactions playerChoice, Interactions otherChoice) {
  if (playerChoice == otherChoice) return RPS_Result::Draw;
  const bool wins = (playerChoice == Interactions::RPS_Rock && otherChoice == Interactions::RPS_Scissors) ||
                    (playerChoice == Interactions::RPS_Scissors && otherChoice == Interactions::RPS_Paper) ||
                    (playerChoice == Interactions::RPS_Paper && otherChoice == Interactions::RPS_Rock);
  return wins ? RPS_Result::Win : RPS_Result::Lose;
}

RpsReactions RockPaperScissorsReactions(RPS_Result result) {
  switch (result) {
    case RPS_Result::Win:
      return {Reactions::Happy, Reactions::Anger};
    case RPS_Result::Lose:
      return {Reactions::Anger, Reactions::Happy};
    case RPS_Result::Draw:
      break;
  }
  // Reached by a draw, so neither side gets Happy or Anger.
  return {Reactions::Neutral, Reactions::Neutral};
}

Reactions ChoiceReaction(Interactions choice) {
  switch (choice) {
    case Interactions::RPS_Paper:
      return Reactions::Paper;
    case Interactions::RPS_Scissors:
      return Reactions::Scissors;
    default:
      return Reactions::Rock;
  }
}

}  // namespace sprigel
