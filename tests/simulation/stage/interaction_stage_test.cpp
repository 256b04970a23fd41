// Interactions on stage: the approach, the result and the partner's reaction, the counter-reaction
// panel answered, rock-paper-scissors against a hat wearer, and who can be picked.

#include "simulation/autopilot.hpp"
#include "simulation/death_rules.hpp"
#include "simulation/interaction_choice.hpp"
#include "simulation/stage/character_manager.hpp"
#include "simulation/stage/stage_fixture.hpp"
#include "simulation/stage/zevova_manager.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace sprigel::testing {
namespace {

ZevovaManager& AddTurnip(StageFixture& f, GameController& c, RelationshipType relation, float x) {
  f.life.AddZevova(0, relation, 20, 30, true, x, Hats::NO_HAT);
  // The record joins the life's list first and is then taken from its end, so nothing may be added
  // between the two calls.
  auto& turnip = static_cast<ZevovaManager&>(*c.AddZevovaFromData(*f.life.zevovaList.back()));
  // The turnip stays where it was put, which keeps the distances and the time of an approach
  // predictable.
  turnip.Zevova().canMove = false;
  return turnip;
}

// Each counted interaction falls under one of the three results, so the sum grows by one whatever
// the outcome was.
int Interactions(const LifeData& life) {
  return life.interactionsTotalOk + life.interactionsTotalNeutral + life.interactionsTotalKo;
}

// Plays one interaction to its end (the reaction over and, when offered, the panel answered).
void PlayOne(StageFixture& f, GameController& c, CharacterManager& other, CounterReaction answer) {
  // A failed ASSERT leaves this helper but not the test that called it. The caller has to check
  // the state again before going on.
  ASSERT_TRUE(c.PrepareInteraction(other, InteractionType::Intimacy));
  f.Seconds(6);
  // The panel depends on how the interaction went. Left unanswered, it would keep the interaction
  // open.
  if (c.CounterReactionOffered()) {
    c.ChooseCounterReaction(answer);
    f.Seconds(CharacterTimings::kNeutralReaction + 0.1);
  }
}

TEST(StageInteraction, TheApproachEndsAtItsDistanceThenTheResultAndReactionPlayAndControlReturns) {
  StageFixture f;
  GameController& c = f.PrepareEmptyStage(20);
  ZevovaManager& stranger = AddTurnip(f, c, RelationshipType::Strangers, 4);
  ZevovaManager& player = *c.Player();
  ASSERT_TRUE(c.CanSelectForInteraction(stranger));
  ASSERT_TRUE(c.PrepareInteraction(stranger, InteractionType::Intimacy));
  EXPECT_FALSE(player.ControlEnabled());
  EXPECT_TRUE(c.InteractionInProgress());
  // A second pick while one plays is refused.
  EXPECT_FALSE(c.PrepareInteraction(stranger, InteractionType::Belonging));
  // Read after the interaction was prepared, because the distance belongs to the one the flow has
  // picked.
  const float distance = InteractionDistance(c.Flow().CurrentInteraction());
  // Runs frame by frame, so the gap is measured on the very frame the approach ends. After 600
  // frames the assert below reports an approach that never did.
  for (int i = 0; i < 600 && !player.OnReactionOrInteraction(); ++i) f.Frames(1);
  ASSERT_TRUE(player.OnReactionOrInteraction());
  EXPECT_NEAR(stranger.PositionX() - player.PositionX(), distance, 0.05f);
  // Nothing is counted on arrival. The result falls when the interaction clip is over.
  EXPECT_EQ(Interactions(f.life), 0);
  f.Seconds(CharacterClipLengths::kInteraction + 0.05);
  EXPECT_EQ(Interactions(f.life), 1);
  ASSERT_FALSE(f.hud.reactionsShown.empty());
  EXPECT_EQ(c.InteractionsPlayed(), 1);
  f.Seconds(CharacterTimings::kNeutralReaction + 0.1);
  EXPECT_FALSE(stranger.OnReactionOrInteraction());
  // Whether the panel comes depends on the result. Both ways have to end with the player free
  // again.
  if (c.CounterReactionOffered()) {
    EXPECT_FALSE(player.ControlEnabled());
    c.ChooseCounterReaction(CounterReaction::Indiference);
    f.Seconds(CharacterTimings::kNeutralReaction + 0.1);
  }
  EXPECT_TRUE(player.ControlEnabled());
  EXPECT_FALSE(player.OnReactionOrInteraction());
  EXPECT_FALSE(c.InteractionInProgress());
}

TEST(StageInteraction, AFailureOffersThePanelAndSorryGivesBackWhatItTook) {
  StageFixture f(23);
  GameController& c = f.PrepareEmptyStage(20);
  ZevovaManager& stranger = AddTurnip(f, c, RelationshipType::Strangers, 4);
  // Low bars make failures likely; play until one offers the panel.
  bool offered = false;
  // The seed is fixed, so the same round offers the panel in each run. The limit of 40 only keeps
  // the test from running on if none does.
  for (int round = 0; round < 40 && !offered; ++round) {
    ASSERT_TRUE(c.PrepareInteraction(stranger, InteractionType::PhysicalContact));
    f.Seconds(6);
    offered = c.CounterReactionOffered();
    if (!offered) continue;
    ASSERT_FALSE(f.hud.counterReactionPanels.empty());
    // Taken after the failure has had its effect, so the apology has to undo the change from here.
    const float before = f.life.zevovaData->physicalContact;
    const float selfChange = c.Flow().Counter().Self().physicalContact;
    c.ChooseCounterReaction(CounterReaction::Sorry);
    f.Seconds(CharacterTimings::kNeutralReaction + 0.1);
    // A loss is a negative change, so subtracting it gives the amount back: from 40 with a change
    // of -5, 45 is expected. The result does not go below zero.
    EXPECT_NEAR(f.life.zevovaData->physicalContact, std::max(0.0f, before - selfChange), 0.01f);
    EXPECT_EQ(c.CounterReactionsAnswered(), 1);
    EXPECT_TRUE(c.Player()->ControlEnabled());
    EXPECT_FALSE(c.InteractionInProgress());
  }
  EXPECT_TRUE(offered);
  EXPECT_GT(f.life.interactionsTotalKo, 0);
}

TEST(StageInteraction, RockPaperScissorsWithAHatWearerCountsNoInteractionAndAWinTellsTheHud) {
  int wins = 0;
  // Each seed gets a stage of its own, so the totals checked in the loop belong to a single game.
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    StageFixture f(seed);
    GameController& c = f.PrepareEmptyStage(20);
    ZevovaManager& wearer = AddTurnip(f, c, RelationshipType::Strangers, 4);
    // The turnip is turned into a hat wearer before the game is prepared, since both the mark and
    // the hat belong to its record.
    wearer.Zevova().isRockPaperScissors = true;
    wearer.Zevova().hat = Hats::HAT_03_BowlerHat;
    ASSERT_TRUE(c.PrepareInteractionRockPaperScissors(wearer, Interactions::RPS_Paper));
    f.Seconds(8);
    EXPECT_EQ(Interactions(f.life), 0);
    EXPECT_EQ(c.RockPaperScissorsPlayed(), 1);
    // The HUD hears of a win and of nothing else, so its list is as long as the number of games
    // won: 0 or 1 here.
    EXPECT_EQ(static_cast<int>(f.hud.hatWins.size()), c.RockPaperScissorsWon());
    wins += c.RockPaperScissorsWon();
    EXPECT_FALSE(c.InteractionInProgress());
    EXPECT_TRUE(c.Player()->ControlEnabled());
  }
  // Paper beats the other's rock, which comes up half of the time.
  EXPECT_GT(wins, 0);
}

