// A character's look on the stage: its age looks cross-fading, its face answering a cry, the gestures
// that alternate, a greeting answered, the shade by depth, the lean with the ground, limbs bending as
// curves, the high five closing, the birth's sparkles, the run's dust and an enemy's circle.

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/shape_colliders_2d.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "presentation/character_look.hpp"
#include "presentation/game_drawings.hpp"
#include "presentation/landscape_look.hpp"
#include "presentation/scenery/scenario_controller.hpp"
#include "presentation/scenery/sprite_blend.hpp"
#include "presentation/stage_look.hpp"
#include "simulation/death_rules.hpp"
#include "simulation/stage/character_manager.hpp"
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/stage_fixture.hpp"
#include "simulation/stage/zevova_manager.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace sprigel::presentation {
namespace {

using sprigel::testing::ScriptedControls;
using sprigel::testing::StageFixture;

// A stage with the player and the looks attached, ready after one frame. The order in the
// constructor counts: drawings go in before the stage is prepared, and the stage look is added
// before the frame that lets it take effect.
struct Stage {
  StageFixture f;
  GameController* c = nullptr;
  ZevovaManager* player = nullptr;

  explicit Stage(float age = 30, bool drawings = false) {
    if (drawings) sprigel::testing::InstallGameDrawings(f.engine);
    c = &f.PrepareEmptyStage(age);
    c->gameObject().AddComponent<StageLook>(*c);
    player = c->Player();
    f.Frames(1);
  }

  // Adds a character `dx` to the right of the player, or to the left when negative. The record
  // goes into the life's list first, and the character is then built from that stored entry.
  ZevovaManager& AddTurnip(float dx, RelationshipType relation = RelationshipType::Friends, float age = 30) {
    const float x = player->PositionX() + dx;
    f.life.AddZevova(0, relation, age, age, true, x, Hats::NO_HAT);
    auto& other = static_cast<ZevovaManager&>(*c->AddZevovaFromData(*f.life.zevovaList.back()));
    // Held still so that it stays at the distance the test asked for; a test that needs it free
    // sets this back.
    other.Data().canMove = false;
    other.transform().SetPosition({x, player->transform().position().y, 0});
    f.Frames(1);
    return other;
  }

  // Dereferences without a check, so it is only for characters on a stage that has a StageLook.
  static CharacterLook& Look(CharacterManager& m) { return *m.gameObject().GetComponent<CharacterLook>(); }
  static std::string State(CharacterManager& m) {
    return std::string(Look(m).Animator().GetCurrentAnimatorStateInfo().name);
  }
};

// The alphas follow from a range of 40 to 50 with its middle at 45. At 42 the next look is 2/5 of
// the way in, so 0.4; at 47 the last one is 2/5 of the way out, so 0.6. At 57.5 both are full,
// which is the middle of the following range.
TEST(CharacterLookStage, FaceAndBodyCrossFadeBetweenTheAgeLooks) {
  struct Case {
    float age;
    float bottomAlpha, topAlpha;
    const char* bottom;
    const char* top;  // empty: the bottom shows alone
  };
  // The next look fades in over the first half of the range, the last one fades out over the second.
  const Case cases[] = {{30, 1, 0, "cara_2_1_neutral", ""},
                        {42, 1, 0.4f, "cara_2_1_neutral", "cara_2_2_neutral"},
                        {47, 0.6f, 1, "cara_2_1_neutral", "cara_2_2_neutral"},
                        {57.5f, 1, 1, "cara_2_2_neutral", "cara_2_3_neutral"},
                        {70, 1, 0, "cara_2_3_neutral", ""}};
  Stage s(30, true);
  ZevovaData& me = s.player->Zevova();
  // Type and mood are pinned because both are part of the expected names: in "cara_2_1_neutral"
  // only the middle number changes with age.
  me.caraType = 2;
  me.mood = Mood::Neutral;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.age);
    me.ageYears = k.age;
    s.f.Frames(1);
    const SpriteBlend& face = *Stage::Look(*s.player).FaceBlend();
    EXPECT_EQ(face.SpriteBottom()->name, k.bottom);
    EXPECT_NEAR(face.SpriteRendererBottom().color().a, k.bottomAlpha, 1e-4f);
    // With an empty expected name the top must be hidden; its sprite and alpha are then left
    // unchecked.
    EXPECT_EQ(face.TopShown(), *k.top != '\0');
    if (*k.top != '\0') {
      EXPECT_EQ(face.SpriteTop()->name, k.top);
      EXPECT_NEAR(face.SpriteRendererTop().color().a, k.topAlpha, 1e-4f);
    }
    const SpriteBlend& body = *Stage::Look(*s.player).BodyBlend();
    // The body has other sprite names, so only its alpha is compared, which shows that it fades in
    // step with the face.
    EXPECT_NEAR(body.SpriteRendererBottom().color().a, k.bottomAlpha, 1e-4f);
  }
}

