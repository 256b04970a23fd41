/*
 * Checks the rules of the game in two parts. The first goes through the fixed tables: the result
 * of a pair of choices, the reactions to a result and the reaction that shows a choice. The second
 * plays many seeded draws and compares the share of each choice with its weight.
 */
#include "simulation/rock_paper_scissors.hpp"

#include "lib/random.hpp"

#include <gtest/gtest.h>

#include <map>

namespace sprigel {
namespace {

using I = Interactions;

TEST(RockPaperScissorsTest, EachChoiceBeatsOneAndLosesToTheOther) {
  // The nine rows are all pairs of three choices. The result is the player's: rock against
  // scissors is a Win.
  const struct {
    I player, other;
    RPS_Result result;
  } cases[] = {
      {I::RPS_Rock, I::RPS_Scissors, RPS_Result::Win},      {I::RPS_Rock, I::RPS_Paper, RPS_Result::Lose},
      {I::RPS_Rock, I::RPS_Rock, RPS_Result::Draw},         {I::RPS_Paper, I::RPS_Rock, RPS_Result::Win},
      {I::RPS_Paper, I::RPS_Scissors, RPS_Result::Lose},    {I::RPS_Paper, I::RPS_Paper, RPS_Result::Draw},
      {I::RPS_Scissors, I::RPS_Paper, RPS_Result::Win},     {I::RPS_Scissors, I::RPS_Rock, RPS_Result::Lose},
      {I::RPS_Scissors, I::RPS_Scissors, RPS_Result::Draw},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RockPaperScissorsOutcome(c.player, c.other), c.result)
        << ToString(c.player) << ToString(c.other);
  }
  // Win and Lose mirror each other: whoever wins is happy and whoever loses is angry, on either
  // side.
  EXPECT_EQ(RockPaperScissorsReactions(RPS_Result::Win).player, Reactions::Happy);
  EXPECT_EQ(RockPaperScissorsReactions(RPS_Result::Win).other, Reactions::Anger);
  EXPECT_EQ(RockPaperScissorsReactions(RPS_Result::Lose).player, Reactions::Anger);
  EXPECT_EQ(RockPaperScissorsReactions(RPS_Result::Lose).other, Reactions::Happy);
  EXPECT_EQ(RockPaperScissorsReactions(RPS_Result::Draw).player, Reactions::Neutral);
  EXPECT_EQ(RockPaperScissorsReactions(RPS_Result::Draw).other, Reactions::Neutral);
  EXPECT_EQ(ChoiceReaction(I::RPS_Scissors), Reactions::Scissors);
}

TEST(RockPaperScissorsTest, TheOtherPlaysRockHalfOfTheTime) {
  // The draw takes no generator as an argument, so the shared one is seeded to repeat the same
  // counts.
  Random::setSeed(2024);
  std::map<I, int> counts;
  const int games = 40000;
  for (int n = 0; n < games; ++n) ++counts[DrawRockPaperScissors()];
  // Of 40000 games about 20000 should be rock and 10000 each of the others, give or take 400.
  EXPECT_NEAR(counts[I::RPS_Rock] / double(games), 0.5, 0.01);
  EXPECT_NEAR(counts[I::RPS_Paper] / double(games), 0.25, 0.01);
  EXPECT_NEAR(counts[I::RPS_Scissors] / double(games), 0.25, 0.01);
}

}  // namespace
}  // namespace sprigel
