// Living a life again from its game-over card: the HUD's replay sets the ended life up as it began.

#include "app/global.hpp"
#include "app/root/life_stage.hpp"
#include "data/game_data.hpp"
#include "data/life_data.hpp"
#include "data/mission_data.hpp"
#include "data/zevova_data.hpp"

#include <gtest/gtest.h>

#include <string>

namespace sprigel {
namespace {

// What the stage is built from: the player's looks, the cast, the items, the landscape and the seed.
Json SetUpOf(const LifeData& life) {
  Json json = life.ToJson();
  Json player = json["zevovaData"];
  player.erase("name");
  return Json{{"player", player},
              {"cast", json["zevovaList"]},
              {"items", json["collectableItemsList"]},
              {"landscape", life.scenarioType},
              {"scroll", life.scenarioX},
              {"seed", std::to_string(life.seed)},
              {"mode", ToInt(life.gameMode)},
              {"mission", life.missionData ? life.missionData->id : 0}};
}

class LifeReplay : public ::testing::Test {
 protected:
  void SetUp() override {
    Global::ResetState();
    Global::GameData = std::make_unique<GameData>();
  }
  void TearDown() override { Global::ResetState(); }
};

TEST_F(LifeReplay, TheSameLifeComesBackUnnamedWithItsCastAndLandscapeAfterAWholeLife) {
  const struct {
    GameMode mode;
    int mission;
    std::uint64_t seed;
  } cases[] = {{GameMode::FreeLife, 1, 99}, {GameMode::Mission, 4, 12345}, {GameMode::Mission, 2, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.mission) + "/" + std::to_string(c.seed));
    CreateNewLife(c.mode, c.mission, c.seed);
    ASSERT_NE(Global::LifeData, nullptr);
    const Json before = SetUpOf(*Global::LifeData);

    // A life lived to its end: named, aged, a child born, moments and pictures kept, every hat of the
    // cast won (so a set-up made afresh would hand out others).
    LifeData& lived = *Global::LifeData;
    lived.sprout = true;
    lived.zevovaData->name = "Pip";
    lived.zevovaData->ageYears = 61;
    lived.zevovaData->died = true;
    lived.timeYears = 61;
    lived.scenarioX = 5000;
    for (auto& character : lived.zevovaList) {
      character->ageYears += 40;
      character->died = true;
      if (auto* turnip = dynamic_cast<ZevovaData*>(character.get()); turnip && turnip->hat != Hats::NO_HAT)
        Global::GameData->UnlockHat(turnip->hat);
    }
    auto child = std::make_unique<ZevovaData>();
    child->relationshipType = RelationshipType::Son;
    lived.zevovaList.push_back(std::move(child));
    lived.journal.emplace_back(0.0f, JournalKind::Born, "", 0);
    lived.polaroids.emplace_back();
    lived.totalFriends = 4;

    GameMenuActions({}).replayLife();

    ASSERT_NE(Global::LifeData, nullptr);
    const LifeData& again = *Global::LifeData;
    if (c.mission == 2 && c.mode == GameMode::Mission) {
      // That mission's retry hands out hats not yet won instead of those won since; the rest stands.
      Json expected = before;
      Json got = SetUpOf(again);
      expected.erase("cast");
      got.erase("cast");
      EXPECT_EQ(got, expected);
      EXPECT_EQ(again.zevovaList.size(), before["cast"].size());
    } else {
      EXPECT_EQ(SetUpOf(again), before);
    }
    EXPECT_FALSE(again.sprout);
    EXPECT_TRUE(again.zevovaData->name.empty());
    EXPECT_FALSE(again.zevovaData->died);
    EXPECT_EQ(again.timeYears, 0);
    EXPECT_TRUE(again.journal.empty());
    EXPECT_TRUE(again.polaroids.empty());
    ASSERT_NE(again.backUpLifeData, nullptr);
    EXPECT_EQ(Global::currentObjectives.has_value(), c.mode == GameMode::Mission);
    Global::GameData = std::make_unique<GameData>();
  }
}

TEST_F(LifeReplay, AnOlderLifeWithoutSeedOrSetUpStillStartsAgainInItsMode) {
  Global::LifeData = std::make_unique<LifeData>(R"({"gameMode":0,"zevovaData":{"name":"Old","died":true}})");
  ASSERT_EQ(Global::LifeData->seed, 0u);
  ASSERT_EQ(Global::LifeData->backUpLifeData, nullptr);
  ReplayLife();
  ASSERT_NE(Global::LifeData, nullptr);
  EXPECT_EQ(Global::LifeData->gameMode, GameMode::FreeLife);
  EXPECT_NE(Global::LifeData->seed, 0u);
  EXPECT_FALSE(Global::LifeData->zevovaList.empty());
  EXPECT_TRUE(Global::LifeData->zevovaData->name.empty());
  EXPECT_FALSE(Global::LifeData->zevovaData->died);
}

}  // namespace
}  // namespace sprigel
