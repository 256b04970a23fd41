// The characters act out what they do: the arms and the body during an interaction, the hands meeting
// the partner's, the pose at rest again afterwards, hand in hand and on the leash, and a lightning
// death darkening the look.

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "presentation/character_look.hpp"
#include "presentation/stage_look.hpp"
#include "simulation/stage/character_manager.hpp"
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/pet_manager.hpp"
#include "simulation/stage/stage_fixture.hpp"
#include "simulation/stage/zevova_manager.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace sprigel::presentation {
namespace {

using sprigel::testing::StageFixture;

// Limit, in stage units, under which two points count as one. It applies where a hand or a leash
// end must sit on another point, while the comparisons with a rest pose allow 0.05.
constexpr float kNear = 1e-3f;

// A dressed stage with the player alone on it. The fixture owns the controller and the characters,
// so `c` and `player` are borrowed and valid as long as `f` lives.
struct Stage {
  StageFixture f;
  GameController* c = nullptr;
  ZevovaManager* player = nullptr;

  // The look goes onto the controller before the first frame runs, so that frame already works on
  // a dressed player.
  Stage() {
    c = &f.PrepareEmptyStage(30);
    c->gameObject().AddComponent<StageLook>(*c);
    player = c->Player();
    f.Frames(1);
  }

  // A turnip or a pet standing `dx` to the player's right.
  CharacterManager& Add(bool pet, float dx) {
    // The offset becomes an absolute position here, because the life's record and the transform
    // both take stage coordinates.
    const float x = player->PositionX() + dx;
    if (pet) {
      // The pet's record is filled by hand and then moved into the life's list. The list owns it
      // from there, so it is reached through `back()` afterwards.
      std::unique_ptr<PetData> record = f.life.CreatePet(0);
      record->active = true;
      record->ageYears = 4;
      f.life.zevovaList.push_back(std::move(record));
    } else {
      f.life.AddZevova(0, RelationshipType::Friends, 30, 30, true, x, Hats::NO_HAT);
    }
    // Both branches append to the list, so `back()` is the new record whichever of them ran.
    CharacterManager& other = *c->AddZevovaFromData(*f.life.zevovaList.back());
    // The distances in these tests count on the partner staying where it was put, so it may not
    // wander off on its own.
    other.Data().canMove = false;
    other.transform().SetPosition({x, player->transform().position().y, 0});
    f.Frames(1);
    return other;
  }

