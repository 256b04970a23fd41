/*
 * Steps scenery items by hand through chosen moments of the year to check when they move, drop
 * their leaves and grow them back. Tree builds an item with a crown, and its Frame method sets the
 * fixture's moment, passes the year to the item and then ticks it. The year is a fraction from 0
 * to 1 whose seasons appear here as Summer at 0.2, Fall from 0.25, Winter at 0.55 and Spring at
 * 0.8.
 */
#include "scenery_fixture.hpp"

#include "engine/core/transform.hpp"
#include "presentation/scenery/hierba_rotation_animation.hpp"
#include "presentation/scenery/hojas_blend.hpp"
#include "presentation/scenery/scenario_item_base.hpp"
#include "presentation/scenery/sprite_blend.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace sprigel::presentation {
namespace {

using testing::SceneryFixture;

// A tree as the builder makes one: the item at its foot, the leaves on top of the trunk.
struct Tree {
  Tree(SceneryFixture& f, float x) {
    auto& object = f.engine.CreateGameObject("tree");
    object.transform().SetLocalPosition({x, 0, 0});
    auto& crown = f.engine.CreateGameObject("leaves", &object.transform());
    crown.transform().SetLocalPosition({0, 2.6f, 0});
    leaves = &crown.transform();
    // The blend works on two renderers, one over the other, so that one season's sprite can give
    // way to the next.
    auto& bottom = f.engine.CreateGameObject("b", leaves).AddComponent<engine::SpriteRenderer>();
    auto& top = f.engine.CreateGameObject("t", leaves).AddComponent<engine::SpriteRenderer>();
    item = &object.AddComponent<ScenarioItemBase>(ScenarioItemType::Hojas, f.view);
    // The blend and the year's sprites must be set before SetHojas, whose leaves are built from
    // references to both.
    item->SetSpriteBlend(std::make_unique<SpriteBlend>(bottom, top),
                         SpriteBlendYearSprites({f.Sprite("copa_invierno")}, {f.Sprite("copa_primavera")},
                                                {f.Sprite("copa_verano")}, {f.Sprite("copa_otono")}));
    item->SetHojas(std::make_unique<HojasBlend>(*leaves, *item->Blend(), item->YearSprites(), f.view,
                                                f.random, 2.0f, 4.0f));
    item->SetWidth(1.5f * f.Sprite("copa_verano")->size().x);
    // The item owns the leaves, so this is only a borrowed pointer that lasts as long as the item
    // does.
    hojas = item->Hojas();
  }
  void Frame(SceneryFixture& f, float p, Season season, float dt = 1.0f / 60) {
    f.At(p, season, dt);
    item->SetYearPercentage(p, season);
    item->Tick(dt);
  }
  engine::Transform* leaves;
  ScenarioItemBase* item;
  HojasBlend* hojas;
};

TEST(ScenarioItemBase, OutsideTheSafeAreaNothingAdvancesUntilItComesBack) {
  SceneryFixture f;
  Tree tree(f, 0);
  auto& grass = f.engine.CreateGameObject("grass");
  auto& grassItem = grass.AddComponent<ScenarioItemBase>(ScenarioItemType::Static, f.view);
  grassItem.AddDecoration(std::make_unique<HierbaRotationAnimation>(grass.transform(), 1.0f, 10.0f));
  // One long frame of 0.3 seconds gives the crown and the grass a tilt that can be seen to hold
  // later.
  tree.Frame(f, 0.1f, Season::Summer, 0.3f);
  grassItem.SetYearPercentage(0.1f, Season::Summer);
  grassItem.Tick(0.3f);
  const float sway = tree.leaves->localRotationZ();
  const float lean = grass.transform().localRotationZ();
  EXPECT_GT(lean, 0);

  // Both walk off beyond the left edge by more than their widths: the year and the loops hold.
  const float off = f.view.left - tree.item->Width() - 0.5f;
  tree.item->transform().SetLocalPosition({off, 0, 0});
  grass.transform().SetLocalPosition({off, 0, 0});
  // Thirty steps of 0.05 make 1.5 seconds, in which a running sway would have moved on.
  for (int i = 0; i < 30; ++i) {
    tree.Frame(f, 0.2f, Season::Summer, 0.05f);
    grassItem.SetYearPercentage(0.2f, Season::Summer);
    grassItem.Tick(0.05f);
  }
  EXPECT_TRUE(tree.item->OutSideSafeArea());
  EXPECT_TRUE(grassItem.OutSideSafeArea());
  // The item still reports 0.1 although 0.2 was passed in thirty times: a year given while outside
  // is not taken over.
  EXPECT_FLOAT_EQ(tree.item->PercentageYear(), 0.1f);
  EXPECT_FLOAT_EQ(tree.leaves->localRotationZ(), sway);
  EXPECT_FLOAT_EQ(grass.transform().localRotationZ(), lean);

  // Just inside the edge by less than its width it counts as in sight again.
  tree.item->transform().SetLocalPosition({f.view.left - tree.item->Width() / 2, 0, 0});
  tree.Frame(f, 0.2f, Season::Summer, 0.1f);
  EXPECT_FALSE(tree.item->OutSideSafeArea());
  EXPECT_FLOAT_EQ(tree.item->PercentageYear(), 0.2f);
  EXPECT_NE(tree.leaves->localRotationZ(), sway);
}

TEST(HojasBlend, LeavesFallOnceEachFallHideInWinterAndRegrow) {
  SceneryFixture f;
  Tree tree(f, 0);
  // Zero puts this tree's moment at the very start of Fall, so the test does not depend on a
  // random one.
  tree.hojas->SetTimeFall(0);
  tree.Frame(f, 0.2f, Season::Summer);
  EXPECT_FALSE(tree.hojas->Falling());
  // The first update of Fall starts the fall of leaves whose moment is the season's start.
  tree.Frame(f, 0.25f, Season::Fall);
  EXPECT_TRUE(tree.hojas->Falling());
  // The one fall of this year is now used up, and it is Winter that allows the next.
  EXPECT_FALSE(tree.hojas->CanFall());
  // 720 frames make twelve seconds, while the year moves only from 0.26 to about 0.332 and so
  // stays within Fall.
  for (int i = 0; i < 60 * 12; ++i) tree.Frame(f, 0.26f + 0.0001f * static_cast<float>(i), Season::Fall);
  EXPECT_FALSE(tree.hojas->Falling()) << "the fall ends at the ground";
  EXPECT_LT(tree.leaves->localPosition().y, 0);
  const float down = tree.leaves->localPosition().y;
  for (int i = 0; i < 60; ++i) tree.Frame(f, 0.45f, Season::Fall);
  EXPECT_FALSE(tree.hojas->Falling()) << "never twice in one Fall";
  EXPECT_FLOAT_EQ(tree.leaves->localPosition().y, down);

  // Early Winter: back in place and hidden; late Winter: growing from nothing toward full size.
  tree.Frame(f, 0.55f, Season::Winter);
  // 2.6 is the height at which Tree placed the crown.
  EXPECT_FLOAT_EQ(tree.leaves->localPosition().y, 2.6f);
  EXPECT_FLOAT_EQ(tree.leaves->localScale().x, 0);
  EXPECT_TRUE(tree.hojas->CanFall());
  // Regrowth starts from the buds even while Winter has no later sprite to show.
  tree.Frame(f, 0.675f, Season::Winter);
  EXPECT_EQ(tree.item->Blend()->SpriteBottom(), f.Sprite("copa_invierno"));
  // The size follows its target over time, so the year is held still for 600 frames. 0.74 is (0.74
  // - 0.5) / 0.25 = 0.96 of the way through Winter.
  for (int i = 0; i < 600; ++i) tree.Frame(f, 0.74f, Season::Winter);
  const float grown = tree.leaves->localScale().x;
  // At t = 0.96 the target is (t − timeGrow) / (1 − timeGrow), reached after ten seconds.
  const float expected = (0.96f - tree.hojas->TimeGrow()) / (1 - tree.hojas->TimeGrow());
  EXPECT_NEAR(grown, expected, 0.01f);
  EXPECT_EQ(tree.item->Blend()->SpriteBottom(), f.Sprite("copa_primavera")) << "the buds turn to Spring";
  for (int i = 0; i < 600; ++i) tree.Frame(f, 0.8f, Season::Spring);
  EXPECT_NEAR(tree.leaves->localScale().x, 1, 1e-3f);

  // The next Fall they fall again.
  tree.Frame(f, 0.25f, Season::Fall);
  EXPECT_TRUE(tree.hojas->Falling());
}

TEST(HojasBlend, AWholeCrownStaysOnItsBranchesWhileItsLooseLeavesFall) {
  SceneryFixture f;
  Tree tree(f, 0);
  tree.hojas->SetTimeFall(0);
  // Sets the height at which the loose leaves come to rest, checked below.
  tree.hojas->SetEndY(-0.2f);
  engine::Transform* leaves[2];
  for (int i = 0; i < 2; ++i) {
    // The loose leaves are siblings of the crown, not its children, so their heights are measured
    // from the tree's foot, as the crown's is.
    auto& leaf = f.engine.CreateGameObject("leaf", tree.leaves->parent());
    leaf.transform().SetLocalPosition({-0.3f + 0.6f * static_cast<float>(i), 3, 0});
    leaves[i] = &leaf.transform();
    // Having loose leaves is what keeps the crown in place: the tree in the test above has none,
    // and its whole crown drops.
    tree.hojas->AddFallingLeaf(*leaves[i]);
  }
  tree.Frame(f, 0.2f, Season::Summer);
  EXPECT_FALSE(leaves[0]->gameObject().activeSelf()) << "loose leaves show only in Fall";
  tree.Frame(f, 0.25f, Season::Fall);
  float lowest = 3;
  for (int i = 0; i < 60 * 12; ++i) {
    tree.Frame(f, 0.26f + 0.0001f * static_cast<float>(i), Season::Fall);
    // The crown neither drops, drifts nor squashes.
    ASSERT_FLOAT_EQ(tree.leaves->localPosition().y, 2.6f);
    ASSERT_FLOAT_EQ(tree.leaves->localPosition().x, 0);
    ASSERT_FLOAT_EQ(tree.leaves->localScale().y, 1);
    // The lowest point of the whole fall is kept, so a leaf that sank below the ground and came
    // back up would be noticed.
    lowest = std::min(lowest, leaves[0]->localPosition().y);
  }
  EXPECT_TRUE(leaves[0]->gameObject().activeSelf());
  EXPECT_NEAR(lowest, -0.2f, 1e-3f) << "the leaves come to rest on the ground";
  EXPECT_NEAR(leaves[1]->localPosition().y, -0.2f, 1e-3f);
  tree.Frame(f, 0.55f, Season::Winter);
  EXPECT_FALSE(leaves[0]->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(leaves[0]->localPosition().y, 3) << "back in the crown for the next Fall";
}

}  // namespace
}  // namespace sprigel::presentation
