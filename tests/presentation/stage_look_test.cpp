/*
 * Puts a StageLook on headless stages and checks the traffic both ways between the simulation and
 * what is drawn. In one direction, the end of a birth or death clip moves the life on; in the
 * other, the age, mood, hat, speed and order held by the simulation change scales, sprites and
 * sorting orders. Tests set up the life's record first, dress the stage, step it by frames or
 * seconds, and then read the components back. The last test lives a whole life with the look and
 * again without it, and compares the summaries.
 */
#include "presentation/stage_look.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "presentation/character_look.hpp"
#include "presentation/game_drawings.hpp"
#include "presentation/grave_look.hpp"
#include "presentation/landscape_look.hpp"
#include "presentation/look_shape.hpp"
#include "simulation/death_rules.hpp"
#include "simulation/stage/character_manager.hpp"
#include "simulation/stage/clickable_character.hpp"
#include "simulation/stage/grave_controller.hpp"
#include "simulation/stage/hazards/moth_controller.hpp"
#include "simulation/stage/hazards/moths_controller.hpp"
#include "stage_harness/headless_life.hpp"
#include "simulation/stage/stage_fixture.hpp"
#include "simulation/stage/zevova_manager.hpp"

#include <gtest/gtest.h>

#include <string>

namespace sprigel::presentation {
namespace {

using sprigel::testing::StageFixture;

// The record in f.life has to be filled in before this call where a test needs a born turnip or a
// given age from the start. StageLook is built on the controller that Prepare returns, so it can
// only come second, and the single frame gives the new components one step before anything is
// read.
GameController& DressedStage(StageFixture& f) {
  GameController& c = f.Prepare();
  c.gameObject().AddComponent<StageLook>(c);
  f.Frames(1);
  return c;
}

TEST(StageLook, TheBirthClipsEndDrivesThePlayersBirth) {
  StageFixture f;
  GameController& c = DressedStage(f);
  ZevovaManager& player = *c.Player();
  auto* look = player.gameObject().GetComponent<CharacterLook>();
  ASSERT_NE(look, nullptr);
  EXPECT_TRUE(player.LookDriven());
  EXPECT_EQ(look->Animator().GetCurrentAnimatorStateInfo().IsName("PREBORN"), true);
  c.InitGame(nullptr);
  // Stops a tenth of a second after the start delay and the sparkles, when BIRTH is already
  // playing. born must still be false here: it is the clip's end that sets it, not its start, and
  // the two seconds that follow leave time for that end.
  f.Seconds(GameController::kStartDelay + CharacterTimings::kBirthSparkles + 0.1);
  EXPECT_TRUE(look->Animator().GetCurrentAnimatorStateInfo().IsName("BIRTH"));
  EXPECT_FALSE(f.life.zevovaData->born);
  f.Seconds(2.0);
  EXPECT_TRUE(f.life.zevovaData->born);
  EXPECT_TRUE(player.ControlEnabled());
}

TEST(StageLook, PartsAreDrawnInOrderAndFollowTheSelectedOrder) {
  StageFixture f;
  f.life.zevovaData->born = true;
  GameController& c = DressedStage(f);
  ASSERT_FALSE(c.ListZevovas().empty());
  CharacterManager& npc = *c.ListZevovas().back();
  auto* look = npc.gameObject().GetComponent<CharacterLook>();
  ASSERT_NE(look, nullptr);
  EXPECT_EQ(look->BodyOrder(), npc.SpriteOrder() + CharacterLook::kBody);
  // Putting a turnip on top changes its base order to 1000, while each part keeps its own offset
  // from the base. The body therefore ends at 1000 + kBody, and the frame in between lets the look
  // take up the new base.
  c.SetZevovaOnTop(npc);
  f.Frames(1);
  EXPECT_EQ(look->BodyOrder(), 1000 + CharacterLook::kBody);
}

TEST(StageLook, ATurnipsBuildFollowsItsAgeWhateverTheClipsDo) {
  struct Case {
    float age, bone, bodyX, bodyY, hairY, lowerY;
  };
  // A squat baby, a slim teenager, a grown adult, a smaller old turnip with thin leaves.
  const Case cases[] = {{1, 0.65f, 0.65f, 0.5f, 0.5f, 0},
                        {17, 1, 0.65f, 0.75f, 1, 0.5f},
                        {41, 1.5f, 1, 1, 0.9f, 1},
                        {70.5f, 1.4f, 0.95f, 0.95f, 0.65f, 0.8f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.age);
    const auto shape = ShapeAtAge(c.age);
    ASSERT_TRUE(shape);
    EXPECT_NEAR(shape->bone, c.bone, 1e-5f);
    EXPECT_NEAR(shape->bodyX, c.bodyX, 1e-5f);
    EXPECT_NEAR(shape->bodyY, c.bodyY, 1e-5f);
    EXPECT_NEAR(shape->hairY, c.hairY, 1e-5f);
    EXPECT_NEAR(shape->lowerY, c.lowerY, 1e-5f);
  }
  // Not each age has a build: at 100 the result is empty, so it must be tested before it is read,
  // as the loop above does.
  EXPECT_FALSE(ShapeAtAge(100));

  StageFixture f;
  f.life.zevovaData->born = true;
  f.life.zevovaData->ageYears = 1;
  GameController& c = DressedStage(f);
  ZevovaManager& player = *c.Player();
  // The idle clip squashes the body; the bulb keeps the baby's build through it.
  f.Seconds(1.0);
  // lossyScale takes in the scales of the parents, so a squash anywhere above the bulb would show
  // here. The width expected is bodyX alone, 0.65, and not bodyX times bone, which would be about
  // 0.42. The height is checked as a ratio to the width, 0.5 / 0.65 or about 0.77, with a wider
  // margin than the width has.
  const engine::Vec3 baby = player.transform().Find("body/grown/bone/bulb")->lossyScale();
  EXPECT_NEAR(baby.x, 0.65f, 0.005f);
  EXPECT_NEAR(baby.y / baby.x, 0.5f / 0.65f, 0.04f);
  // Only the record changes; one frame is enough for the look to rebuild the turnip from the
  // baby's width of 0.65 to the adult's 1.
  f.life.zevovaData->ageYears = 41;
  f.Frames(1);
  EXPECT_NEAR(player.transform().Find("body/grown/bone/bulb")->lossyScale().x, 1, 0.005f);
  EXPECT_NEAR(player.transform().Find("body/grown/bone")->localPosition().y, 0.3f, 1e-4f);
}

TEST(StageLook, TheTouchableAreaRidesOnTheDrawnBodyCoversTheHeadAndTheMarkersShowOnlyWhenAsked) {
  StageFixture f;
  f.life.zevovaData->born = true;
  f.life.zevovaData->ageYears = 1;
  GameController& c = DressedStage(f);
  ZevovaManager& player = *c.Player();
  auto* look = player.gameObject().GetComponent<CharacterLook>();
  ASSERT_NE(look, nullptr);
  const ClickableCharacter& area = player.Clickable();
  // Being a child of the drawn body is what makes the area move and scale with it.
  EXPECT_EQ(area.transform().parent(), player.transform().Find("body/grown"));
  // Takes the part's world position and drops z, as the area is tested in the plane of the stage.
  const auto covers = [&](const engine::Transform* part) {
    const engine::Vec3 at = part->position();
    return sprigel::testing::AreaHolds(f.engine, area, {at.x, at.y});
  };
  // Kept as a number because area refers to the live component, whose bounds change once the age
  // does.
  const float babyHeight = area.Bounds().height;
  f.life.zevovaData->ageYears = 41;
  f.Frames(1);
  EXPECT_GT(area.Bounds().height, babyHeight * 1.3f);
  for (int frame = 0; frame < 40; ++frame) {  // through the idle clip's squash
    f.Frames(1);
    const engine::Vec2 head = player.PositionHead();
    ASSERT_TRUE(sprigel::testing::AreaHolds(f.engine, area, head)) << frame;
    ASSERT_TRUE(covers(player.transform().Find("body/grown/bone/bulb/face"))) << frame;
  }
  // A point 1.2 to the side of the body must miss; without this check an area far too large would
  // pass the loop above.
  EXPECT_FALSE(sprigel::testing::AreaHolds(
      f.engine, area, {player.PositionX() + 1.2f, player.transform().position().y + 0.5f}));

  const engine::GameObject& points = player.transform().Find("points")->gameObject();
  EXPECT_FALSE(points.activeSelf());  // hidden when the look is made
  player.EnablePoints();
  EXPECT_TRUE(points.activeSelf());
  player.DisablePoints();
  EXPECT_FALSE(points.activeSelf());
}

TEST(StageLook, AMothLandsInsideItsDressedTargetsAreaAndRidesWithIt) {
  StageFixture f;
  f.life.moths = true;
  f.life.zevovaData->born = true;
  f.life.zevovaData->ageYears = 30;
  sprigel::testing::HoldBackTheCast(f.life);
  GameController& c = DressedStage(f);
  c.InitGame(nullptr);
  // Runs past the start delay first, so the moth is sent out on a stage that is already under way.
  f.Seconds(GameController::kStartDelay + 0.1);
  ZevovaManager& player = *c.Player();
  MothController* moth = MothsController::Instance()->BorrowMoth();
  ASSERT_NE(moth, nullptr);
  moth->Init(player);
  f.Seconds(4.2);
  // An ASSERT, because the loop below only means something for a moth that has landed; the 4.2
  // seconds are its time to get there.
  ASSERT_EQ(moth->CurrentStatus(), MothController::Status::AttachedToTarget);
  for (int frame = 0; frame < 30; ++frame) {  // through the idle clip's squash
    f.Frames(1);
    const engine::Vec3 at = moth->transform().position();
    ASSERT_TRUE(sprigel::testing::AreaHolds(f.engine, player.Clickable(), {at.x, at.y})) << frame;
  }
}

TEST(StageLook, PetsGrowUpInTheirFirstTwoYears) {
  EXPECT_FLOAT_EQ(CharacterLook::PetSizeAtAge(0), CharacterLook::kNewbornPetSize);
  // At one year a pet is halfway between its newborn size and full size, and by nine it stays at 1
  // instead of growing on.
  EXPECT_FLOAT_EQ(CharacterLook::PetSizeAtAge(1), (1 + CharacterLook::kNewbornPetSize) / 2);
  EXPECT_FLOAT_EQ(CharacterLook::PetSizeAtAge(9), 1);
}

TEST(StageLook, TheLookWearsWhatTheRecordAndTheReactionCallFor) {
  StageFixture f;
  // The sprite names compared below belong to these drawings, so they go in before the stage is
  // dressed.
  sprigel::testing::InstallGameDrawings(f.engine);
  ZevovaData& me = *f.life.zevovaData;
  me.born = true;
  me.ageYears = 30;
  me.caraType = 2;
  me.cuerpoType = 3;
  me.pelosType = 9;
  me.mood = Mood::Neutral;
  GameController& c = DressedStage(f);
  ZevovaManager& player = *c.Player();
  // Looks the part up by its path under the bone on each call, so the name has to include any
  // parent in between, as in "bulb/face".
  auto part = [&](const char* name) -> engine::SpriteRenderer& {
    return *player.transform()
                .Find(std::string("body/grown/bone/") + name)
                ->gameObject()
                .GetComponent<engine::SpriteRenderer>();
  };
  // The name is put together from the record: face type 2, a number for the stage of life, then
  // the mood. At 30 the middle number is 1, and at 70, further down, it is 3; the trunk's last
  // number changes in the same way.
  EXPECT_EQ(part("bulb/face").sprite()->name, "cara_2_1_neutral");
  EXPECT_EQ(part("bulb/trunk").sprite()->name, "cuerpo_3_1");
  EXPECT_EQ(part("hair").sprite()->name, "pelo_cabeza9");
  EXPECT_FALSE(part("hat").gameObject().activeSelf());

  player.PlayReaction(Reactions::Happy);
  f.Frames(1);
  EXPECT_EQ(part("bulb/face").sprite()->name, "cara_2_1_happy");
  // A reaction only covers the mood for kReactionShown seconds; then the face goes back to the
  // record's neutral.
  f.Seconds(CharacterManager::kReactionShown);
  EXPECT_EQ(part("bulb/face").sprite()->name, "cara_2_1_neutral");

  // A hat that covers the head hides the leaves; age brings the older looks.
  me.hat = Hats::HAT_40_Mushroom;
  me.ageYears = 70;
  f.Frames(1);
  EXPECT_TRUE(part("hat").gameObject().activeSelf());
  EXPECT_EQ(part("hat").sprite()->name, "gorro40");
  EXPECT_FALSE(part("hair").gameObject().activeSelf());
  EXPECT_EQ(part("bulb/face").sprite()->name, "cara_2_3_neutral");
  EXPECT_EQ(part("bulb/trunk").sprite()->name, "cuerpo_3_3");
}

TEST(StageLook, TheDeathClipsEndRaisesAGraveWithItsStoneAndTexts) {
  StageFixture f;
  f.life.zevovaData->born = true;
  GameController& c = DressedStage(f);
  CharacterManager& npc = *c.ListZevovas().front();
  npc.DoDie(false);
  f.Frames(10);  // a cross-fade of the walk may be ending first
  EXPECT_EQ(npc.gameObject().GetComponent<CharacterLook>()->Animator().GetCurrentAnimatorStateInfo().name,
            "DEATH");
  // Allows 1.5 seconds for the clip, then the sinking, then a small margin; the grave is counted
  // only after all three.
  f.Seconds(1.5 + CharacterTimings::kSinkToGrave + 0.1);
  ASSERT_EQ(c.ListGraves().size(), 1u);
  auto* grave = c.ListGraves().front()->gameObject().GetComponent<GraveLook>();
  ASSERT_NE(grave, nullptr);
  // The stone's order is one below its text's, which keeps the writing in front of the stone.
  EXPECT_EQ(grave->Stone().sortingOrder(), 2998);
  EXPECT_EQ(grave->Text(0).sortingOrder(), 2999);
  f.Seconds(CharacterTimings::kGraveRise);
  EXPECT_FLOAT_EQ(c.ListGraves().front()->StoneY(), 0);
}

TEST(StageLook, CloudsDriftLeftFasterWhileThePlayerWalks) {
  StageFixture f;
  f.life.zevovaData->born = true;
  GameController& c = DressedStage(f);
  auto* landscape = c.gameObject().GetComponent<LandscapeLook>();
  ASSERT_NE(landscape, nullptr);
  ASSERT_EQ(landscape->Clouds().size(), 2u);
  engine::Transform& cloud = landscape->Clouds().front()->transform();
  const float x0 = cloud.localPosition().x;
  f.Frames(30);
  // Leftward drift lowers x, so the distance is the old x minus the new one.
  const float idle = x0 - cloud.localPosition().x;
  EXPECT_GT(idle, 0) << "clouds drift on their own";
  c.Player()->SetSpeed(3);
  const float x1 = cloud.localPosition().x;
  f.Frames(1);
  // idle covers 30 frames, so it is divided by 30 before being set against one walking frame. If
  // the idle drift were 0.3, a single walking frame would have to move the cloud more than 0.3 /
  // 30 * 1.5 = 0.015.
  EXPECT_GT(x1 - cloud.localPosition().x, idle / 30 * 1.5f);
}

TEST(StageLook, ADressedLifeIsLivedToItsGrave) {
  HeadlessLifeOptions options;
  options.seed = 5;
  // Lightning kills by where everyone stands to a hair, which the two lives need not share.
  options.decorate = [](GameController& c, engine::EngineContext&) {
    c.Life().lightning = false;
    c.gameObject().AddComponent<StageLook>(c);
  };
  const LifeSummary dressed = RunHeadlessLife(options);
  // Same seed and again no lightning, so the StageLook is the one difference between the two
  // lives.
  options.decorate = [](GameController& c, engine::EngineContext&) { c.Life().lightning = false; };
  const LifeSummary bare = RunHeadlessLife(options);
  EXPECT_EQ(dressed.death, "age");
  EXPECT_EQ(dressed.graves, bare.graves);
  // Half a year of slack, since the lives are not expected to match frame by frame.
  EXPECT_NEAR(dressed.yearsLived, bare.yearsLived, 0.5f);
}

}  // namespace
}  // namespace sprigel::presentation
