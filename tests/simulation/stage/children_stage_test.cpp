// A child's birth on stage: beyond the right edge, the parents gathering, the snapshot and the count.

#include "simulation/stage/character_manager.hpp"
#include "simulation/stage/stage_fixture.hpp"
#include "simulation/stage/zevova_manager.hpp"

#include <gtest/gtest.h>

namespace sprigel::testing {
namespace {

TEST(StageChildren, TheChildIsBornBeyondTheRightEdgeThenShownWithBothParentsAndCounted) {
  // Run once with both parents alive and once with the partner dying after the birth has begun,
  // which must neither stop the birth nor leave the player stuck.
  for (const bool partnerDies : {false, true}) {
    StageFixture f;
    GameController& c = f.PrepareEmptyStage(30);
    f.life.AddZevova(0, RelationshipType::Partner, 30, 31, true, 2, Hats::NO_HAT);
    auto& partner = static_cast<ZevovaManager&>(*c.AddZevovaFromData(*f.life.zevovaList.back()));
    // Taken beforehand, so that the checks below measure only what this birth adds.
    const std::size_t records = f.life.zevovaList.size();
    const std::string partnerName = partner.Data().name;
    const int gameSons = f.game.totalSons;
    // Adds the child's record and its character at once, but the child is not yet born and the
    // player has no control until the end.
    c.CreateSon(partner);
    ASSERT_TRUE(c.CreatingSon());
    ASSERT_EQ(f.life.zevovaList.size(), records + 1);
    auto& childData = static_cast<ZevovaData&>(*f.life.zevovaList.back());
    EXPECT_EQ(childData.relationshipType, RelationshipType::Son);
    EXPECT_FALSE(childData.born);
    CharacterManager* child = c.ListZevovas().back();
    ASSERT_EQ(&child->Data(), &childData);
    EXPECT_GT(child->PositionX(), c.Right());
    EXPECT_FALSE(c.Player()->ControlEnabled());
    if (partnerDies) partner.DoDie(false);
    // Steps frame by frame until the snapshot appears, for at most 1800 frames, so a birth that
    // stalls fails the next check instead of hanging.
    for (int i = 0; i < 60 * 30 && f.hud.polaroids.empty(); ++i) f.Frames(1);
    ASSERT_EQ(f.hud.polaroids.size(), 1u);
    EXPECT_TRUE(childData.born);
    const std::string& subtitle = f.hud.polaroids.front().subtitle;
    EXPECT_NE(subtitle.find(f.life.zevovaData->name), std::string::npos);
    EXPECT_NE(subtitle.find(childData.name), std::string::npos);
    // Holds both ways: a living partner must be named and a dead one must not.
    EXPECT_EQ(subtitle.find(partnerName) != std::string::npos, !partnerDies) << subtitle;
    ASSERT_TRUE(f.hud.polaroids.front().onComplete);
    // The test's HUD only keeps the snapshot, so the test closes it by hand; the birth is still to
    // finish after that.
    f.hud.polaroids.front().onComplete();
    f.Seconds(0.6);
    EXPECT_FALSE(c.CreatingSon());
    EXPECT_EQ(f.game.totalSons, gameSons + 1);
    EXPECT_EQ(f.life.totalSons, 1);
    EXPECT_TRUE(c.Player()->ControlEnabled());
    EXPECT_FALSE(c.Player()->waiting);
  }
}

}  // namespace
}  // namespace sprigel::testing
