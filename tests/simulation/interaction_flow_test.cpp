/*
 * Plays whole interactions through InteractionFlow and checks what each stage leaves in the
 * player's data, the partner's data, the life's counters and the recording HUD. A round is
 * prepared, then OnPlayerInteractionEnds turns a fixed draw into a result; after a turnip's
 * failure, OnOtherReactionEnds opens a counter-reaction that stays active until
 * OnCounterReactionAnimationEnds applies the answer. Rock-paper-scissors and grave visits start
 * through their own calls. The flow remembers the partner and the requested change between calls,
 * so the order of calls matters.
 */
#include "simulation/interaction_flow.hpp"

#include "life_fixture.hpp"

#include "data/constants.hpp"
#include "data/life_data.hpp"
#include "lib/random.hpp"
#include "simulation/interaction_chance.hpp"

#include <gtest/gtest.h>

namespace sprigel {
namespace {

using RT = RelationshipType;
using testing::LifeFixture;

constexpr int kSureOk = 0;    // a draw that every chance of 5 or more turns good
constexpr int kSureKo = 100;  // a draw that every chance below 95 turns bad

// Starts the player's bars at 50, which leaves room for a change of 20 either way without
// clamping. The base class is built first, then playerLife, then flow, so both exist when the
// constructor body calls SetPlayer.
struct FlowFixture : LifeFixture {
  FlowFixture() {
    player.belonging = player.intimacy = player.physicalContact = 50;
    flow.SetPlayer(&playerLife);
  }
  // Prepares and plays an interaction with `partner` up to its result.
  std::optional<InteractionFlow::ResultApplied> Play(InteractionPartner partner, InteractionType kind,
                                                     int draw) {
    // The preparation's own result is dropped: if none was made, the next call has nothing to
    // apply and returns empty, which the callers' ASSERT_TRUE catches.
    flow.PrepareInteraction(partner, kind, 0, 3, ctx);
    return flow.OnPlayerInteractionEnds(ctx, firstInteractionOk, draw);
  }
  TurnipLife playerLife{player, true};
  InteractionFlow flow;
  // Has to be false for these tests: a true flag makes the next result OK whatever the draw, so
  // kSureKo could not produce a failure.
  bool firstInteractionOk = false;
};

TEST(InteractionFlowTest, PreparingChoosesTheGestureAndWhoWalksUp) {
  FlowFixture f;
  auto friendData = f.Npc(RT::Friends);
  TurnipLife friendLife(friendData, false);
  EXPECT_FALSE(f.flow.PrepareInteraction({}, InteractionType::Belonging, 0, 3, f.ctx));
  EXPECT_FALSE(f.flow.WaitingInteraction());
  const auto prep =
      f.flow.PrepareInteraction({&friendLife, nullptr}, InteractionType::PhysicalContact, 0, 3, f.ctx);
  ASSERT_TRUE(prep);
  EXPECT_EQ(prep->interaction, Interactions::PC_WalkingHandInHand);
  EXPECT_FLOAT_EQ(prep->distance, Constants::INTERACTION_WALK_HAND_IN_HAND_DISTANCE);
  EXPECT_TRUE(prep->playerApproaches);
  EXPECT_TRUE(f.flow.WaitingInteraction());
  EXPECT_TRUE(f.flow.IsActiveInteractionOrCounterReaction());
  f.flow.CancelInteraction();
  EXPECT_FALSE(f.flow.IsActiveInteractionOrCounterReaction());
  EXPECT_FALSE(f.flow.OnPlayerInteractionEnds(f.ctx, f.firstInteractionOk, kSureOk));  // nothing to apply
}

// Takes one enemy through a success, a failure with its counter-reaction, and a game of
// rock-paper-scissors. Each round must block offending while it runs and release it at its end.
TEST(InteractionFlowTest, AnEnemyOffendsAgainOnceAnInteractionIsOver) {
  FlowFixture f;
  auto enemyData = f.Npc(RT::Enemies);
  TurnipLife enemy(enemyData, false);
  // Reads the flow's state afresh on each call, so the enemy can be asked again after every step.
  // The player's age is an input too.
  auto offends = [&] {
    TurnipLife::OffendSituation situation;
    situation.interactionOrCounterReaction = f.flow.IsActiveInteractionOrCounterReaction();
    return enemy.CheckOffend(situation, f.player.ageYears);
  };
  f.flow.PrepareInteraction({&enemy, nullptr}, InteractionType::Belonging, 0, 3, f.ctx);
  EXPECT_FALSE(offends());  // never while an interaction is prepared
  ASSERT_TRUE(f.flow.OnPlayerInteractionEnds(f.ctx, f.firstInteractionOk, kSureOk));
  EXPECT_FALSE(f.flow.WaitingInteraction());
  EXPECT_TRUE(offends());

  // After a failure the counter-reaction keeps it from offending until it has been answered.
  f.player.ageYears += 2;
  f.flow.PrepareInteraction({&enemy, nullptr}, InteractionType::Belonging, 0, 3, f.ctx);
  ASSERT_TRUE(f.flow.OnPlayerInteractionEnds(f.ctx, f.firstInteractionOk, kSureKo));
  EXPECT_FALSE(offends());
  // True means an answer is now awaited, so the flow still counts as active until that answer's
  // animation ends.
  EXPECT_TRUE(f.flow.OnOtherReactionEnds(enemyData, f.hud));
  EXPECT_FALSE(offends());
  f.flow.OnCounterReactionAnimationEnds(CounterReaction::Indiference, f.ctx);
  EXPECT_TRUE(offends());

  // And after a game of rock-paper-scissors.
  f.player.ageYears += 2;
  f.flow.PrepareInteractionRockPaperScissors(&enemy, Interactions::RPS_Rock, 0, 3, f.ctx);
  EXPECT_FALSE(offends());
  ASSERT_TRUE(f.flow.OnRockPaperScissorsEnds(f.ctx));
  EXPECT_TRUE(offends());
}

// The known turnip's multiplier of 2 turns a base of 10 into 20, so intimacy goes from 50 to 70 on
// both sides, while the relationship bar gains a single point.
TEST(InteractionFlowTest, ASuccessMovesPointsBarsAndIsCounted) {
  FlowFixture f;
  LifeData life;
  life.zevovaData = std::make_unique<ZevovaData>(f.player);
  f.ctx.life = &life;
  f.ctx.timeYears = 7.5f;
  auto knownData = f.Npc(RT::Known, 50);
  knownData.relationProgressBar = 2;
  TurnipLife known(knownData, false);
  const auto applied = f.Play({&known, nullptr}, InteractionType::Intimacy, kSureOk);
  ASSERT_TRUE(applied);
  EXPECT_EQ(applied->outcome.result, InteractionResult::OK);
  EXPECT_EQ(knownData.relationProgressBar, 3);
  EXPECT_EQ(applied->points.followUp, PointsFollowUp::ShowBarThenCheck);
  EXPECT_FLOAT_EQ(f.player.intimacy, 70);  // known OK multiplier 2
  EXPECT_FLOAT_EQ(knownData.intimacy, 70);
  EXPECT_TRUE(knownData.lastInteractionResult);
  EXPECT_FLOAT_EQ(knownData.lastInteractionTime, 7.5f);
  EXPECT_EQ(life.interactionsTotalOk, 1);
  ASSERT_EQ(f.hud.reactionsShown.size(), 1u);
  EXPECT_EQ(f.hud.reactionsShown[0].reaction, Reactions::Gratitude);
  EXPECT_FALSE(f.flow.OnOtherReactionEnds(knownData, f.hud));  // no counter-reaction: the bars hide
  EXPECT_EQ(f.hud.otherBarsHidden.back().name, "Npc");

  // A neutral result changes neither bars nor points, but is counted.
  knownData.lastInteractionResult = false;
  // Using the chance itself as the draw lands in the middle of the neutral band: at a chance of
  // 50, draws from 46 to 55 are neutral. It is computed here because the success above has already
  // changed the data it reads.
  const int chance =
      GetPercentPossibilityOfGoodInteraction(f.player, knownData, InteractionType::Intimacy, f.ctx.season);
  const auto neutral = f.Play({&known, nullptr}, InteractionType::Intimacy, chance);  // inside the band
  ASSERT_TRUE(neutral);
  EXPECT_EQ(neutral->outcome.result, InteractionResult::Neutral);
  EXPECT_EQ(knownData.relationProgressBar, 3);
  EXPECT_FLOAT_EQ(f.player.intimacy, 70);
  // The flag was reset to false before this round, so a neutral result must have written true.
  EXPECT_TRUE(knownData.lastInteractionResult);
  EXPECT_EQ(life.interactionsTotalNeutral, 1);
  EXPECT_FALSE(f.flow.IsActiveInteractionOrCounterReaction());
}

// Success with the hand-in-hand gesture marks both lives as walking and the player as checking
// romance. The relationship is then checked at once, without showing the bar first as an ordinary
// success does.
TEST(InteractionFlowTest, AWalkHandInHandStartsTheRomanceGaugeAndChecksAtOnce) {
  FlowFixture f;
  auto friendData = f.Npc(RT::Friends);
  friendData.relationProgressBar = 4;
  TurnipLife friendLife(friendData, false);
  const auto applied = f.Play({&friendLife, nullptr}, InteractionType::PhysicalContact, kSureOk);
  ASSERT_TRUE(applied);
  EXPECT_TRUE(applied->outcome.walkInHand);
  EXPECT_TRUE(f.playerLife.WalkingHandInHand());
  EXPECT_TRUE(f.playerLife.CheckingRomance());
  EXPECT_TRUE(friendLife.WalkingHandInHand());
  EXPECT_EQ(f.hud.romanceGauges.size(), 1u);
  EXPECT_EQ(applied->points.followUp, PointsFollowUp::CheckNow);
}

// The failure asks for 10 times 1.5, so −15, but bars of 5 can only fall to 0. Sorry returns the
// 15 asked for, not the 5 lost, so both end at 15. The flow must therefore keep the unclamped
// change until the answer arrives.
TEST(InteractionFlowTest, SorryUndoesTheRequestedChangeEvenWhereTheBarsWereClamped) {
  FlowFixture f;
  f.player.physicalContact = 5;
  auto knownData = f.Npc(RT::Known, 5);
  // After a good last interaction the reaction would be Denial; with false the kind decides, which
  // gives Afraid for physical contact.
  knownData.lastInteractionResult = false;
  TurnipLife known(knownData, false);
  ASSERT_TRUE(f.Play({&known, nullptr}, InteractionType::PhysicalContact, kSureKo));
  EXPECT_FLOAT_EQ(f.player.physicalContact, 0);  // asked for −15, clamped at 0
  EXPECT_FLOAT_EQ(knownData.physicalContact, 0);
  EXPECT_EQ(f.hud.reactions.back(), Reactions::Afraid);
  EXPECT_TRUE(f.flow.OnOtherReactionEnds(knownData, f.hud));
  ASSERT_EQ(f.hud.counterReactionPanels.size(), 1u);
  EXPECT_FALSE(f.hud.counterReactionPanels[0].inGrave);
  const auto out = f.flow.OnCounterReactionAnimationEnds(CounterReaction::Sorry, f.ctx);
  EXPECT_TRUE(out.withPartner);
  EXPECT_FLOAT_EQ(f.player.physicalContact, 15);
  EXPECT_FLOAT_EQ(knownData.physicalContact, 15);
  EXPECT_EQ(f.hud.buttonsEnabled, 1);
  EXPECT_FLOAT_EQ(f.hud.otherBarsHidden.back().delay, 0.5f);
  EXPECT_FALSE(f.flow.IsActiveInteractionOrCounterReaction());
}

// A parent keeps its relationship but loses 20 years of life expectancy, and the player loses 3. A
// known turnip becomes an enemy instead, and the HUD is told of the new relationship.
TEST(InteractionFlowTest, OffendingCostsFamilyItsLifeAndTurnsOthersIntoEnemies) {
  {
    FlowFixture f;
    f.player.lifeExpectancy = 80;
    auto parentData = f.Npc(RT::Parent, 60);
    parentData.lifeExpectancy = 90;
    parentData.lastInteractionResult = false;
    TurnipLife parent(parentData, false);
    ASSERT_TRUE(f.Play({&parent, nullptr}, InteractionType::Belonging, kSureKo));
    EXPECT_FLOAT_EQ(f.player.belonging, 30);  // family KO multiplier 2: −20
    f.flow.OnOtherReactionEnds(parentData, f.hud);
    const auto out = f.flow.OnCounterReactionAnimationEnds(CounterReaction::Offend, f.ctx);
    EXPECT_FALSE(out.partnerRung.changed);
    EXPECT_EQ(parentData.relationshipType, RT::Parent);
    EXPECT_FLOAT_EQ(parentData.lifeExpectancy, 70);
    // The failure had already taken 20 from belonging, 60 to 40, before Offend halved it. The two
    // bars that the interaction did not touch go straight from 60 to 30.
    EXPECT_FLOAT_EQ(parentData.belonging, 20);  // 40 halved
    EXPECT_FLOAT_EQ(parentData.intimacy, 30);
    EXPECT_FLOAT_EQ(parentData.physicalContact, 30);
    EXPECT_FLOAT_EQ(f.player.lifeExpectancy, 77);
    EXPECT_FLOAT_EQ(f.player.belonging, 70);  // twice the loss given back
  }
  {
    FlowFixture f;
    auto knownData = f.Npc(RT::Known, 60);
    TurnipLife known(knownData, false);
    ASSERT_TRUE(f.Play({&known, nullptr}, InteractionType::Belonging, kSureKo));
    f.flow.OnOtherReactionEnds(knownData, f.hud);
    const auto out = f.flow.OnCounterReactionAnimationEnds(CounterReaction::Offend, f.ctx);
    EXPECT_TRUE(out.partnerRung.changed);
    EXPECT_TRUE(out.partnerRung.reactAnger);
    EXPECT_EQ(knownData.relationshipType, RT::Enemies);
    EXPECT_EQ(f.hud.relationshipChanges.back().newRelation, ToInt(RT::Enemies));
  }
}

// A pet's failure ends the round by itself: the flow is free as soon as the result is applied, and
// a caller must not wait for an answer.
TEST(InteractionFlowTest, APetThatSaysNoRunsAwayWithoutACounterReaction) {
  FlowFixture f;
  PetData petData;
  petData.name = "Pet";
  petData.characterType = CharacterType::NpcPet;
  petData.canMove = true;
  PetLife pet(petData);
  const auto applied = f.Play({nullptr, &pet}, InteractionType::Intimacy, kSureKo);
  ASSERT_TRUE(applied);
  EXPECT_TRUE(applied->outcome.runAway);
  EXPECT_EQ(f.hud.reactions.back(), Reactions::Denial);
  EXPECT_EQ(petData.relationProgressBar, 3);
  EXPECT_FALSE(f.flow.IsActiveInteractionOrCounterReaction());
  EXPECT_FALSE(f.flow.OnOtherReactionEnds(petData, f.hud));
  EXPECT_TRUE(f.hud.counterReactionPanels.empty());
}

// Thirty games from a fixed seed keep the run repeatable, and the bars must come out exactly as
// they went in.
TEST(InteractionFlowTest, RockPaperScissorsChangesOnlyReactionsTimeAndTheResultFlag) {
  FlowFixture f;
  f.ctx.timeYears = 3;
  auto hatData = f.Npc(RT::Strangers, 40);
  hatData.isRockPaperScissors = true;
  hatData.lastInteractionResult = false;
  hatData.hat = Hats::HAT_40_Mushroom;
  TurnipLife hatWearer(hatData, false);
  Random::setSeed(99);
  int wins = 0;
  for (int game = 0; game < 30; ++game) {
    const auto prep =
        f.flow.PrepareInteractionRockPaperScissors(&hatWearer, Interactions::RPS_Paper, 0, 1.3f, f.ctx);
    ASSERT_TRUE(prep);
    EXPECT_FALSE(prep->playerApproaches);
    EXPECT_FLOAT_EQ(prep->distance, Constants::INTERACTION_ROCKPAPERSCISSORS_DISTANCE);
    // Must be read before the game ends, because ending it forgets the partner.
    const Interactions other = f.flow.OtherZevovaRPSInteraction();
    const auto ended = f.flow.OnRockPaperScissorsEnds(f.ctx);
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->result, RockPaperScissorsOutcome(Interactions::RPS_Paper, other));
    if (ended->result == RPS_Result::Win) ++wins;
  }
  EXPECT_EQ(static_cast<int>(f.hud.hatWins.size()), wins);
  EXPECT_GT(wins, 0);
  EXPECT_TRUE(hatData.lastInteractionResult);
  EXPECT_FLOAT_EQ(hatData.lastInteractionTime, 3);
  EXPECT_FLOAT_EQ(hatData.belonging, 40);
  EXPECT_EQ(hatData.relationProgressBar, 4);
  EXPECT_FLOAT_EQ(f.player.belonging, 50);
  EXPECT_FALSE(f.flow.OnRockPaperScissorsEnds(f.ctx));  // the partner is forgotten
}

// The enemy's grave and the pet are marked as visited at once, but the partner's grave waits for
// an answer. Crying there takes 7.5 from each of the three bars, 50 to 42.5.
TEST(InteractionFlowTest, AGraveVisitOpensThePanelAndTheAnswerCostsTheBars) {
  FlowFixture f;
  ZevovaData partnerGrave = f.Npc(RT::Partner);
  partnerGrave.name = "Love";
  partnerGrave.died = true;
  ZevovaData enemyGrave = f.Npc(RT::Enemies);
  enemyGrave.died = true;
  PetData strangerPet;
  strangerPet.characterType = CharacterType::NpcPet;

  EXPECT_EQ(f.flow.SetVisitingGrave(enemyGrave, true, f.ctx), InteractionFlow::GraveVisit::MarkedVisited);
  EXPECT_TRUE(enemyGrave.graveVisited);
  EXPECT_EQ(f.flow.SetVisitingGrave(strangerPet, true, f.ctx), InteractionFlow::GraveVisit::MarkedVisited);
  EXPECT_TRUE(f.hud.counterReactionPanels.empty());

  EXPECT_EQ(f.flow.SetVisitingGrave(partnerGrave, false, f.ctx), InteractionFlow::GraveVisit::Started);
  EXPECT_TRUE(f.flow.VisitingGrave());
  ASSERT_EQ(f.hud.counterReactionPanels.size(), 1u);
  EXPECT_TRUE(f.hud.counterReactionPanels[0].inGrave);
  EXPECT_EQ(f.hud.counterReactionPanels[0].graveName, "Love");
  EXPECT_EQ(f.hud.tutorialsStarted.back(), TutorialType::TUTORIAL_9_GRAVE_REACTION);
  EXPECT_EQ(f.flow.SetVisitingGrave(enemyGrave, true, f.ctx), InteractionFlow::GraveVisit::Ignored);

  const auto out = f.flow.OnCounterReactionAnimationEnds(CounterReaction::Cry, f.ctx);
  EXPECT_TRUE(out.atGrave);
  EXPECT_FLOAT_EQ(out.graveLoss, 7.5f);
  EXPECT_FLOAT_EQ(f.player.belonging, 42.5f);
  EXPECT_FLOAT_EQ(f.player.intimacy, 42.5f);
  EXPECT_FLOAT_EQ(f.player.physicalContact, 42.5f);
  EXPECT_TRUE(partnerGrave.graveVisited);
  EXPECT_FALSE(f.flow.VisitingGrave());
}

}  // namespace
}  // namespace sprigel
