/*
 * Tests the process-wide Porting front, which Create registers, and which stays reachable through
 * Instance until its owner destroys it. The tests on achievements, stats and resetting call the
 * front, pump frames with RunUntilIdle until no task is queued, and then look at the files in a
 * temporary save folder.
 */
#include "port/porting.hpp"

#include "port_test_support.hpp"

#include "port/achievements_file.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace sprigel {
namespace {

using testing::ReadText;
using testing::RunUntilIdle;
using testing::TempFolder;

// Unlike MakePort, this does not call Awake; the port goes to Porting::Create just as constructed.
std::unique_ptr<StandalonePort> UnstartedPort(const std::filesystem::path& folder) {
  PortFolders folders;
  folders.saveDirOverride = folder.string();
  return std::make_unique<StandalonePort>("sprigel", folders);
}

TEST(Porting, OneFrontAtATime) {
  TempFolder folder;
  EXPECT_EQ(Porting::Instance(), nullptr);
  {
    auto first = Porting::Create(UnstartedPort(folder.path()), "StandalonePort");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Porting::Instance(), first.get());
    auto second = Porting::Create(UnstartedPort(folder.path()), "StandalonePort");
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(Porting::Instance(), first.get());
  }
  // Destroying the front has to clear the instance, or no later Create in this process could
  // succeed.
  EXPECT_EQ(Porting::Instance(), nullptr);
  PortFolders bad;
  // The name contains a path separator, and Create answers with null and registers nothing.
  EXPECT_EQ(Porting::Create(std::make_unique<StandalonePort>("a/b", bad), "StandalonePort"), nullptr);
  EXPECT_EQ(Porting::Instance(), nullptr);
}

TEST(Porting, AchievementsAndStatsAreRecordedInTheSaveFolder) {
  TempFolder folder;
  AchievementsSO so;
  so.achievements.push_back({Achievements::L02_Lifer, "lifer", 0, 0, "", "", ""});
  // Two entries share one id. The expected array holds just "lifer", so the first match wins.
  so.achievements.push_back({Achievements::L02_Lifer, "second-entry", 0, 0, "", "", ""});
  {
    auto porting = Porting::Create(UnstartedPort(folder.path()), "StandalonePort", so);
    ASSERT_NE(porting, nullptr);
    porting->UnlockAchievement(Achievements::L02_Lifer);
    porting->UnlockAchievement(Achievements::L12_HatTrick);  // not in the asset: nothing happens
    // A stat is replaced, not added to: 42 followed by 43 is stored as 43, not 85.
    porting->UpdateStat("totalYears", 42);
    porting->UpdateStat("totalYears", 43);
    RunUntilIdle(porting->currentPorting());
  }
  const auto json = nlohmann::json::parse(ReadText(folder.path() / AchievementsFile::kFileName));
  EXPECT_EQ(json["achievements"], nlohmann::json::array({"lifer"}));
  EXPECT_EQ(json["stats"]["totalYears"], 43);

  // A new run reads the record back and keeps adding to it.
  auto again = Porting::Create(UnstartedPort(folder.path()), "StandalonePort", so);
  ASSERT_NE(again, nullptr);
  again->UpdateStat("totalPets", 2);
  RunUntilIdle(again->currentPorting());
  const auto next = nlohmann::json::parse(ReadText(folder.path() / AchievementsFile::kFileName));
  EXPECT_EQ(next["achievements"], nlohmann::json::array({"lifer"}));
  EXPECT_EQ(next["stats"]["totalYears"], 43);
  EXPECT_EQ(next["stats"]["totalPets"], 2);
}

TEST(Porting, ResettingKeepsTheSavesAndClearsHalfWrittenFiles) {
  TempFolder folder;
  auto porting = Porting::Create(UnstartedPort(folder.path()), "StandalonePort");
  ASSERT_NE(porting, nullptr);
  testing::WriteText(folder.path() / "data.dta", "record");
  testing::WriteText(folder.path() / ("life.dta" + std::string(".sprigel-tmp")), "half");
  bool status = false;
  porting->ResetFileSystem([&](const TaskResult& r) { status = r.Status; });
  // The callback writes to a local variable, so the task has to finish before the test returns.
  RunUntilIdle(porting->currentPorting());
  EXPECT_TRUE(status);
  EXPECT_EQ(ReadText(folder.path() / "data.dta"), "record");
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "life.dta.sprigel-tmp"));
}

}  // namespace
}  // namespace sprigel
