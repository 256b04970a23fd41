/*
 * Plays whole lives through RunHeadlessLife and judges them by the LifeSummary it returns, without
 * touching the stage itself. Replays are compared as the JSON text of two summaries made from the
 * same options, so a difference in a field written there fails the test. The other checks tie the
 * summary's own numbers together: results against interactions played, frames against the limit,
 * and the storefront's statistics against the way the life ended.
 */
#include "stage_harness/headless_life.hpp"

#include <gtest/gtest.h>

#include <algorithm>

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
    // Being still alive after at least four years shows that maxYears stopped the run, not a
    // death.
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
  // The sum may fall short of the interactions played, so one that ends under none of the three
  // results is allowed.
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
  // Staying under the frame limit shows that the death ended the run, not the limit.
  EXPECT_LT(summary.frames, options.maxFrames);
}

// What a headless life hands the storefront matches how it ended: one more life and its whole years,
// the mole's achievement exactly when the mole ate the player, a death by lightning counted.
TEST(HeadlessLife, TheStorefrontHearsOfTheLifeAsItEnded) {
  struct Case {
    GameMode mode;
    int mission;
    std::uint64_t seed;
  };
  for (const Case& c :
       {Case{GameMode::FreeLife, 1, 1}, Case{GameMode::Mission, 4, 5}, Case{GameMode::Mission, 25, 26}}) {
    HeadlessLifeOptions options;
    options.mode = c.mode;
    options.mission = c.mission;
    options.seed = c.seed;
    options.interactions = true;
    const LifeSummary s = RunHeadlessLife(options);
    ASSERT_NE(s.death, "alive");
    EXPECT_EQ(s.statistics.at("totalDifferentLifes"), 1);
    // The cast drops the part year: 34.7 years lived must be booked as 34.
    EXPECT_EQ(s.statistics.at("totalYears"), static_cast<std::int32_t>(s.yearsLived));
    const bool mole = std::find(s.achievementsUnlocked.begin(), s.achievementsUnlocked.end(),
                                "L11_MoleFood") != s.achievementsUnlocked.end();
    EXPECT_EQ(mole, s.death == "mole") << s.death;
    // The statistic's key must be there only after such a death, so its presence is compared and
    // not its value.
    EXPECT_EQ(s.statistics.count("totalDiesFromLightning") == 1, s.death == "lightning");
    EXPECT_EQ(s.statistics.count("totalSons") == 1, s.children > 0);
  }
}

}  // namespace
}  // namespace sprigel