TEST(CharacterLookStage, ACryAnswerShowsTheSadFace) {
  Stage s(30, true);
  s.player->Zevova().mood = Mood::Happy;
  s.f.Frames(1);
  const SpriteBlend& face = *Stage::Look(*s.player).FaceBlend();
  // Only the ending is compared, so the check holds for whichever face type and age look the
  // player has.
  EXPECT_EQ(face.SpriteBottom()->name.substr(face.SpriteBottom()->name.size() - 6), "_happy");
  s.player->PlayCounterReaction(CounterReaction::Cry);
  s.f.Frames(1);
  EXPECT_EQ(face.SpriteBottom()->name.substr(face.SpriteBottom()->name.size() - 4), "_sad");
  // The test never touches the mood after setting it to Happy, so the sad face comes from the
  // answer alone and must go when the answer ends.
  s.player->EndInteractionOrReaction();
  s.f.Frames(1);
  EXPECT_EQ(face.SpriteBottom()->name.substr(face.SpriteBottom()->name.size() - 6), "_happy");
}

TEST(CharacterLookStage, HugsChatsAndSalutesAlternateTheirTwoVariants) {
  Stage s;
  ZevovaManager& npc = s.AddTurnip(1.1f);
  for (Interactions i : {Interactions::PC_HUG, Interactions::I_Chat, Interactions::B_HandSalute}) {
    SCOPED_TRACE(ToString(i));
    // Three plays, so that the third shows the switch coming back to the first variant.
    std::string seen[3];
    for (std::string& state : seen) {
      s.player->PlayInteraction(i, &npc);
      s.f.Seconds(0.3);
      state = Stage::State(*s.player);
      s.player->EndInteractionOrReaction();
      // Waits out a whole interaction clip so that the next play does not start in the middle of
      // this one.
      s.f.Seconds(CharacterClipLengths::kInteraction);
    }
    // One switch alternates every gesture that has two: whichever comes first, the next is the other.
    EXPECT_NE(seen[0], seen[1]);
    EXPECT_EQ(seen[0], seen[2]);
    // Either order is accepted because three plays leave the switch flipped: if the hugs go plain,
    // second, plain, the chats begin with the second.
    EXPECT_TRUE(seen[1] == seen[0] + "_2" || seen[0] == seen[1] + "_2") << seen[0] << " " << seen[1];
  }
  // A turnip's thanks alternates too; its other reactions have one clip.
  std::string thanks[2];
  for (std::string& state : thanks) {
    npc.PlayReaction(Reactions::Gratitude);
    s.f.Seconds(0.3);
    state = Stage::State(npc);
    s.f.Seconds(CharacterManager::kReactionShown);
  }
  // The exact names can be expected here because this turnip has played nothing earlier in the
  // test.
  EXPECT_EQ(thanks[0], "R_GRATITUDE");
  EXPECT_EQ(thanks[1], "R_GRATITUDE_2");
}

TEST(CharacterLookStage, TheOneOnTheRightAnswersAGreeting) {
  Stage s;
  ZevovaManager& npc = s.AddTurnip(1.1f);
  ZevovaManager& child = s.AddTurnip(-1.1f, RelationshipType::Friends, 6);
  // Both are told to play the same greeting at each other. The turnip stands at +1.1, to the
  // player's right, so it is the one whose clip is replaced by the response.
  s.player->PlayInteraction(Interactions::B_Woo, &npc);
  npc.PlayInteraction(Interactions::B_Woo, s.player);
  s.f.Seconds(0.3);
  EXPECT_EQ(Stage::State(*s.player), "I_WOO");
  EXPECT_EQ(Stage::State(npc), "HI_FRIEND_RESPONSE");
  s.player->EndInteractionOrReaction();
  npc.EndInteractionOrReaction();
  s.f.Seconds(CharacterClipLengths::kInteraction);
  // A child on the left greets the player, who answers as one answers a child.
  s.player->PlayInteraction(Interactions::B_JumpArmsUp, &child);
  // The child stands at -1.1, so now the player is on the right and answers, with the response
  // meant for a child because the other is 6 years old.
  child.PlayInteraction(Interactions::B_JumpArmsUp, s.player);
  s.f.Seconds(0.3);
  EXPECT_EQ(Stage::State(*s.player), "HI_FRIEND_RESPONSE_CHILD");
  EXPECT_EQ(Stage::State(child), "I_JUMP_ARMS_UP");
}

