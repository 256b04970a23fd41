// The life's journal: the moments of a seeded life in the order lived, kept through a save and load,
// and capped.

#include "simulation/life_journal.hpp"

#include "data/life_data.hpp"
#include "data/zevova_data.hpp"
#include "stage_harness/headless_life.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace sprigel {
namespace {

// Runs a whole seeded mission life without a screen and compares three views of its journal: the
// entries held by the life, the same entries after a trip through JSON, and the run's summary.
TEST(LifeJournal, ASeededLifeKeepsItsMomentsInOrderAndThroughASave) {
  HeadlessLifeOptions options;
  options.mode = GameMode::Mission;
  options.mission = 6;
  options.seed = 4;
  options.interactions = true;
  std::vector<JournalEntry> kept;
  std::vector<JournalEntry> reloaded;
  float years = 0;
  // The results are copied out because the life is only lent to the callback, while the checks run
  // after RunHeadlessLife has returned. Each call overwrites the previous copies, so the last
  // state seen is the one checked.
  options.inspect = [&](const LifeData& life, const GameData&) {
    kept = life.journal;
    years = life.zevovaData->ageYears;
    LifeData copy(life.ToJson());
    reloaded = copy.journal;
  };
  const LifeSummary summary = RunHeadlessLife(options);
  // Asserted rather than expected, since front() and back() below need a journal that is not
  // empty.
  ASSERT_GE(kept.size(), 3u);
  EXPECT_EQ(kept.front().kind, JournalKind::Born);
  EXPECT_EQ(kept.front().age, 0);
  EXPECT_EQ(kept.back().kind, JournalKind::Died);
  EXPECT_FLOAT_EQ(kept.back().age, years);
  // Two moments at the same age are allowed; only an entry younger than the one before it breaks
  // the order.
  EXPECT_TRUE(std::is_sorted(kept.begin(), kept.end(),
                             [](const JournalEntry& a, const JournalEntry& b) { return a.age < b.age; }));
  // Children come with their names, and the summary tells the same story.
  const auto child = std::find_if(kept.begin(), kept.end(),
                                  [](const JournalEntry& e) { return e.kind == JournalKind::Child; });
  // Stops the test before the iterator is dereferenced if this seed gave no child.
  ASSERT_NE(child, kept.end());
  EXPECT_FALSE(child->name.empty());
  ASSERT_EQ(summary.journal.size(), kept.size());
  EXPECT_EQ(summary.journal.back().kind, "Died");
  ASSERT_EQ(reloaded.size(), kept.size());
  for (std::size_t i = 0; i < kept.size(); ++i) {
    EXPECT_EQ(reloaded[i].kind, kept[i].kind);
    EXPECT_FLOAT_EQ(reloaded[i].age, kept[i].age);
    EXPECT_EQ(reloaded[i].name, kept[i].name);
    EXPECT_EQ(reloaded[i].detail, kept[i].detail);
  }
}

TEST(LifeJournal, ALongLifeStaysWithinTheCapAndStillEndsWithItsDeath) {
  LifeData life;
  life.zevovaData = std::make_unique<ZevovaData>();
  for (int i = 0; i < 300; ++i) {
    // A quarter of a year passes per entry, so the ages run from 0 to 299 / 4 = 74.75 and never go
    // back.
    life.zevovaData->ageYears = static_cast<float>(i) / 4;
    NoteInJournal(life, JournalKind::Child, "child " + std::to_string(i));
  }
  EXPECT_EQ(life.journal.size(), kJournalCap);
  // The journal is already full here. The size stays at the cap and the death is still the last
  // entry, so an earlier entry has to give way to it.
  NoteInJournal(life, JournalKind::Died, {}, ToInt(DeathCause::Age));
  EXPECT_EQ(life.journal.size(), kJournalCap);
  EXPECT_EQ(life.journal.back().kind, JournalKind::Died);
  // An older save without the key reads as an empty journal.
  LifeData older(R"({"timeYears":3})");
  EXPECT_TRUE(older.journal.empty());
}

}  // namespace
}  // namespace sprigel