  // The pointer is dereferenced straight away, so the character must already be wearing its look.
  static CharacterLook& Look(CharacterManager& m) { return *m.gameObject().GetComponent<CharacterLook>(); }
  // Depth is left out: two hands drawn at different z still meet if their x and y agree.
  static float Dist(engine::Vec3 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }
};

// Starts the same interaction on both sides, each naming the other as partner, without going
// through the controller's flow.
void Both(CharacterManager& a, CharacterManager& b, Interactions interaction) {
  a.PlayInteraction(interaction, &b);
  b.PlayInteraction(interaction, &a);
}

// The rest positions are taken once, before the loop, so an offset left behind by one interaction
// shows up in the checks of a later one as well.
TEST(CharacterGestures, EveryInteractionIsActedOutByTheBodyAndTheArmsThenTheyRest) {
  Stage s;
  CharacterManager& npc = s.Add(false, 1.1f);
  CharacterLook& look = Stage::Look(*s.player);
  const engine::Vec3 restL = look.HandWorld(-1), restR = look.HandWorld(1);
  for (int v = 1; v <= ToInt(Interactions::RPS_Scissors); ++v) {
    if (v == 2) continue;
    const auto interaction = static_cast<Interactions>(v);
    SCOPED_TRACE(ToString(interaction));
    Both(*s.player, npc, interaction);
    // At 0.6 seconds the gesture is under way, so the clip's state and the hands' distance from
    // rest can both be read.
    s.f.Seconds(0.6);
    const auto state = look.Animator().GetCurrentAnimatorStateInfo();
    EXPECT_FALSE(state.IsName("IDLE"));
    // Relies on the order of the enum: from RPS_Rock to the end of the loop every value is handled
    // as one of these moves.
    const bool rps = v >= ToInt(Interactions::RPS_Rock);
    if (rps) {
      // The partner was added at a positive offset, so the player is the left one of the pair and
      // the partner plays the mirrored clip.
      EXPECT_TRUE(state.IsName("ROCK_LEFT"));
      EXPECT_TRUE(Stage::Look(npc).Animator().GetCurrentAnimatorStateInfo().IsName("ROCK_RIGHT"));
    }
    // The travel of both hands is added up, so a gesture that moves one arm and leaves the other
    // hanging still passes.
    EXPECT_GT(Stage::Dist(look.HandWorld(-1), restL) + Stage::Dist(look.HandWorld(1), restR), 0.1f);
    // After its length the pose and the lean are back at rest, whatever the manager still says.
    s.f.Seconds(CharacterClipLengths::kInteraction);
    // By now 0.6 seconds plus the full length have passed and nobody has ended the interaction, so
    // the look must have come back to rest by itself.
    EXPECT_LT(Stage::Dist(look.HandWorld(-1), restL), 0.05f);
    EXPECT_LT(Stage::Dist(look.HandWorld(1), restR), 0.05f);
    // The lean has to be exactly zero, since a small remaining angle would tilt the body for the
    // rest of its life.
    EXPECT_FLOAT_EQ(s.player->transform().Find("body/grown")->localEulerAngles().z, 0);
    // Both sides are released before the next value starts, so no round begins with a partner
    // still busy in the previous one.
    s.player->EndInteractionOrReaction();
    npc.EndInteractionOrReaction();
  }
}

// Every case builds its own stage, so a pose from the case before cannot help the hands to meet.
TEST(CharacterGestures, HandsMeetThePartnersWhereTheGestureReaches) {
  struct Case {
    Interactions interaction;
    bool aboveHeads;
  };
  const Case cases[] = {{Interactions::PC_HUG, false},
                        {Interactions::B_HighFive, true},
                        {Interactions::PC_WalkingHandInHand, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(ToString(k.interaction));
    Stage s;
    CharacterManager& npc = s.Add(false, 1.1f);
    Both(*s.player, npc, k.interaction);
    s.f.Seconds(0.75);
    // The player's right hand and the partner's left one, on the side they face each other.
    const engine::Vec3 mine = Stage::Look(*s.player).HandWorld(1);
    const engine::Vec3 theirs = Stage::Look(npc).HandWorld(-1);
    EXPECT_LT(Stage::Dist(mine, theirs), kNear);
    // With the partner 1.1 to the right the hands meet about 0.55 from each body. Checking the
    // midpoint rules out one arm doing all the reaching.
    EXPECT_NEAR(mine.x, (s.player->PositionX() + npc.PositionX()) / 2, 0.05f);
    if (k.aboveHeads) {
      // The shoulder at rest is the reference because it does not move with the gesture.
      EXPECT_GT(mine.y, Stage::Look(*s.player).RestShoulder(1).y + 0.3f);
    }
    // A partner that only waits for its reaction does not act.
    npc.PlayInteraction(Interactions::B_JumpArmsUp, s.player);
    // The player still carries the interaction of the case, so the two sides now differ, and a
    // single frame must be enough to bring the partner's hand to rest.
    s.f.Frames(1);
    EXPECT_LT(Stage::Dist(Stage::Look(npc).HandWorld(-1), Stage::Look(npc).RestHand(-1)), 0.05f);
  }
}

TEST(CharacterGestures, JumpingArmsUpRaisesBothHandsAboveTheHead) {
  Stage s;
  // No partner is given: the gesture has to work for a character on its own.
  s.player->PlayInteraction(Interactions::B_JumpArmsUp, nullptr);
  s.f.Seconds(0.7);
  // The head's height is read at the same moment as the hands, so a lift of the whole body counts
  // for both and cannot pass for raised arms.
  const float head = s.player->transform().Find("body/grown/bone/hair")->position().y;
  CharacterLook& look = Stage::Look(*s.player);
  EXPECT_GT(look.HandWorld(-1).y, head);
  EXPECT_GT(look.HandWorld(1).y, head);
}

TEST(CharacterGestures, TheControllersInteractionIsActedAndTheReactionFollowsOnThePartner) {
  Stage s;
  // At a distance of 4 the two do not stand together yet, hence the wait for the interaction
  // below.
  CharacterManager& npc = s.Add(false, 4);
  ASSERT_TRUE(s.c->PrepareInteraction(npc, InteractionType::Intimacy));
  // The wait ends as soon as the player acts and gives up after 600 frames, so an interaction that
  // never starts fails at the next line instead of hanging the test.
  for (int i = 0; i < 600 && !s.player->OnReactionOrInteraction(); ++i) s.f.Frames(1);
  ASSERT_TRUE(s.player->OnReactionOrInteraction());
  // The flow picks the interaction, so the test compares with the flow's choice rather than with a
  // fixed value.
  EXPECT_EQ(s.player->CurrentInteraction(), s.c->Flow().CurrentInteraction());
  EXPECT_EQ(s.player->InteractionPartner(), &npc);
  s.f.Frames(2);
  EXPECT_FALSE(Stage::Look(*s.player).Animator().GetCurrentAnimatorStateInfo().IsName("IDLE"));
  s.f.Seconds(CharacterClipLengths::kInteraction);
  EXPECT_EQ(s.player->CurrentInteraction(), Interactions::None);
  EXPECT_EQ(npc.CurrentInteraction(), Interactions::None);
  // The reaction is noted before time runs on, so the check below judges the one that followed the
  // interaction.
  const Reactions reaction = npc.CurrentReaction();
  s.f.Seconds(0.2);
  // The test does not decide which reaction comes. A neutral or absent one need not show a clip,
  // so nothing is asked of it.
  if (reaction != Reactions::Neutral && reaction != Reactions::NULL_) {
    EXPECT_EQ(Stage::Look(npc).Animator().GetCurrentAnimatorStateInfo().IsName("IDLE"), false);
  }
}

TEST(CharacterGestures, HandInHandTheHandsMeetHalfwayWhileWalking) {
  Stage s;
  CharacterManager& npc = s.Add(false, 0.9f);
  // The player's side alone takes the hand, and the partner's arm must still follow.
  s.player->HoldHand(npc);
  for (int i = 0; i < 20; ++i) {
    // Both move by the same 0.05, so they stay 0.9 apart. One hand trailing a frame behind the
    // other would be off by about 0.05, fifty times the limit.
    s.player->transform().Translate({0.05f, 0, 0});
    npc.transform().Translate({0.05f, 0, 0});
    s.f.Frames(1);
    const engine::Vec3 mine = Stage::Look(*s.player).HandWorld(1);
    ASSERT_LT(Stage::Dist(mine, Stage::Look(npc).HandWorld(-1)), kNear) << i;
    ASSERT_NEAR(mine.x, (s.player->PositionX() + npc.PositionX()) / 2, 0.05f);
  }
}

TEST(CharacterGestures, APetOnTheLeashIsTiedToThePlayersHand) {
  Stage s;
  // The cast holds because `Add(true, ...)` makes the character from a pet's record.
  auto& pet = static_cast<PetManager&>(s.Add(true, 1.3f));
  const engine::LineRenderer* leash = Stage::Look(pet).Leash();
  ASSERT_NE(leash, nullptr);
  // The line exists from the start and is merely switched off, so the same pointer serves for the
  // whole test.
  EXPECT_FALSE(leash->gameObject().activeInHierarchy());
  pet.WalkInHand();
  s.player->HoldHand(pet);
  s.f.Frames(2);
  ASSERT_TRUE(leash->gameObject().activeInHierarchy());
  const engine::Vec3 hand = Stage::Look(*s.player).HandWorld(1);
  // The line's points are local to its own object and need transforming before they can be
  // compared with a hand in world space.
  const engine::Vec3 tied = leash->transform().TransformPoint(leash->GetPosition(0));
  EXPECT_LT(Stage::Dist(hand, tied), kNear);
  const engine::Vec3 collar =
      leash->transform().TransformPoint(leash->GetPosition(leash->positionCount() - 1));
  // The far end must be clear of the player and near the pet, which stands at 1.3, so a line
  // collapsed into the hand fails here.
  EXPECT_GT(collar.x, s.player->PositionX() + 0.5f);
  EXPECT_LT(Stage::Dist(collar, pet.transform().position()), 1.2f);
  // Both sides let go, and one frame later the line must be hidden again.
  pet.WalkOutHand();
  s.player->WalkOutHand();
  s.f.Frames(1);
  EXPECT_FALSE(leash->gameObject().activeInHierarchy());
}

TEST(CharacterGestures, ALightningDeathFadesToBlackAndAnOrdinaryOneDoesNot) {
  Stage s;
  CharacterManager& struck = s.Add(false, 1.5f);
  CharacterManager& ordinary = s.Add(false, -1.5f);
  // The colour is taken while the character is alive, to compare its alpha with the one after the
  // fade.
  const engine::Color lit = struck.transform()
                                .Find("body/grown/bone/bulb/trunk")
                                ->gameObject()
                                .GetComponent<engine::SpriteRenderer>()
                                ->color();
  struck.DoDie(true);
  ordinary.DoDie(false);
  s.f.Seconds(0.15);
  // At 0.15 seconds the clip already plays but the darkening has not begun; by 0.75 seconds in all
  // it must be complete.
  EXPECT_FLOAT_EQ(Stage::Look(struck).Darkness(), 0);
  EXPECT_TRUE(Stage::Look(struck).Animator().GetCurrentAnimatorStateInfo().IsName("DEATH_LIGHTNING"));
  EXPECT_TRUE(Stage::Look(ordinary).Animator().GetCurrentAnimatorStateInfo().IsName("DEATH"));
  s.f.Seconds(0.6);
  EXPECT_FLOAT_EQ(Stage::Look(struck).Darkness(), 1);
  EXPECT_FLOAT_EQ(Stage::Look(ordinary).Darkness(), 0);
  // Trunk, face and hair have separate renderers, so the darkness has to reach each of them.
  for (const char* part :
       {"body/grown/bone/bulb/trunk", "body/grown/bone/bulb/face", "body/grown/bone/hair"}) {
    SCOPED_TRACE(part);
    const auto* struckPart =
        struck.transform().Find(part)->gameObject().GetComponent<engine::SpriteRenderer>();
    const auto* ordinaryPart =
        ordinary.transform().Find(part)->gameObject().GetComponent<engine::SpriteRenderer>();
    // A sum of zero means that all three channels are zero, as long as none is negative.
    EXPECT_FLOAT_EQ(struckPart->color().r + struckPart->color().g + struckPart->color().b, 0);
    EXPECT_GT(ordinaryPart->color().r + ordinaryPart->color().g, 0.5f);
  }
  // The fade touches the colour and not the alpha: the struck body turns black but stays as opaque
  // as before.
  EXPECT_FLOAT_EQ(lit.a, struck.transform()
                             .Find("body/grown/bone/bulb/trunk")
                             ->gameObject()
                             .GetComponent<engine::SpriteRenderer>()
                             ->color()
                             .a);
}

}  // namespace
}  // namespace sprigel::presentation