TEST(CharacterLookStage, CharactersFurtherBackAreDarker) {
  EXPECT_FLOAT_EQ(CharacterLook::TintForOrder(1100), 1);
  EXPECT_FLOAT_EQ(CharacterLook::TintForOrder(990), 0.9f);
  EXPECT_FLOAT_EQ(CharacterLook::TintForOrder(300), 0.75f);
  Stage s(30, true);
  ZevovaManager& npc = s.AddTurnip(2);
  const SpriteBlend& body = *Stage::Look(npc).BodyBlend();
  // The expected shade is worked out from the turnip's own sorting order, so no order is
  // hard-coded; the next check makes sure that order really darkens it.
  EXPECT_FLOAT_EQ(body.SpriteRendererBottom().color().r, CharacterLook::TintForOrder(npc.SpriteOrder()));
  EXPECT_LT(body.SpriteRendererBottom().color().r, 1);
  EXPECT_FLOAT_EQ(Stage::Look(*s.player).BodyBlend()->SpriteRendererBottom().color().r, 1);
  // Selected, it comes to the front and brightens.
  s.c->SetZevovaOnTop(npc);
  s.f.Frames(1);
  // Being on top amounts to order 1000 here. `body` refers to the live blend, so it shows the new
  // colour without being fetched again.
  EXPECT_FLOAT_EQ(body.SpriteRendererBottom().color().r, CharacterLook::TintForOrder(1000));
}

TEST(CharacterLookStage, AWalkerLeansWithTheSlopeAndStandsUprightAgain) {
  Stage s;
  // A ramp rising 20 degrees to the right under the player, above the flat ground.
  const engine::Vec3 feet = s.player->transform().position();
  auto& ramp = s.f.engine.CreateGameObject("Ramp");
  // Layer and tag are both set to the floor's, so that the ramp passes for ground.
  ramp.SetLayer(GameController::kFloorLayer);
  ramp.SetTag(GameController::kFloorTag);
  // Height gained per unit of width, about 0.364. Over 50 units that is 18.2, so the top edge runs
  // from 17.9 below the feet to 18.5 above them and passes 0.3 above them at the player. The
  // underside at -20 stays below the low end, which keeps the outline from crossing itself.
  const float rise = std::tan(20 * 3.14159265f / 180);
  ramp.AddComponent<engine::PolygonCollider2D>(
      std::vector<engine::Vec2>{{feet.x - 50, feet.y + 0.3f - 50 * rise},
                                {feet.x + 50, feet.y + 0.3f + 50 * rise},
                                {feet.x + 50, feet.y - 20},
                                {feet.x - 50, feet.y - 20}});
  s.f.Frames(1);
  // The slope alone does not tilt the player; the lean is expected only once it walks.
  EXPECT_FLOAT_EQ(Stage::Look(*s.player).Tilt(), 0) << "standing";
  s.f.controls.mode = ScriptedControls::Mode::Hold;
  s.f.Seconds(3);
  // Without this guard a player that never set off would make the tilt checks below fail for the
  // wrong reason.
  ASSERT_GT(s.player->Speed(), 0);
  EXPECT_NEAR(Stage::Look(*s.player).Tilt(), 20, 0.5f);
  EXPECT_NEAR(s.player->transform().localEulerAngles().z, 20, 0.5f);
  s.f.controls.mode = ScriptedControls::Mode::Idle;
  s.f.Seconds(6);
  // An exact zero: the upright check only means something once the player has fully stopped.
  ASSERT_EQ(s.player->Speed(), 0);
  EXPECT_NEAR(Stage::Look(*s.player).Tilt(), 0, 0.1f);
}

