// A "data.dta" as a player has it after some play: settings, tutorials seen, totals, hats won and the
// first missions done. Today's reader must take every field as it was written.

#include "stored_save_fixture.hpp"

#include "data/game_data.hpp"
#include "port/save_file_codec.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace sprigel {
namespace {

using testing::StoredSave;
using testing::StoredSaveTest;

constexpr const char* kProgress = "data-progress.dta";
constexpr const char* kLifetime = "data-lifetime.dta";

TEST_F(StoredSaveTest, AGameRecordWithProgressReadsFieldForField) {
  const std::string stored = StoredSave(kProgress);
  Install(SaveFiles::kDataFile, stored);
  ASSERT_TRUE(LoadData().Status);
  ASSERT_NE(gameData, nullptr);
  const GameData& g = *gameData;

  EXPECT_EQ(g.masterVolume, 80);
  EXPECT_EQ(g.musicVolume, 35);
  EXPECT_EQ(g.sfxVolume, 60);
  EXPECT_EQ(g.lang, "es");

  const std::vector<std::pair<bool, bool>> tutorials = {{g.tutoTutoIniVidaLibre, true},
                                                        {g.tuto1, true},
                                                        {g.tuto2, true},
                                                        {g.tuto3, true},
                                                        {g.tuto4, false},
                                                        {g.tuto5, true},
                                                        {g.tuto6, false},
                                                        {g.tuto7, false},
                                                        {g.tutoFirstHat, true},
                                                        {g.tuto9, false},
                                                        {g.tuto10, true},
                                                        {g.tuto11, false},
                                                        {g.tuto12, false},
                                                        {g.tuto13, false}};
  for (std::size_t i = 0; i < tutorials.size(); ++i) EXPECT_EQ(tutorials[i].first, tutorials[i].second) << i;

  EXPECT_EQ(g.totalApples, 14);
  EXPECT_EQ(g.totalDifferentLifes, 7);
  EXPECT_EQ(g.totalFriends, 23);
  EXPECT_EQ(g.totalYears, 412);
  EXPECT_EQ(g.totalPartners, 4);
  EXPECT_EQ(g.totalPets, 3);
  EXPECT_EQ(g.totalSons, 9);
  EXPECT_EQ(g.totalDiesFromLightning, 1);
  EXPECT_EQ(g.unlockedHats,
            (std::vector<Hats>{Hats::HAT_03_BowlerHat, Hats::HAT_18_GhosturnipGlasses, Hats::HAT_42_Bow}));

  // Missions 1 to 3 done, mission 4 open with two of its objectives met, the rest still locked; the
  // hazards always come from the built-in table.
  ASSERT_EQ(g.missions.size(), 25u);
  for (const auto& mission : g.missions) {
    SCOPED_TRACE("mission " + std::to_string(mission->id));
    ASSERT_TRUE(mission->objectives.has_value());
    ASSERT_EQ(mission->objectives->size(), 3u);
    std::vector<bool> achieved;
    for (const ObjectiveData& objective : *mission->objectives) achieved.push_back(objective.isAchieved);
    if (mission->id <= 3) {
      EXPECT_TRUE(mission->completed);
      EXPECT_FALSE(mission->locked);
      EXPECT_EQ(achieved, (std::vector<bool>{true, true, true}));
    } else if (mission->id == 4) {
      EXPECT_FALSE(mission->completed);
      EXPECT_FALSE(mission->locked);
      EXPECT_EQ(achieved, (std::vector<bool>{true, false, true}));
    } else {
      EXPECT_FALSE(mission->completed);
      EXPECT_TRUE(mission->locked);
      EXPECT_EQ(achieved, (std::vector<bool>{false, false, false}));
    }
  }
  EXPECT_EQ((*g.GetMissionData(2)->objectives)[2].type, ObjectiveType::WinHats);
  EXPECT_TRUE(g.GetMissionData(4)->topota);
  // Written before the years of the last lives and the missions' best results were kept.
  EXPECT_TRUE(g.lifeYears.empty());
  for (const auto& mission : g.missions) EXPECT_EQ(mission->bestGoals, 0) << mission->id;

  // Reading leaves the player's file as it was.
  EXPECT_EQ(Saved(SaveFiles::kDataFile), stored);
  EXPECT_TRUE(KeptAside(SaveFiles::kDataFile).empty());
}

// A record kept after the lifetime page came: the years of its last twenty lives and each played
// mission's best result, beside everything the older record holds.
TEST_F(StoredSaveTest, AGameRecordWithTheLastLivesAndBestResultsReadsThem) {
  Install(SaveFiles::kDataFile, StoredSave(kLifetime));
  ASSERT_TRUE(LoadData().Status);
  ASSERT_NE(gameData, nullptr);
  const GameData& g = *gameData;
  EXPECT_EQ(g.lifeYears, (std::vector<std::int32_t>{41, 12, 67, 88, 5,  73, 59, 90, 34, 61,
                                                    77, 70, 48, 95, 66, 80, 23, 71, 84, 62}));
  EXPECT_EQ(g.totalDifferentLifes, 24);
  EXPECT_EQ(g.totalYears, 1421);
  for (const auto& mission : g.missions)
    EXPECT_EQ(mission->bestGoals, mission->id <= 3 ? 3 : mission->id == 4 ? 2 : 0) << mission->id;
  EXPECT_EQ(g.unlockedHats,
            (std::vector<Hats>{Hats::HAT_03_BowlerHat, Hats::HAT_18_GhosturnipGlasses, Hats::HAT_42_Bow}));
  EXPECT_EQ(Saved(SaveFiles::kDataFile), StoredSave(kLifetime));
}

TEST_F(StoredSaveTest, AStoredGameRecordWrittenAgainReadsBackTheSame) {
  for (const char* name : {kProgress, kLifetime}) {
    SCOPED_TRACE(name);
    Install(SaveFiles::kDataFile, StoredSave(name));
    ASSERT_TRUE(LoadData().Status);
    ASSERT_NE(gameData, nullptr);
    const Json loaded = gameData->ToJson();
    // A record without the newer keys is written without them.
    EXPECT_EQ(loaded.contains("lifeYears"), std::string(name) == kLifetime);

    ASSERT_TRUE(SaveData());
    gameData.reset();
    ASSERT_TRUE(LoadData().Status);
    ASSERT_NE(gameData, nullptr);
    EXPECT_EQ(gameData->ToJson(), loaded);
  }
}

// A damaged copy of any stored save is refused: the codec names the fault, and the game keeps the
// damaged bytes aside before it writes anything, reading nothing out of them.
TEST_F(StoredSaveTest, ADamagedStoredSaveIsRefusedAndKeptAside) {
  const SaveEnvelope envelope = testing::ShippedEnvelope();
  for (const char* name : {kProgress, kLifetime, "life-free-midway.dta", "life-mission-04.dta"}) {
    const bool isData = std::string(name).starts_with("data-");
    const std::string file = isData ? SaveFiles::kDataFile : SaveFiles::kLifeFile;
    for (const testing::Damage damage : testing::kDamages) {
      SCOPED_TRACE(std::string(name) + ", " + testing::DamageName(damage));
      const std::string damaged = testing::Damaged(StoredSave(name), damage);
      ASSERT_NE(damaged, StoredSave(name));

      Install("copy.dta", damaged);
      const SaveFileOutcome decoded = DecodeSaveFile(folder.path() / "copy.dta", envelope);
      EXPECT_FALSE(decoded.ok());
      EXPECT_FALSE(decoded.json.has_value());
      EXPECT_NE(decoded.error.find("does not hold a readable save"), std::string::npos) << decoded.error;

      Install(file, damaged);
      if (isData) {
        gameData.reset();
        LoadData();
        ASSERT_NE(gameData, nullptr);
        EXPECT_EQ(gameData->ToJson(), GameData().ToJson());
      } else {
        lifeData.reset();
        EXPECT_EQ(LoadLife(), std::optional<bool>(false));
        EXPECT_EQ(lifeData, nullptr);
      }
      EXPECT_EQ(KeptAside(file), damaged);
      std::filesystem::remove(folder.path() /
                              (file + ".unreadable-" + std::to_string(testing::kStoredSavesNow)));
    }
  }
}

}  // namespace
}  // namespace sprigel
