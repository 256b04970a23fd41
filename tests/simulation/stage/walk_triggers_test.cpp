// The stage's walk: approaches that land exactly on their distance, the graves and items the player
// walks up to, and the ghosts the glasses count once.

#include "simulation/death_rules.hpp"
#include "simulation/movement_rules.hpp"
#include "simulation/stage/character_manager.hpp"
#include "simulation/stage/collectable_item_manager.hpp"
#include "simulation/stage/grave_controller.hpp"
#include "simulation/stage/stage_fixture.hpp"
#include "simulation/stage/zevova_manager.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace sprigel::testing {
namespace {

TEST(StageWalk, ApproachesLandExactlyOnTheirDistance) {
  struct Case {
    float start;  // the NPC's local x (the player stands at 9.6)
    bool npcWalks;
  };
  // From the player at 9.6 the gaps at the start are 2.9, 1.4, 6.6 and 1.1. The first three have
  // to close to 1.2, while the last is already too small and has to open up again.
  for (const Case& k : {Case{12.5f, false}, Case{11.0f, false}, Case{3.0f, true}, Case{8.5f, true}}) {
    StageFixture f;
    GameController& c = f.PrepareEmptyStage(20);
    f.life.AddZevova(0, RelationshipType::Strangers, 20, 30, true, k.start, Hats::NO_HAT);
    CharacterManager& npc = *c.AddZevovaFromData(*f.life.zevovaList.back());
    ZevovaManager& player = *c.Player();
    constexpr float kDistance = 1.2f;
    bool landed = false;
    CharacterManager& walker = k.npcWalks ? npc : player;
    CharacterManager& target = k.npcWalks ? static_cast<CharacterManager&>(player) : npc;
    float gap = 0;
    // A walker already moving that starts past its mark is put back exactly on it.
    walker.SetSpeed(1);
    walker.MoveToZevovaRelativePosition(target, k.npcWalks ? -kDistance : kDistance, [&] {
      landed = true;
      // The gap is measured inside the callback, at the moment of landing, before later movement
      // can change it.
      gap = npc.PositionX() - player.PositionX();
    });
    for (int i = 0; i < 600 && !landed; ++i) f.Frames(1);
    ASSERT_TRUE(landed) << k.start;
    EXPECT_NEAR(std::abs(gap), kDistance, 1e-4f) << k.start;
    EXPECT_FALSE(walker.MovingForInteraction());
  }
}

TEST(StageWalk, TheWalkStopsAtAnItemAndAtAFamilyGraveButPassesAStrangersGrave) {
  StageFixture f;
  GameController& c = f.PrepareEmptyStage(20);
  f.life.AddZevova(0, RelationshipType::Strangers, 20, 30, true, 11, Hats::NO_HAT);
  f.life.AddZevova(0, RelationshipType::Parent, 40, 50, true, 14, Hats::NO_HAT);
  // The two records just added are the last in the list. Both are marked as died before they go on
  // stage, so they become graves in this order: the stranger's first, then the parent's.
  for (std::size_t i = f.life.zevovaList.size() - 2; i < f.life.zevovaList.size(); ++i) {
    f.life.zevovaList[i]->died = true;
    c.AddZevovaFromData(*f.life.zevovaList[i]);
  }
  ASSERT_EQ(c.ListGraves().size(), 2u);
  CharacterData& stranger = c.ListGraves()[0]->Data();
  CharacterData& parent = c.ListGraves()[1]->Data();
  f.controls.mode = ScriptedControls::Mode::Hold;
  for (int i = 0; i < 60 * 20 && !c.VisitingGrave(); ++i) f.Frames(1);
  ASSERT_TRUE(c.VisitingGrave());
  // The stranger's grave comes first on the way and is marked as visited in passing. The parent's
  // is marked only after the answer and its gesture, so here it must still be open.
  EXPECT_TRUE(stranger.graveVisited);
  EXPECT_FALSE(parent.graveVisited);
  EXPECT_FALSE(c.Player()->ControlEnabled());
  EXPECT_EQ(c.Player()->Speed(), 0);
  const float bars = f.life.zevovaData->belonging;
  c.ChooseGraveCounterReaction(CounterReaction::Cry);
  f.Seconds(CharacterTimings::kNeutralReaction + 0.1);
  EXPECT_TRUE(parent.graveVisited);
  EXPECT_LT(f.life.zevovaData->belonging, bars);
  EXPECT_TRUE(c.Player()->ControlEnabled());

  // An item a little ahead stops the walk until its message closes.
  CollectableItemData item;
  item.active = true;
  item.posX = c.Player()->transform().localPosition().x + 3;
  f.life.collectableItemList.push_back(item);
  CollectableItemManager& onStage = *c.AddCollectableItem(f.life.collectableItemList.back());
  for (int i = 0; i < 60 * 10 && c.ItemShown() == nullptr; ++i) f.Frames(1);
  ASSERT_EQ(c.ItemShown(), &onStage);
  EXPECT_EQ(f.hud.itemMessages.size(), 1u);
  EXPECT_FALSE(c.Player()->ControlEnabled());
  // With no recipient the message simply closes: the item is used up and the player gets control
  // back.
  c.ApplyCollectableItem(onStage, nullptr);
  EXPECT_TRUE(onStage.Data().consumed);
  EXPECT_TRUE(c.Player()->ControlEnabled());
  // The walk key is still held, so the player goes on for two seconds, and the used item must not
  // stop it again.
  f.Frames(120);
  EXPECT_EQ(f.hud.itemMessages.size(), 1u);
}

TEST(StageWalk, TheGlassesCountEachGhostOnceWhenItIsOnScreen) {
  StageFixture f;
  // The glasses are on before the stage is prepared, so the ghost is shown as soon as its grave is
  // added and no hat change is needed.
  f.life.zevovaData->hat = Hats::HAT_18_GhosturnipGlasses;
  GameController& c = f.PrepareEmptyStage(20);
  f.life.AddZevova(0, RelationshipType::Friends, 20, 30, true, 30, Hats::NO_HAT);  // off screen
  f.life.zevovaList.back()->died = true;
  c.AddZevovaFromData(*f.life.zevovaList.back());
  GraveController& grave = *c.ListGraves().front();
  ASSERT_NE(grave.Ghost(), nullptr);
  EXPECT_TRUE(grave.Ghost()->Shown());
  const int before = f.life.totalSpotedGoshts;
  f.Frames(5);
  // Being shown is not enough to be counted: the ghost is shown already, but its grave is still
  // off screen.
  EXPECT_EQ(f.life.totalSpotedGoshts, before);
  // Scrolls the world until the grave is on screen. The smaller scroll further down keeps it
  // moving, to show that ghostCounted stops a second count.
  c.MoveScrolls(15);
  f.Frames(5);
  EXPECT_EQ(f.life.totalSpotedGoshts, before + 1);
  c.MoveScrolls(0.5f);
  f.Frames(5);
  EXPECT_EQ(f.life.totalSpotedGoshts, before + 1);
  EXPECT_TRUE(grave.Data().ghostCounted);
}

TEST(StageWalk, AnEnemyNearThePlayerOffendsItOnceAndItsBarsFall) {
  StageFixture f;
  GameController& c = f.PrepareEmptyStage(20);
  // The enemy starts 0.8 from the player at 9.6, near enough to offend without a walk by the
  // player.
  f.life.AddZevova(0, RelationshipType::Enemies, 20, 30, true, 10.4f, Hats::NO_HAT);
  auto& enemy = static_cast<ZevovaManager&>(*c.AddZevovaFromData(*f.life.zevovaList.back()));
  const float belonging = f.life.zevovaData->belonging;
  bool offended = false;
  for (int i = 0; i < 60 * 10 && !offended; ++i) {
    f.Frames(1);
    offended = enemy.Anim() == CharacterAnim::Offend;
  }
  ASSERT_TRUE(offended);
  // The bars are read after the clip has ended. A belonging of 50 would have to be about 35 by
  // then, a loss of three tenths.
  f.Seconds(CharacterClipLengths::kOffend + 0.1);
  EXPECT_NEAR(f.life.zevovaData->belonging, belonging * 0.7f, 0.5f);
  ASSERT_EQ(f.hud.reactions.size(), 1u);
  EXPECT_EQ(f.hud.reactions.front(), Reactions::Anger);
  // No time passes while the player stands, so no second offence comes.
  f.Seconds(5);
  EXPECT_EQ(f.hud.reactions.size(), 1u);
}

TEST(StageWalk, TapsRunHoldingWalksAndLettingGoStops) {
  struct Case {
    ScriptedControls::Mode mode;
    bool running;
  };
  for (const Case& k : {Case{ScriptedControls::Mode::Tap, true}, Case{ScriptedControls::Mode::Hold, false}}) {
    StageFixture f;
    GameController& c = f.PrepareEmptyStage(20);
    // The caps depend on age, so they are taken from the life as it stands after the start and not
    // written as fixed numbers.
    const SpeedCaps caps = SpeedCapsForAge(f.life.zevovaData->ageYears);
    f.controls.mode = k.mode;
    // Tap mode reports a fresh tap in each frame and Hold a key kept down. Six seconds are enough
    // to reach the cap in either case, and six more to come to a full stop.
    f.Seconds(6);
    EXPECT_NEAR(c.Player()->Speed(), k.running ? caps.maxSpeed : caps.maxSpeedWalk, 0.05f);
    f.controls.mode = ScriptedControls::Mode::Idle;
    f.Seconds(6);
    EXPECT_EQ(c.Player()->Speed(), 0);
  }
}

}  // namespace
}  // namespace sprigel::testing
