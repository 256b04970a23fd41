/*
 * Checks how the stage controller fills the stage from a life's records and keeps it running:
 * arrivals, scrolling blocks, the clock, a birth, a death and the choice of a character. The tests
 * write into the life data of a StageFixture first and then call Prepare, because the stage is
 * built from what the records hold at that moment. After that, time moves in one of two ways:
 * MoveScrolls pushes the world directly, while Frames and Seconds run the whole stage. Characters
 * and graves refer to the life's own records, so several checks compare addresses to follow one
 * record from character to grave.
 */
#include "data/constants.hpp"
#include "data/pet_data.hpp"
#include "simulation/death_rules.hpp"
#include "simulation/stage/character_manager.hpp"
#include "simulation/stage/collectable_item_manager.hpp"
#include "simulation/stage/grave_controller.hpp"
#include "simulation/stage/stage_fixture.hpp"
#include "simulation/stage/zevova_manager.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace sprigel::testing {
namespace {

// The life starts with its active records only; the rest wait for their time.
TEST(StagePopulation, ResumedLifePutsActiveRecordsBackAndDeadOnesAsGravesWithoutOffset) {
  StageFixture f;
  f.life.zevovaData->born = true;
  f.life.zevovaData->ageYears = 20;
  f.life.timeYears = 20;
  // Records 0 to 2 are used by index below: two living characters and the dead one between them.
  ASSERT_GE(f.life.zevovaList.size(), 3u);
  // The first three records were on stage when the life was saved; the second had died there.
  for (std::size_t i = 0; i < f.life.zevovaList.size(); ++i) f.life.zevovaList[i]->active = i < 3;
  // The life stands at 20 years, so an activation time of at least 21 keeps the waiting records
  // from joining and upsetting the counts below.
  for (auto& record : f.life.zevovaList) record->timeActivation = std::max(record->timeActivation, 21.0f);
  CharacterData& dead = *f.life.zevovaList[1];
  dead.died = true;
  dead.posX = 14;
  for (auto& item : f.life.collectableItemList) item.active = false;
  ASSERT_FALSE(f.life.collectableItemList.empty());
  f.life.collectableItemList[0].active = true;
  // The item is active and consumed at once, so that only the consumed mark can keep it off the
  // stage.
  f.life.collectableItemList[0].consumed = true;

  GameController& c = f.Prepare();
  ASSERT_NE(c.Player(), nullptr);
  // Three active records less the dead one leave two characters.
  EXPECT_EQ(c.ListZevovas().size(), 2u);
  ASSERT_EQ(c.ListGraves().size(), 1u);
  const GraveController& grave = *c.ListGraves().front();
  // The addresses are compared because the grave has to refer to the life's record itself. An
  // equal copy would not pass.
  EXPECT_EQ(&grave.Data(), &dead);
  // Where the record stood, without the offset of a death seen on stage, and already risen.
  EXPECT_FLOAT_EQ(grave.transform().localPosition().x, 14);
  EXPECT_FLOAT_EQ(grave.StoneY(), 0);
  for (CharacterManager* character : c.ListZevovas()) EXPECT_NE(&character->Data(), &dead);
  // A used item is not put back.
  EXPECT_TRUE(c.ListCollectableItems().empty());
  // Everyone stands on the floor of the blocks.
  const float floorY = c.Player()->transform().position().y;
  EXPECT_GT(floorY, c.Bottom());
  for (CharacterManager* character : c.ListZevovas())
    EXPECT_FLOAT_EQ(character->transform().position().y, floorY);
}

TEST(StagePopulation, RecordsArriveWhenTheirTimeComes) {
  StageFixture f;
  f.life.zevovaData->born = true;
  GameController& c = f.Prepare();
  const std::size_t before = c.ListZevovas().size();
  // Counted before the world moves, while the records due within three years are still inactive.
  const auto due = std::count_if(f.life.zevovaList.begin(), f.life.zevovaList.end(),
                                 [](const auto& r) { return !r->active && r->timeActivation <= 3; });
  // With nothing due, the last check would hold without any arrival having happened.
  ASSERT_GT(due, 0);
  while (f.life.timeYears < 3) c.MoveScrolls(1);
  // Graves count too, since someone who arrived may have died by the time three years are over.
  // The total may be higher than asked, but not lower.
  EXPECT_GE(c.ListZevovas().size() + c.ListGraves().size(), before + static_cast<std::size_t>(due));
}

TEST(StageClock, FourBlocksStayAWidthApartAfterAnyNumberOfSteps) {
  StageFixture f;
  f.life.zevovaData->born = true;
  GameController& c = f.Prepare();
  for (int step = 0; step < 2000; ++step) {
    // The step runs through seven sizes from 0.37 to 3.37, so the blocks are moved on from many
    // different offsets.
    c.MoveScrolls(0.37f + static_cast<float>(step % 7) * 0.5f);
    // Looking at every 97th step gives 21 checks in 2000 steps. As 97 is no multiple of 7, the
    // checks also fall on different step sizes: 0.37 at step 0, 3.37 at step 97, 2.87 at step 194.
    if (step % 97 != 0) continue;
    const auto blocks = c.Scenarios();
    ASSERT_EQ(blocks.size(), 4u);
    for (std::size_t i = 1; i < blocks.size(); ++i) {
      EXPECT_NEAR(blocks[i]->transform().localPosition().x - blocks[i - 1]->transform().localPosition().x,
                  Constants::scenarioWidth, 1e-3f);
    }
    // The front block has not left the stage by more than two widths (and another step fixes it).
    EXPECT_GE(blocks.front()->transform().localPosition().x, -2 * Constants::scenarioWidth - 4);
  }
  // MoveScrolls was called outside the frame loop. The life's scenarioX is compared after one full
  // frame has run.
  f.Frames(1);
  EXPECT_FLOAT_EQ(f.life.scenarioX, c.Scenarios().front()->transform().localPosition().x);
}

TEST(StageClock, NoTimePassesLeftOfTheCentreAndTheStepSplitsThere) {
  StageFixture f;
  f.life.zevovaData->born = true;
  f.life.zevovaData->ageYears = 20;
  f.life.zevovaData->posX = 5;  // 4.6 left of the centre
  GameController& c = f.Prepare();
  f.Seconds(GameController::kStartDelay);
  // The player is already born, so InitGame leads to control without a birth, once the start delay
  // has passed again.
  c.InitGame(nullptr);
  f.Seconds(GameController::kStartDelay + 0.1);
  ASSERT_TRUE(c.Player()->ControlEnabled());
  f.controls.mode = ScriptedControls::Mode::Hold;
  // The margin of 0.05 ends the loop before the frame that could cross the centre. That frame may
  // already add time and distance, which would break the two zero checks.
  while (c.Player()->PositionX() < c.Center() - 0.05f) {
    EXPECT_EQ(f.life.timeYears, 0);
    EXPECT_EQ(f.life.distance, 0);
    f.Frames(1);
  }
  f.Frames(60);
  // The player stops exactly at the centre. The rest of the walk moves the world, which is what
  // makes time and distance grow.
  EXPECT_FLOAT_EQ(c.Player()->PositionX(), c.Center());
  EXPECT_GT(f.life.timeYears, 0);
  EXPECT_GT(f.life.distance, 0);
}

TEST(StageLifeCycle, ANewLifeIsBornWhileTheFamilyWaitsThenThePlayerWalks) {
  StageFixture f;
  GameController& c = f.Prepare();
  bool started = false;
  // The callback must have run by the time the player gets control. It is checked after the birth
  // clip.
  c.InitGame([&] { started = true; });
  ZevovaManager& player = *c.Player();
  EXPECT_FALSE(player.ControlEnabled());
  f.Seconds(GameController::kStartDelay + 0.1);
  std::vector<ZevovaManager*> family;
  for (CharacterManager* character : c.ListZevovas()) {
    // The list mixes turnips and pets. The cast gives null for anything that is not a
    // ZevovaManager, so only turnips are asked for their relationship.
    auto* turnip = dynamic_cast<ZevovaManager*>(character);
    if (turnip != nullptr && Constants::IsFamily(turnip->Zevova().relationshipType)) family.push_back(turnip);
  }
  ASSERT_FALSE(family.empty());
  for (ZevovaManager* turnip : family) EXPECT_TRUE(turnip->waiting);
  f.Seconds(CharacterTimings::kBirthSparkles + 0.1);
  EXPECT_EQ(player.Anim(), CharacterAnim::Birth);
  // The record is marked as born at the end of the birth clip and not at its start, so a life is
  // still unborn while the animation plays.
  EXPECT_FALSE(f.life.zevovaData->born);
  f.Seconds(CharacterClipLengths::kBirth);
  EXPECT_TRUE(f.life.zevovaData->born);
  EXPECT_TRUE(started);
  EXPECT_TRUE(player.ControlEnabled());
  EXPECT_EQ(player.SpriteOrder(), SpriteOrderCounter::kPlayerOrder);
  for (ZevovaManager* turnip : family) EXPECT_FALSE(turnip->waiting);
  EXPECT_EQ(f.hud.banners, std::vector<Stages>{Stages::EarlyChildhood});
}

TEST(StageDeath, ADeadNpcSinksIntoAGraveOneUnitRightWithTheNextOrder) {
  StageFixture f;
  f.life.zevovaData->born = true;
  GameController& c = f.Prepare();
  ASSERT_GE(c.ListZevovas().size(), 2u);
  CharacterManager& first = *c.ListZevovas()[0];
  CharacterData& record = first.Data();
  // Position, kind and record are read before the death, because the character leaves the stage's
  // list on its way into the grave.
  const float x = first.PositionX();
  const bool pet = first.IsPet();
  first.DoDie(false);
  first.DoDie(false);  // a second death changes nothing
  EXPECT_TRUE(record.died);
  EXPECT_EQ(f.hud.deaths.size(), 1u);
  f.Seconds(CharacterClipLengths::kDeath + CharacterTimings::kSinkToGrave + 0.1);
  ASSERT_EQ(c.ListGraves().size(), 1u);
  const GraveController& grave = *c.ListGraves().front();
  EXPECT_EQ(&grave.Data(), &record);
  // A turnip that stood at x 5 gets its grave at 6, a pet's grave stays at 5.
  EXPECT_NEAR(grave.transform().position().x, x + (pet ? 0 : 1), 1e-4f);
  EXPECT_EQ(grave.StoneOrder(), 2998);
  // The search goes by record: no character may refer to it any more once the grave does.
  EXPECT_TRUE(std::none_of(c.ListZevovas().begin(), c.ListZevovas().end(),
                           [&](CharacterManager* m) { return &m->Data() == &record; }));
}

TEST(StageSelection, SelectionWrapsAroundAndSkipsTheBusy) {
  StageFixture f;
  f.life.zevovaData->born = true;
  // With all other records inactive, the three strangers added below are the whole company, and
  // their order in the list is known.
  for (auto& record : f.life.zevovaList) record->active = false;
  for (int i = 0; i < 3; ++i) {
    // The positions are 11.6, 13.6 and 15.6. Taken from the centre at 9.6, that gives the 2, 4 and
    // 6 noted below.
    f.life.AddZevova(0, RelationshipType::Strangers, 20, 30, true, 9.6f + static_cast<float>(i * 2 + 2),
                     Hats::NO_HAT);
  }
  GameController& c = f.Prepare();
  ASSERT_EQ(c.ListZevovas().size(), 3u);
  CharacterManager* a = c.ListZevovas()[0];  // x 2
  CharacterManager* b = c.ListZevovas()[1];  // x 4
  CharacterManager* d = c.ListZevovas()[2];  // x 6
  EXPECT_EQ(c.GetFirstZevovaInRange(true, nullptr, false), a);
  EXPECT_EQ(c.GetFirstZevovaInRange(true, d, false), a);   // wraps to the leftmost
  EXPECT_EQ(c.GetFirstZevovaInRange(false, a, false), d);  // and back to the rightmost
  // From here on b is busy, so a step to the right from a has to pass over it and land on d.
  b->SetOnReactionOrInteraction(true);
  EXPECT_EQ(c.GetFirstZevovaInRange(true, a, false), d);
  EXPECT_EQ(c.GetFirstZevovaInRange(true, a, true), d);
  // With the last argument true the player can be chosen as well. Going left from a therefore
  // reaches the player, where the same step with false wrapped around to d.
  EXPECT_EQ(c.GetFirstZevovaInRange(false, a, true), c.Player());

  // Sprite orders: the selected one takes 1000 from whoever held it.
  const int bOrder = b->SpriteOrder();
  // Each character takes two orders (made, then given its record), the player first.
  EXPECT_EQ(a->SpriteOrder(), 1000 - 10);
  // With a at 990, b stands at 980. The later a character is made, the further back it is drawn.
  EXPECT_EQ(a->SpriteOrder() - bOrder, 10);
  a->SetSpriteOrder(1000);
  c.SetZevovaOnTop(*b);
  EXPECT_EQ(b->SpriteOrder(), 1000);
  // It is an exchange: b takes the 1000 and a gets b's former 980, so no two characters end up
  // with the same order.
  EXPECT_EQ(a->SpriteOrder(), bOrder);
  // Asking again for the one already on top must leave both orders alone.
  c.SetZevovaOnTop(*b);
  EXPECT_EQ(a->SpriteOrder(), bOrder);
}

}  // namespace
}  // namespace sprigel::testing