TEST(CharacterLookStage, LimbsAreCurvesThatBendAtTheElbowsAndKnees) {
  Stage s;
  s.f.controls.mode = ScriptedControls::Mode::Hold;
  s.f.Seconds(1);
  const CharacterLook& look = Stage::Look(*s.player);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const ZevovaLine& limb = look.Limb(i);
    const engine::LineRenderer& line = limb.Line();
    // Eleven points make ten equal steps of the curve parameter, which is why the loop below
    // samples at k / 10.
    ASSERT_EQ(line.positionCount(), 11);
    EXPECT_FLOAT_EQ(line.startWidth(), 0.07f);
    EXPECT_FLOAT_EQ(line.endWidth(), 0.07f);
    for (int k = 0; k <= 10; ++k) {
      // Recomputed from the limb's three points, so the drawn line must follow the curve through
      // its current pose and not an earlier one.
      const engine::Vec3 on = ZevovaLine::Point(limb.transformFrom, limb.transformMed, limb.transformTo,
                                                static_cast<float>(k) / 10);
      EXPECT_NEAR(line.GetPosition(k).x, on.x, 1e-4f);
      EXPECT_NEAR(line.GetPosition(k).y, on.y, 1e-4f);
    }
    // The joint stands off the straight line: the limb bends.
    const engine::Vec3 span = limb.transformTo - limb.transformFrom;
    const engine::Vec3 off = limb.transformMed - limb.transformFrom;
    // Distance of the joint from the straight line between the limb's ends: the cross product
    // divided by the span's length. With a span of (0, -1) and a joint at (0.1, -0.5) it is 0.1 /
    // 1 = 0.1.
    const float cross = std::abs(span.x * off.y - span.y * off.x) / std::hypot(span.x, span.y);
    EXPECT_GT(cross, 0.01f);
  }
  // Knees bend forward.
  EXPECT_GT(look.Limb(0).transformMed.x, (look.Limb(0).transformFrom.x + look.Limb(0).transformTo.x) / 2);
}

TEST(CharacterLookStage, HighFiveHandsCloseOnTheirMidpointAsThePlayersClipRuns) {
  // k = (n + 0.25) / L, clamped.
  EXPECT_NEAR(CharacterLook::HighFiveClosing(0, 1.5f), 0.25f / 1.5f, 1e-6f);
  // (0.5 + 0.25) / 1.5 is exactly one half; in the next check (2 + 0.25) / 1.5 gives 1.5, which
  // the clamp brings down to 1.
  EXPECT_NEAR(CharacterLook::HighFiveClosing(0.5f, 1.5f), 0.5f, 1e-6f);
  EXPECT_FLOAT_EQ(CharacterLook::HighFiveClosing(2, 1.5f), 1);
  Stage s;
  ZevovaManager& npc = s.AddTurnip(1.1f);
  s.player->PlayInteraction(Interactions::B_HighFive, &npc);
  npc.PlayInteraction(Interactions::B_HighFive, s.player);
  s.f.Frames(8);  // past the cross-fade into the clip, still raising the hands
  // The sides are opposite because the two face each other: the player's hand towards the right,
  // the turnip's towards the left.
  const engine::Vec3 mine = Stage::Look(*s.player).HandWorld(1);
  const engine::Vec3 theirs = Stage::Look(npc).HandWorld(-1);
  // Where the clips alone put the hands, before they are drawn together; the closing is measured
  // from here.
  const engine::Vec3 posedMine = Stage::Look(*s.player).PosedNearHand();
  const engine::Vec3 posedTheirs = Stage::Look(npc).PosedNearHand();
  const engine::AnimatorStateInfo state = Stage::Look(*s.player).Animator().GetCurrentAnimatorStateInfo();
  // Taken from the player's state at this very frame, so no frame may be stepped between reading
  // the hands and reading the clip.
  const float k = CharacterLook::HighFiveClosing(state.normalizedTime, state.length);
  const engine::Vec3 mid = (posedMine + posedTheirs) * 0.5f;
  // A straight blend from the posed hand to the midpoint: at k = 0 the hand stays where the clip
  // has it, at k = 0.5 it has gone half the way, and at k = 1 it is on the midpoint.
  EXPECT_NEAR(mine.x, posedMine.x + (mid.x - posedMine.x) * k, 1e-3f);
  EXPECT_NEAR(mine.y, posedMine.y + (mid.y - posedMine.y) * k, 1e-3f);
  EXPECT_LT(std::hypot(mine.x - theirs.x, mine.y - theirs.y),
            std::hypot(posedMine.x - posedTheirs.x, posedMine.y - posedTheirs.y));
}

