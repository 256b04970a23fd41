/*
 * Checks the saved game record: what a new GameData holds, how it prints itself as JSON, and how
 * it takes in stored JSON that may be partial, odd or out of range. Most tests build a record,
 * print it with ToJsonString and read it back through the constructor or LoadFromJson. Stored data
 * is merged into the built-in table of missions rather than replacing it, so a save can move
 * progress but not change the rules of a mission. Keys for newer or optional data are written only
 * once they hold something, which keeps plain records unchanged.
 */
#include "data/game_data.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace sprigel {
namespace {

// A file that cannot be opened gives an empty text and no error, so the caller has to check for
// that.
std::string ReadFixture(const std::string& name) {
  std::ifstream file(std::string(SPRIGEL_TEST_FIXTURES) + "/" + name);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The flags are listed by hand: a new tutorial flag has to be added here, or Reset and the
// constructors go unchecked for it.
bool AllTutorialsOff(const GameData& game) {
  for (bool flag :
       {game.tutoTutoIniVidaLibre, game.tuto1, game.tuto2, game.tuto3, game.tuto4, game.tuto5, game.tuto6,
        game.tuto7, game.tutoFirstHat, game.tuto9, game.tuto10, game.tuto11, game.tuto12, game.tuto13}) {
    if (flag) return false;
  }
  return true;
}

// The mission ids that are unlocked and those that are completed, as texts such as "1,3".
std::pair<std::string, std::string> Progress(const GameData& game) {
  std::string unlocked;
  std::string completed;
  for (const auto& mission : game.missions) {
    const std::string id = std::to_string(mission->id);
    // The comma goes before each id but the first. Ids come in the order of the list, so a merge
    // that reordered the missions would change the text as well.
    if (!mission->locked) unlocked += (unlocked.empty() ? "" : ",") + id;
    if (mission->completed) completed += (completed.empty() ? "" : ",") + id;
  }
  return {unlocked, completed};
}

TEST(GameData, BuiltInMissionsFollowTheTable) {
  const GameData game;
  ASSERT_EQ(game.missions.size(), 25U);
  // values[i] belongs to the i-th of first, second and third, so a row reads as three pairs:
  // mission 10 pairs YearsOfLifeExact with 27, MakeRomances with 1 and MakeExactFriends with 1.
  struct Row {
    int id;
    ObjectiveType first, second, third;
    int values[3];
    bool topota, moths, lightning;
  };
  using T = ObjectiveType;
  const Row rows[] = {
      {1, T::YearsOfLife, T::MakeRomances, T::MakeFriends, {40, 1, 3}, false, false, false},
      {3, T::YearsOfLife, T::MakePets, T::MakeNoFriends, {60, 3, 0}, false, false, false},
      {4, T::YearsOfLife, T::MakeFriends, T::MakePartners, {50, 4, 1}, true, false, false},
      {6, T::YearsOfLife, T::MakeBestFriends, T::MakeSons, {50, 1, 1}, false, true, false},
      {8, T::YearsOfLife, T::MakePartners, T::MakeSons, {50, 2, 2}, false, false, true},
      {10, T::YearsOfLifeExact, T::MakeRomances, T::MakeExactFriends, {27, 1, 1}, false, false, false},
      {12,
       T::MakeRomancesBefore18,
       T::MakePartnerFirstRomance,
       T::MakeExactRomances,
       {1, 1, 1},
       false,
       false,
       true},
      {18, T::MakeRomances, T::MakeExactPartners, T::MakeEnemies, {6, 0, 6}, false, false, false},
      {20,
       T::DeliverSurprisesToParents,
       T::DeliverSurprisesToChildren,
       T::YearsOfLifeParent,
       {3, 2, 80},
       false,
       false,
       false},
      {22, T::YearsOfLife, T::SpotGhosts, T::MakeSons, {80, 5, 1}, false, true, false},
      {24, T::YearsOfLifeParent, T::YearsOfLifeSibling, T::YearsOfLife, {99, 99, 99}, false, false, false},
      {25, T::DieByTopota, T::MakeSons, T::YearsOfLife, {1, 7, 85}, true, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id);
    const auto mission = game.GetMissionData(row.id);
    ASSERT_NE(mission, nullptr);
    // These are fatal checks because the loop below reads the three objectives by index.
    ASSERT_TRUE(mission->objectives.has_value());
    ASSERT_EQ(mission->objectives->size(), 3U);
    const T types[] = {row.first, row.second, row.third};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(mission->objectives->at(i).type, types[i]);
      EXPECT_EQ(mission->objectives->at(i).achievementValue, row.values[i]);
      EXPECT_FALSE(mission->objectives->at(i).isAchieved);
    }
    EXPECT_EQ(mission->topota, row.topota);
    EXPECT_EQ(mission->moths, row.moths);
    EXPECT_EQ(mission->lightning, row.lightning);
  }
  // The rows cover only some of the missions, so the hazards are also counted over the whole list.
  // The rows name two missions for each hazard and each total is 3, so a hazard added to or lost
  // from a mission outside the rows shows up here.
  int topota = 0, moths = 0, lightning = 0;
  for (std::size_t i = 0; i < game.missions.size(); ++i) {
    // The ids run from 1 without gaps, in list order, so mission 5 is at index 4; the last test of
    // this file relies on that.
    EXPECT_EQ(game.missions[i]->id, static_cast<int>(i) + 1);
    topota += game.missions[i]->topota;
    moths += game.missions[i]->moths;
    lightning += game.missions[i]->lightning;
  }
  EXPECT_EQ(topota, 3);
  EXPECT_EQ(moths, 3);
  EXPECT_EQ(lightning, 3);
  EXPECT_EQ(Progress(game), (std::pair<std::string, std::string>{"1", ""}));
  // 26 and 0 lie just outside the ids 1 to 25, and both give null rather than a neighbouring
  // mission.
  EXPECT_EQ(game.GetMissionData(26), nullptr);
  EXPECT_EQ(game.GetMissionData(0), nullptr);
}

TEST(GameData, NewRecordPrintsItsKeysInOrder) {
  const GameData game;
  const std::string text = game.ToJsonString();
  // The order of the keys and the numbers of the objective types are part of the save format.
  // Mission 1 has YearsOfLife 40, MakeRomances 1 and MakeFriends 3, printed as types 0, 5 and 1;
  // renumbering ObjectiveType would therefore alter what is written.
  const std::string head =
      R"({"masterVolume":100,"sfxVolume":100,"musicVolume":100,"lang":"","tutoTutoIniVidaLibre":false,)"
      R"("tuto1":false,"tuto2":false,"tuto3":false,"tuto4":false,"tuto5":false,"tuto6":false,"tuto7":false,)"
      R"("tutoFirstHat":false,"tuto9":false,"tuto10":false,"tuto11":false,"tuto12":false,"tuto13":false,)"
      R"("totalApples":0,"totalDifferentLifes":0,"totalFriends":0,"totalYears":0,"totalPartners":0,)"
      R"("totalPets":0,"totalSons":0,"totalDiesFromLightning":0,"missions":[{"id":1,"locked":false,)"
      R"("completed":false,"objectives":[{"type":0,"achievementValue":40,"isAchieved":false},)"
      R"({"type":5,"achievementValue":1,"isAchieved":false},{"type":1,"achievementValue":3,"isAchieved":false}]},)"
      R"({"id":2,"locked":true,)";
  EXPECT_EQ(text.substr(0, head.size()), head);
  // The list of hats is left out while it is empty.
  EXPECT_EQ(text.find("unlockedHats"), std::string::npos);
  // Hazards are not saved, since they come from the built-in table on each load.
  EXPECT_EQ(text.find("topota"), std::string::npos);
  EXPECT_EQ(GameData(text).ToJsonString(), text);
}

TEST(GameData, ReadingAndControlSettingsAreExtraKeysOnlyOnceChanged) {
  GameData game;
  const std::string plain = game.ToJsonString();
  for (const char* key : {"textSize", "reducedMotion", "colorBlind", "holdToRun", "keyBindings"}) {
    EXPECT_EQ(plain.find(key), std::string::npos) << key;
  }
  // Every value here differs from its default; a default would survive the round trip even if its
  // key were never written.
  game.textSize = 2;
  game.reducedMotion = true;
  game.colorBlind = true;
  game.holdToRun = true;
  game.keyBindings["Walk"] = "K";
  const GameData back(game.ToJsonString());
  EXPECT_EQ(back.textSize, 2);
  EXPECT_TRUE(back.reducedMotion);
  EXPECT_TRUE(back.colorBlind);
  EXPECT_TRUE(back.holdToRun);
  EXPECT_EQ(back.keyBindings, (std::map<std::string, std::string>{{"Walk", "K"}}));
  // A size step out of range, or a key that is no name, reads as the default.
  const GameData odd(R"({"textSize":7,"keyBindings":{"Walk":3,"Pause":"P"}})");
  // Size 7 falls back to 1 and is not cut down to the nearest valid step.
  EXPECT_EQ(odd.textSize, 1);
  // One bad binding is dropped alone: the number under "Walk" goes, while "Pause" stays.
  EXPECT_EQ(odd.keyBindings, (std::map<std::string, std::string>{{"Pause", "P"}}));
}

// The years of the last lives: a list capped at its newest entries, kept as a key of its own that a
// record without lives never writes, and read back capped and without negative years.
TEST(GameData, TheYearsOfTheLastLivesAreCappedAndSurviveSaveAndLoad) {
  GameData game;
  EXPECT_EQ(game.ToJsonString().find("lifeYears"), std::string::npos);
  const auto kept = static_cast<std::int32_t>(GameData::kLifeYearsKept);
  // Books five more lives than fit, so the years 1 to 5 fall out at the front and 6 becomes the
  // oldest one kept.
  for (std::int32_t years = 1; years <= kept + 5; ++years) game.BookLifeYears(years);
  ASSERT_EQ(game.lifeYears.size(), GameData::kLifeYearsKept);
  EXPECT_EQ(game.lifeYears.front(), 6);
  EXPECT_EQ(game.lifeYears.back(), kept + 5);
  game.GetMissionData(4)->bestGoals = 2;
  const GameData back(game.ToJsonString());
  EXPECT_EQ(back.lifeYears, game.lifeYears);
  EXPECT_EQ(back.GetMissionData(4)->bestGoals, 2);
  EXPECT_EQ(back.GetMissionData(5)->bestGoals, 0);
  // Mission 5 has no best result, so its entry must end without the key, even though mission 4 in
  // the same record has one.
  EXPECT_EQ(game.ToJsonString().find(R"("id":5,"locked":true,"completed":false,"bestGoals")"),
            std::string::npos);

  // A stored list that is too long, with a negative number and a text at its head: 0 to 29 and
  // then 99 are the 31 usable entries.
  std::string longer = R"({"lifeYears":[-3,"x",)";
  for (int i = 0; i < 30; ++i) longer += std::to_string(i) + ",";
  longer += R"(99],"missions":[{"id":2,"bestGoals":-4}]})";
  const GameData odd(longer);
  ASSERT_EQ(odd.lifeYears.size(), GameData::kLifeYearsKept);
  // The newest entries are kept: 11 to 29 are nineteen, and 99 makes twenty, which fills the cap.
  EXPECT_EQ(odd.lifeYears.front(), 11);
  EXPECT_EQ(odd.lifeYears.back(), 99);
  // A negative best result reads as 0.
  EXPECT_EQ(odd.GetMissionData(2)->bestGoals, 0);
}

TEST(GameData, LoadsASaveHoldingOnlyTheLanguage) {
  const GameData game(R"({"lang":"es"})");
  EXPECT_EQ(game.lang, "es");
  // Three volumes at their default of 100 each.
  EXPECT_EQ(game.masterVolume + game.musicVolume + game.sfxVolume, 300);
  EXPECT_EQ(game.totalApples + game.totalDifferentLifes + game.totalFriends + game.totalYears +
                game.totalPartners + game.totalPets + game.totalSons + game.totalDiesFromLightning,
            0);
  EXPECT_TRUE(game.unlockedHats.empty());
  EXPECT_TRUE(AllTutorialsOff(game));
  EXPECT_EQ(game.missions.size(), 25U);
  EXPECT_EQ(Progress(game), (std::pair<std::string, std::string>{"1", ""}));
}

TEST(GameData, StoredMissionsMergeById) {
  // Four ways to store the same progress: mission 1 left out, both in order, both reversed, and
  // mixed with an unknown id, a plain text and an entry without an id. All must give the same
  // result.
  for (const char* missions :
       {R"([{"id":3,"locked":false,"completed":true}])",
        R"([{"id":1,"locked":false,"completed":false},{"id":3,"locked":false,"completed":true}])",
        R"([{"id":3,"locked":false,"completed":true},{"id":1,"locked":false,"completed":false}])",
        R"([{"id":99,"locked":false,"completed":true},{"id":3,"locked":false,"completed":true},)"
        R"("junk",{"locked":false,"completed":true}])"}) {
    SCOPED_TRACE(missions);
    const GameData game(std::string(R"({"missions":)") + missions + "}");
    EXPECT_EQ(Progress(game), (std::pair<std::string, std::string>{"1,3", "3"}));
    // The unknown id 99 is ignored and adds no mission to the list.
    EXPECT_EQ(game.missions.size(), 25U);
  }
  // A stored mission cannot switch a hazard on, nor replace the built-in objectives.
  const GameData game(
      R"({"missions":[{"id":1,"topota":true,"objectives":[{"type":9,"achievementValue":5,"isAchieved":true}]}]})");
  const auto first = game.GetMissionData(1);
  EXPECT_FALSE(first->topota);
  // The save lists a single objective of another type with its own value, yet the three built-in
  // ones remain. As one does not match three, its achieved state is not taken over either.
  EXPECT_EQ(first->objectives->size(), 3U);
  EXPECT_EQ(first->objectives->at(0).type, ObjectiveType::YearsOfLife);
  for (const ObjectiveData& objective : *first->objectives) EXPECT_FALSE(objective.isAchieved);
}

TEST(GameData, LoadsAStoredRecordWithProgress) {
  const std::string text = ReadFixture("game_data_progress.json");
  // Stops here if the fixture is missing, before the field checks fail one by one.
  ASSERT_FALSE(text.empty());
  const GameData game(text);
  EXPECT_EQ(game.masterVolume, 80);
  EXPECT_EQ(game.sfxVolume, 60);
  EXPECT_EQ(game.musicVolume, 40);
  EXPECT_EQ(game.lang, "fr");
  EXPECT_TRUE(game.tutoTutoIniVidaLibre && game.tuto1 && game.tutoFirstHat && game.tuto10);
  EXPECT_FALSE(game.tuto4 || game.tuto9 || game.tuto13);
  EXPECT_EQ(game.totalYears, 388);
  EXPECT_EQ(game.totalDiesFromLightning, 1);
  EXPECT_EQ(game.unlockedHats, (std::vector<Hats>{Hats::HAT_03_BowlerHat, Hats::HAT_18_GhosturnipGlasses,
                                                  Hats::HAT_56_Propelle}));
  EXPECT_EQ(Progress(game), (std::pair<std::string, std::string>{"1,2", "1"}));
  // The pointer returned by GetMissionData is temporary, but the record holds the mission too, so
  // the list stays alive through the loop.
  for (const ObjectiveData& objective : *game.GetMissionData(1)->objectives)
    EXPECT_TRUE(objective.isAchieved);
  const auto& second = *game.GetMissionData(2)->objectives;
  EXPECT_FALSE(second[0].isAchieved);
  EXPECT_TRUE(second[1].isAchieved);
  // The stored objective's type is not taken over.
  EXPECT_EQ(second[2].type, ObjectiveType::WinHats);
  // One stored objective for three keeps the built-in states.
  for (const ObjectiveData& objective : *game.GetMissionData(3)->objectives)
    EXPECT_FALSE(objective.isAchieved);

  // A record from before the list of the last lives and the missions' best results has neither.
  EXPECT_TRUE(game.lifeYears.empty());
  for (const auto& mission : game.missions) EXPECT_EQ(mission->bestGoals, 0);

  // Printed and read back, the record is the same.
  const std::string printed = game.ToJsonString();
  // Loading an older record must not add the newer keys when it is printed again.
  EXPECT_EQ(printed.find("lifeYears"), std::string::npos);
  EXPECT_EQ(printed.find("bestGoals"), std::string::npos);
  EXPECT_EQ(GameData(printed).ToJsonString(), printed);
  // Loading into a record that already exists must give the same result as constructing one from
  // the text.
  GameData existing;
  existing.LoadFromJson(printed);
  EXPECT_EQ(existing.ToJsonString(), printed);
}

TEST(GameData, HatsResetAndLoadingIntoAnExistingRecord) {
  GameData game;
  game.UnlockHat(Hats::HAT_40_Mushroom);
  game.UnlockHat(Hats::HAT_40_Mushroom);
  game.UnlockHat(Hats::HAT_02_CupidsArrow);
  // Unlocking a hat twice keeps one entry, and the list stays in the order of unlocking, not of
  // the numbers.
  EXPECT_EQ(game.unlockedHats, (std::vector<Hats>{Hats::HAT_40_Mushroom, Hats::HAT_02_CupidsArrow}));
  EXPECT_NE(game.ToJsonString().find(R"("unlockedHats":[40,2],"missions")"), std::string::npos);

  // Stored hats are added in order, each once; unknown numbers are skipped.
  game.LoadFromJson(R"({"unlockedHats":[2,7,999,"5",7,-1]})");
  // Loading adds to the hats already held instead of replacing them: 2 is there already, 7 is
  // added once, and 999, the text "5" and -1 are skipped.
  EXPECT_EQ(game.unlockedHats,
            (std::vector<Hats>{Hats::HAT_40_Mushroom, Hats::HAT_02_CupidsArrow, Hats::HAT_07_RoyalGuard}));

  game.lang = "jp";
  game.totalSons = 5;
  game.masterVolume = 3;
  // Everything Reset might touch is first moved off its default, so that the checks below can tell
  // what was cleared from what was kept.
  game.tuto7 = game.tutoFirstHat = game.tuto13 = true;
  game.GetMissionData(2)->locked = false;
  game.Reset();
  EXPECT_TRUE(game.unlockedHats.empty());
  EXPECT_TRUE(AllTutorialsOff(game));
  // Reset puts back the volume and clears hats and tutorials, but the language, the totals and the
  // unlocked missions survive it.
  EXPECT_EQ(game.masterVolume, 100);
  EXPECT_EQ(game.lang, "jp");
  EXPECT_EQ(game.totalSons, 5);
  EXPECT_FALSE(game.GetMissionData(2)->locked);

  // A missing key leaves the field; JSON constructors start with every flag off.
  game.LoadFromJson(R"({"totalPets":2})");
  // The key is absent from the text, so the 5 set earlier must still stand.
  EXPECT_EQ(game.totalSons, 5);
  EXPECT_EQ(game.totalPets, 2);
  // Goes through the constructor that takes parsed JSON; an empty object must give the same
  // defaults as a new record.
  const GameData fromEmpty(Json::object());
  EXPECT_TRUE(AllTutorialsOff(fromEmpty));
  EXPECT_EQ(fromEmpty.masterVolume, 100);
}

TEST(GameData, MissionsAreSharedWithWhoeverHoldsThem) {
  GameData game;
  // Held across the load below, as a life in progress might hold its mission.
  const std::shared_ptr<MissionData> lived = game.GetMissionData(5);
  lived->completed = true;
  EXPECT_TRUE(game.missions[4]->completed);
  game.LoadFromJson(R"({"missions":[{"id":5,"locked":false,"completed":false}]})");
  // The load must write into the existing mission object. If it put a new one in the list, this
  // holder would still see `completed` as true and would be cut off from the record.
  EXPECT_FALSE(lived->completed);
}

}  // namespace
}  // namespace sprigel
