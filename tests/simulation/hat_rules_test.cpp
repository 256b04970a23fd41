/*
 * Checks that a hat's effect on life expectancy is applied when it goes on and taken back when it
 * comes off. CheckHatChange gets the old and new hat together and alters the player and the
 * turnips on stage in place, so the tests chain changes on one Stage and read the totals
 * afterwards. Showing or hiding ghosts is reported in the returned HatChange instead.
 */
#include "simulation/hat_rules.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace sprigel {
namespace {

using RT = RelationshipType;

struct Stage {
  Stage() {
    player.characterType = CharacterType::Player;
    player.lifeExpectancy = 70;
    // This order fixes the indices the tests use: 0 parent, 1 son, 2 enemy, 3 friend.
    for (RT relation : {RT::Parent, RT::Son, RT::Enemies, RT::Friends}) {
      ZevovaData turnip;
      turnip.relationshipType = relation;
      turnip.lifeExpectancy = 60;
      turnips.push_back(turnip);
    }
    // The pointers are taken only once the vector is full, because a push_back that reallocates
    // would leave earlier ones dangling.
    for (auto& turnip : turnips) onStage.push_back(&turnip);
  }
  HatChange Change(Hats from, Hats to) { return CheckHatChange(from, to, player, onStage); }
  ZevovaData player;
  std::vector<ZevovaData> turnips;
  std::vector<ZevovaData*> onStage;
};

TEST(HatRulesTest, EachHatActsWhenPutOnAndIsUndoneWhenTakenOff) {
  const struct {
    Hats hat;
    // Expected lifespans with the hat on, from 70 for the player and 60 for the turnips.
    float player, parent, son, enemy, friendly;
  } cases[] = {
      {Hats::HAT_20_Doctor, 70, 65, 65, 60, 60},  {Hats::HAT_32_NewsboyCap, 75, 60, 60, 60, 60},
      {Hats::HAT_44_Tennis, 73, 60, 60, 60, 60},  {Hats::HAT_55_Fedora, 70, 60, 60, 55, 60},
      {Hats::HAT_01_Birdies, 70, 60, 60, 60, 60},
  };
  for (const auto& c : cases) {
    Stage s;
    s.Change(Hats::NO_HAT, c.hat);
    EXPECT_FLOAT_EQ(s.player.lifeExpectancy, c.player) << ToString(c.hat);
    EXPECT_FLOAT_EQ(s.turnips[0].lifeExpectancy, c.parent) << ToString(c.hat);
    EXPECT_FLOAT_EQ(s.turnips[1].lifeExpectancy, c.son) << ToString(c.hat);
    EXPECT_FLOAT_EQ(s.turnips[2].lifeExpectancy, c.enemy) << ToString(c.hat);
    EXPECT_FLOAT_EQ(s.turnips[3].lifeExpectancy, c.friendly) << ToString(c.hat);
    s.Change(c.hat, Hats::NO_HAT);
    EXPECT_FLOAT_EQ(s.player.lifeExpectancy, 70) << ToString(c.hat);
    for (const auto& turnip : s.turnips) EXPECT_FLOAT_EQ(turnip.lifeExpectancy, 60) << ToString(c.hat);
  }
}

TEST(HatRulesTest, SwappingHatsAppliesTheNewOneAndUndoesTheOld) {
  Stage s;
  s.Change(Hats::NO_HAT, Hats::HAT_32_NewsboyCap);
  s.Change(Hats::HAT_32_NewsboyCap, Hats::HAT_44_Tennis);
  // 70 + 5 - 5 + 3 = 73; without undoing the first hat it would be 78.
  EXPECT_FLOAT_EQ(s.player.lifeExpectancy, 73);

  const auto glasses = s.Change(Hats::HAT_44_Tennis, Hats::HAT_18_GhosturnipGlasses);
  EXPECT_TRUE(glasses.showGhosts);
  EXPECT_FALSE(glasses.hideGhosts);
  const auto doctor = s.Change(Hats::HAT_18_GhosturnipGlasses, Hats::HAT_20_Doctor);
  EXPECT_TRUE(doctor.hideGhosts);
  EXPECT_FLOAT_EQ(s.turnips[0].lifeExpectancy, 65);

  const auto same = s.Change(Hats::HAT_20_Doctor, Hats::HAT_20_Doctor);
  EXPECT_FALSE(same.showGhosts || same.hideGhosts);
  EXPECT_FLOAT_EQ(s.turnips[0].lifeExpectancy, 65);
}

}  // namespace
}  // namespace sprigel