// Returns the first birth sparkles found among the landscape's blocks, or null when no block has
// them. It needs the stage look's LandscapeLook on the controller.
engine::ParticleSystem* BornSparkles(GameController& c) {
  for (ScenarioController* block : c.gameObject().GetComponent<LandscapeLook>()->Blocks()) {
    if (block->ParticleSystemBorn() != nullptr) return block->ParticleSystemBorn();
  }
  return nullptr;
}

TEST(CharacterLookStage, ABirthStartsItsSparklesUnderTheNewbornAndAResumedLifeHasNone) {
  StageFixture f;
  sprigel::testing::HoldBackTheCast(f.life);
  GameController& c = f.Prepare();
  c.gameObject().AddComponent<StageLook>(c);
  f.Frames(2);
  CharacterLook& look = Stage::Look(*c.Player());
  EXPECT_TRUE(look.OnTopFloor()) << "the unborn lies on the floor's layer";
  engine::ParticleSystem* sparkles = BornSparkles(c);
  // The sparkles are already in place before the birth begins, at the player's x, but must not be
  // playing yet.
  ASSERT_NE(sparkles, nullptr);
  EXPECT_FALSE(sparkles->isPlaying());
  EXPECT_NEAR(sparkles->transform().position().x, c.Player()->PositionX(), 1e-4f);
  c.InitGame(nullptr);
  // The wait covers the start delay and then the moment within the birth when the sparkles are
  // due, with 0.1 to spare.
  f.Seconds(GameController::kStartDelay + CharacterTimings::kBirthSparkles + 0.1);
  EXPECT_TRUE(sparkles->isPlaying());
  // Counted from after the sparkles began, so a full clip length from here is sure to pass the end
  // of the birth.
  f.Seconds(CharacterClipLengths::kBirth + 0.1);
  EXPECT_TRUE(f.life.zevovaData->born);
  EXPECT_FALSE(look.OnTopFloor());

  // This stage starts with a player aged 30, so there is no birth to show and no block should
  // carry sparkles.
  Stage resumed;
  EXPECT_EQ(BornSparkles(*resumed.c), nullptr);
  EXPECT_FALSE(Stage::Look(*resumed.player).OnTopFloor());
}

TEST(CharacterLookStage, ANewbornChildLiesOnTheFloorsLayerWithItsSparklesUntilItsSnapshotCloses) {
  Stage s;
  s.f.life.AddZevova(0, RelationshipType::Partner, 30, 31, true, 2, Hats::NO_HAT);
  auto& partner = static_cast<ZevovaManager&>(*s.c->AddZevovaFromData(*s.f.life.zevovaList.back()));
  s.c->CreateSon(partner);
  s.f.Frames(2);
  CharacterManager& child = *s.c->ListZevovas().back();
  EXPECT_TRUE(Stage::Look(child).OnTopFloor());
  EXPECT_FALSE(Stage::Look(*s.player).OnTopFloor());
  // Stops at the first snapshot, or gives up after 1800 frames, in which case the size check below
  // fails instead of the test hanging.
  for (int i = 0; i < 60 * 30 && s.f.hud.polaroids.empty(); ++i) s.f.Frames(1);
  ASSERT_EQ(s.f.hud.polaroids.size(), 1u);
  EXPECT_TRUE(child.Data().born);
  EXPECT_TRUE(Stage::Look(child).OnTopFloor()) << "born, it stays down there for its snapshot";
  engine::ParticleSystem* sparkles = BornSparkles(*s.c);
  ASSERT_NE(sparkles, nullptr);
  EXPECT_GT(sparkles->particleCount(), 0);
  // The test closes the snapshot itself by calling its completion; the child leaves the floor's
  // layer on the frame after.
  s.f.hud.polaroids.front().onComplete();
  s.f.Frames(1);
  EXPECT_FALSE(Stage::Look(child).OnTopFloor());
}

