/*
 * Checks how missions and their objectives are read from JSON, written back and merged with saved
 * progress. The tests change a record, then compare its exact saved text or its single fields; a
 * full mission text and a builder for a fresh mission give several of them a common start. Two
 * rules run through them: loading keeps the fields the JSON leaves out, and copying progress
 * leaves the mission's definition as it was.
 */
#include "data/mission_data.hpp"

#include "data/objective_data.hpp"

#include <gtest/gtest.h>

#include <string>

namespace sprigel {
namespace {

// Compared as a string with what the writer gives, so key order and the lack of spaces matter. Its
// progress flags are the opposite of those BuiltIn gives, which makes a copied flag visible.
constexpr const char* kStoredMission =
    R"({"id":1,"locked":false,"completed":true,"objectives":[{"type":0,"achievementValue":40,"isAchieved":true},)"
    R"({"type":5,"achievementValue":1,"isAchieved":true},{"type":1,"achievementValue":3,"isAchieved":true}]})";

MissionData BuiltIn(int id) {
  MissionData mission;
  mission.id = id;
  mission.locked = true;
  mission.objectives = std::vector<ObjectiveData>{
      {ObjectiveType::YearsOfLife, 40}, {ObjectiveType::MakeRomances, 1}, {ObjectiveType::MakeFriends, 3}};
  mission.topota = true;
  return mission;
}

TEST(ObjectiveData, ConstructorsResetAndJsonForm) {
  ObjectiveData objective(ObjectiveType::MakeExactPartners, 2);
  EXPECT_FALSE(objective.isAchieved);
  objective.isAchieved = true;
  const std::string text = objective.ToJsonString();
  EXPECT_EQ(text, R"({"type":34,"achievementValue":2,"isAchieved":true})");
  const ObjectiveData copy(text);
  EXPECT_EQ(copy.type, ObjectiveType::MakeExactPartners);
  EXPECT_EQ(copy.achievementValue, 2);
  EXPECT_TRUE(copy.isAchieved);
  objective.Reset();
  EXPECT_EQ(objective.ToJsonString(), R"({"type":0,"achievementValue":0,"isAchieved":false})");
  // 35 is not accepted as a type, so the field keeps what Reset left, YearsOfLife (0). The value 7
  // beside it is still read.
  objective.LoadFromJson(R"({"type":35,"achievementValue":7})");
  EXPECT_EQ(objective.type, ObjectiveType::YearsOfLife);
  EXPECT_EQ(objective.achievementValue, 7);
}

TEST(MissionData, JsonFormRoundTripsAndNeverCarriesHazards) {
  const MissionData stored(kStoredMission);
  EXPECT_EQ(stored.ToJsonString(), kStoredMission);
  ASSERT_TRUE(stored.objectives.has_value());
  EXPECT_EQ(stored.objectives->at(1).type, ObjectiveType::MakeRomances);

  MissionData mission = BuiltIn(4);
  mission.moths = mission.lightning = true;
  const std::string text = mission.ToJsonString();
  EXPECT_EQ(text.find("topota"), std::string::npos);
  EXPECT_EQ(text.find("moths"), std::string::npos);
  const MissionData loaded(text);
  EXPECT_FALSE(loaded.topota || loaded.moths || loaded.lightning);
  // The reader ignores these keys as well, so the flags cannot come back through a text that names
  // them.
  const MissionData fromHazards(R"({"id":4,"topota":true,"moths":true,"lightning":true})");
  EXPECT_FALSE(fromHazards.topota || fromHazards.moths || fromHazards.lightning);

  // No objective array, no key; an empty one is still written.
  EXPECT_EQ(MissionData().ToJsonString(), R"({"id":0,"locked":false,"completed":false})");
  MissionData empty;
  empty.objectives.emplace();
  EXPECT_EQ(empty.ToJsonString(), R"({"id":0,"locked":false,"completed":false,"objectives":[]})");
}

TEST(MissionData, LoadingKeepsWhatTheJsonLeavesOut) {
  MissionData mission = BuiltIn(3);
  mission.completed = true;
  mission.LoadFromJson(R"({"id":3})");
  EXPECT_TRUE(mission.locked);
  EXPECT_TRUE(mission.completed);
  ASSERT_TRUE(mission.objectives.has_value());
  EXPECT_EQ(mission.objectives->size(), 3U);

  // A list in the JSON replaces the old one as a whole: three objectives become one.
  mission.LoadFromJson(R"({"objectives":[{"type":7,"achievementValue":2}]})");
  ASSERT_EQ(mission.objectives->size(), 1U);
  EXPECT_EQ(mission.objectives->at(0).type, ObjectiveType::MakePets);
  // An object in place of the array does not count as a list, so the single objective stays.
  mission.LoadFromJson(R"({"objectives":{"type":1}})");
  EXPECT_EQ(mission.objectives->size(), 1U);

  mission.Reset();
  EXPECT_EQ(mission.id, 0);
  EXPECT_FALSE(mission.objectives.has_value());
  EXPECT_FALSE(mission.locked || mission.completed || mission.topota);
}

TEST(MissionData, CopyValuesTakesProgressOnly) {
  MissionData target = BuiltIn(1);
  const MissionData stored(kStoredMission);
  MissionData differentId = stored;
  // The number, type and value are changed here to show that copying ignores them; the progress
  // flags keep their stored values.
  differentId.id = 9;
  differentId.objectives->at(0).type = ObjectiveType::DieAlone;
  differentId.objectives->at(0).achievementValue = 99;
  target.CopyValues(differentId);
  EXPECT_EQ(target.id, 1);
  EXPECT_FALSE(target.locked);
  EXPECT_TRUE(target.completed);
  EXPECT_TRUE(target.topota);
  // Objectives are paired by position: the first one takes its flag although its type differs.
  for (const ObjectiveData& objective : *target.objectives) EXPECT_TRUE(objective.isAchieved);
  EXPECT_EQ(target.objectives->at(0).type, ObjectiveType::YearsOfLife);
  EXPECT_EQ(target.objectives->at(0).achievementValue, 40);

  // Two stored objectives for three: no objective state changes; neither does a missing array.
  MissionData fresh = BuiltIn(1);
  const MissionData twoObjectives(
      R"({"id":1,"locked":false,"completed":true,"objectives":[{"isAchieved":true},{"isAchieved":true}]})");
  // The completed flag is taken even though the objectives do not match in number, so the two
  // parts are handled apart.
  fresh.CopyValues(twoObjectives);
  EXPECT_TRUE(fresh.completed);
  for (const ObjectiveData& objective : *fresh.objectives) EXPECT_FALSE(objective.isAchieved);
  fresh.CopyValues(MissionData(R"({"id":1})"));
  for (const ObjectiveData& objective : *fresh.objectives) EXPECT_FALSE(objective.isAchieved);
}

TEST(MissionData, TextKeys) {
  MissionData mission;
  mission.id = 12;
  EXPECT_EQ(mission.TitleKey(), "12");
  EXPECT_EQ(mission.DescriptionKey(), "txtMissionDescription_12");
}

}  // namespace
}  // namespace sprigel