TEST(StageInteraction, APartnerDyingMidInteractionLeavesThePlayerFree) {
  StageFixture f;
  GameController& c = f.PrepareEmptyStage(20);
  ZevovaManager& stranger = AddTurnip(f, c, RelationshipType::Strangers, 4);
  ASSERT_TRUE(c.PrepareInteraction(stranger, InteractionType::Intimacy));
  // The death has to fall in the middle of the interaction, so the test waits until the player has
  // arrived and begun.
  for (int i = 0; i < 600 && !c.Player()->OnReactionOrInteraction(); ++i) f.Frames(1);
  ASSERT_TRUE(c.Player()->OnReactionOrInteraction());
  stranger.DoDie(false);
  f.Seconds(CharacterClipLengths::kInteraction + 0.1);
  EXPECT_FALSE(c.Player()->OnReactionOrInteraction());
  EXPECT_TRUE(c.Player()->ControlEnabled());
  EXPECT_FALSE(c.InteractionInProgress());
  // Broken off before its result, the interaction counts as neither good, neutral nor bad.
  EXPECT_EQ(Interactions(f.life), 0);
}

TEST(StageInteraction, EnemiesOffendAgainAfterAnInteraction) {
  StageFixture f;
  GameController& c = f.PrepareEmptyStage(20);
  ZevovaManager& friendly = AddTurnip(f, c, RelationshipType::Strangers, 4);
  PlayOne(f, c, friendly, CounterReaction::Indiference);
  ASSERT_FALSE(c.InteractionInProgress());
  // The enemy arrives after the interaction is over, so any offence seen below comes after it.
  // AddTurnip is not used because it would set canMove to false.
  f.life.AddZevova(0, RelationshipType::Enemies, 20, 30, true, 10.4f, Hats::NO_HAT);
  auto& enemy = static_cast<ZevovaManager&>(*c.AddZevovaFromData(*f.life.zevovaList.back()));
  bool offended = false;
  // At most 600 frames. The loop stops at the first offence, as the animation may be over again
  // later.
  for (int i = 0; i < 60 * 10 && !offended; ++i) {
    f.Frames(1);
    offended = enemy.Anim() == CharacterAnim::Offend;
  }
  EXPECT_TRUE(offended);
}