TEST(CharacterLookStage, TheLookTellsTheHudWhereTheHeadAndTheHatAre) {
  Stage s(30, true);
  ZevovaManager& npc = s.AddTurnip(2);
  CharacterLook& look = Stage::Look(npc);
  // The head's position is expected to be that of this node, so renaming any part of the path
  // breaks the lookup.
  const engine::Vec3 leaves = npc.transform().Find("body/grown/bone/hair")->position();
  EXPECT_NEAR(npc.PositionHead().x, leaves.x, 1e-4f);
  EXPECT_NEAR(npc.PositionHead().y, leaves.y, 1e-4f);
  // Well above the feet, so a head left at a default position would not pass.
  EXPECT_GT(npc.PositionHead().y, npc.transform().position().y + 1);
  EXPECT_EQ(look.GetSpriteHat(), nullptr) << "no hat worn";
  npc.Zevova().hat = Hats::HAT_40_Mushroom;
  // The hat is changed in the data only; the look picks it up when the next frame runs.
  s.f.Frames(1);
  ASSERT_NE(look.GetSpriteHat(), nullptr);
  EXPECT_EQ(look.GetSpriteHat()->name, "gorro40");
  EXPECT_GT(look.GetHatPosition().y, npc.transform().position().y + 1);
  // Without a look (a headless stage), a character has no head to point at.
  StageFixture bare;
  GameController& c = bare.PrepareEmptyStage(30);
  bare.life.AddZevova(0, RelationshipType::Friends, 30, 30, true, 3, Hats::NO_HAT);
  CharacterManager& plain = *c.AddZevovaFromData(*bare.life.zevovaList.back());
  bare.Frames(1);
  EXPECT_EQ(plain.Look(), nullptr);
  // The character was placed at x = 3, so a zero here is the fallback for a missing look and not
  // its own position.
  EXPECT_FLOAT_EQ(plain.PositionHead().x, 0);
  EXPECT_FLOAT_EQ(plain.PositionHead().y, 0);
}

TEST(CharacterLookStage, RunDustRisesOnlyAboveTheWalkingCapAndNeverForABaby) {
  struct Case {
    float age;
    ScriptedControls::Mode mode;
    bool dust;
  };
  // The same age with two ways of moving separates running from walking, and the baby taps like
  // the runner, so only its age can hold the dust back.
  const Case cases[] = {{30, ScriptedControls::Mode::Tap, true},
                        {30, ScriptedControls::Mode::Hold, false},
                        {0.5f, ScriptedControls::Mode::Tap, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.age);
    Stage s(k.age);
    s.f.controls.mode = k.mode;
    s.f.Seconds(2);
    // The player must be moving in all three cases, or the missing dust would prove nothing.
    ASSERT_GT(s.player->Speed(), 0);
    engine::ParticleSystem& dust = *Stage::Look(*s.player).RunDust();
    EXPECT_EQ(dust.isEmitting(), k.dust);
    if (k.dust) {
      // The rate follows the speed at two particles a second for each unit: a speed of 3 gives 6.
      EXPECT_NEAR(dust.emission().rateOverTime, s.player->Speed() * 2, 1e-4f);
    }
  }
}

TEST(CharacterLookStage, AnEnemyNearThePlayerShowsItsCircle) {
  Stage s;
  ZevovaManager& enemy = s.AddTurnip(2.5f, RelationshipType::Enemies);
  // Nearer than the enemy, so if closeness alone brought up the circle this one would show it too.
  ZevovaManager& friendly = s.AddTurnip(1.5f, RelationshipType::Friends);
  // AddTurnip holds its characters still; both are released alike, which leaves the relation as
  // the difference that matters.
  enemy.Data().canMove = true;
  friendly.Data().canMove = true;
  s.f.Frames(2);
  EXPECT_TRUE(Stage::Look(enemy).EnemyCircleShown());
  EXPECT_FALSE(Stage::Look(friendly).EnemyCircleShown());
  // Made friends, the mark goes.
  enemy.Zevova().relationshipType = RelationshipType::Strangers;
  // The relation is now Strangers and the distance was not reset, so ceasing to be an enemy is
  // enough to take the circle away.
  s.f.Frames(2);
  EXPECT_FALSE(Stage::Look(enemy).EnemyCircleShown());
}

}  // namespace
}  // namespace sprigel::presentation
