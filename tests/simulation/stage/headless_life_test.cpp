#include "simulation/stage/headless_life.hpp"

#include <gtest/gtest.h>

namespace sprigel {
namespace {

TEST(HeadlessLife, ASeededLifeReplaysExactly) {
  for (const GameMode mode : {GameMode::FreeLife, GameMode::Mission}) {
    HeadlessLifeOptions options;
    options.mode = mode;
    options.mission = 3;
    options.seed = 77;
    options.maxYears = 4;
    const LifeSummary first = RunHeadlessLife(options);
    const LifeSummary second = RunHeadlessLife(options);
    EXPECT_EQ(SummaryJson(first, false), SummaryJson(second, false));
    EXPECT_EQ(first.death, "alive");
    EXPECT_GE(first.yearsLived, 4);
    EXPECT_GT(first.frames, 0);
  }
}

TEST(HeadlessLife, AnInteractingLifeReplaysExactlyAndItsResultsAddUp) {
  HeadlessLifeOptions options;
  options.seed = 9;
  options.interactions = true;
  const LifeSummary first = RunHeadlessLife(options);
  const LifeSummary second = RunHeadlessLife(options);
  EXPECT_EQ(SummaryJson(first, false), SummaryJson(second, false));
  EXPECT_NE(first.death, "alive");
  EXPECT_GT(first.interactionsPlayed, 0);
  EXPECT_GT(first.interactionsOk, 0);
  // Every failure with a turnip or pet is counted; the panel is answered only after a turnip's.
  EXPECT_LE(first.counterReactions, first.interactionsKo);
  EXPECT_LE(first.interactionsOk + first.interactionsNeutral + first.interactionsKo,
            first.interactionsPlayed);
}

TEST(HeadlessLife, AWholeLifeEndsInThePlayersGraveNoYoungerThanTwelve) {
  HeadlessLifeOptions options;
  options.seed = 5;
  const LifeSummary summary = RunHeadlessLife(options);
  EXPECT_EQ(summary.death, "age");
  EXPECT_GE(summary.yearsLived, 12);
  EXPECT_GE(summary.graves, 1);
  EXPECT_GT(summary.charactersArrived, 0);
  EXPECT_GT(summary.blocksRecycled, 0);
  EXPECT_LT(summary.frames, options.maxFrames);
}

}  // namespace
}  // namespace sprigel