TEST(StageInteraction, OnlyAFreeCharacterWithinTheSelectionCanBePicked) {
  StageFixture f;
  GameController& c = f.PrepareEmptyStage(20);
  ZevovaManager& near = AddTurnip(f, c, RelationshipType::Strangers, 4);
  ZevovaManager& far = AddTurnip(f, c, RelationshipType::Strangers, 4);
  // Moved three units past the right limit. Apart from the place, this turnip was made just like
  // the one that can be picked.
  far.transform().SetPosition({c.RightLimitSelection() + 3, far.transform().position().y, 0});
  EXPECT_TRUE(c.CanSelectForInteraction(near));
  EXPECT_FALSE(c.CanSelectForInteraction(far));
  EXPECT_FALSE(c.CanSelectForInteraction(*c.Player()));
  // The same turnip was accepted a moment ago, so being busy is the one thing that now rules it
  // out.
  near.SetOnReactionOrInteraction(true);
  EXPECT_FALSE(c.CanSelectForInteraction(near));
}

TEST(Autopilot, PicksTheKindWithTheBestShownChanceAndTheFirstOnATie) {
  struct Case {
    // The order of the chances is physical contact, intimacy, belonging.
    std::array<int, 3> chances;
    InteractionType kind;
  };
  for (const Case& k :
       {Case{{10, 50, 30}, InteractionType::Intimacy}, Case{{70, 70, 20}, InteractionType::PhysicalContact},
        Case{{0, 0, 110}, InteractionType::Belonging}}) {
    // With {70, 70, 20} the first two are level and the earlier one wins, so a later kind needs a
    // strictly higher chance. The 110 shows that a value above 100 is compared as it stands.
    EXPECT_EQ(Autopilot::BestKind(k.chances), k.kind);
  }
}

}  // namespace
}  // namespace sprigel::testing
