/*
 * Checks how a child comes into a life: its record, the caption of its snapshot, the counters and
 * the ChildBirth sequence. The sequence runs from Start through both arrivals to Birth, then
 * OnChildBorn, and ends with Count once the snapshot is closed. A recording menu stands in for the
 * interface, so the test itself decides when the snapshot closes.
 */
#include "simulation/children.hpp"

#include "recording_game_menu.hpp"

#include "data/constants.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace sprigel {
namespace {

TEST(ChildrenTest, TheNewbornWaitsBeyondTheRightEdge) {
  GameData game;
  RandomSource random(7);
  const auto child = MakeChildRecord(game, 19.2f, random);
  EXPECT_FALSE(child->born);
  EXPECT_TRUE(child->active);
  EXPECT_TRUE(child->canMove);
  EXPECT_EQ(child->characterType, CharacterType::NpcTurnip);
  EXPECT_EQ(child->relationshipType, RelationshipType::Son);
  // One unit past the edge handed in: 19.2 + 1 = 20.2.
  EXPECT_FLOAT_EQ(child->posX, 20.2f);
  EXPECT_FLOAT_EQ(child->ageYears, 0);
  EXPECT_FLOAT_EQ(child->timeActivation, 0);
  // The bars are drawn at random, so the test holds them to their range, 30 to 60, rather than to
  // exact values.
  for (float bar : {child->intimacy, child->physicalContact, child->belonging}) {
    EXPECT_GE(bar, 30);
    EXPECT_LE(bar, 60);
  }
  EXPECT_NE(std::find(Constants::Names.begin(), Constants::Names.end(), child->name), Constants::Names.end());
  game.lang = "jp";
  const auto jp = MakeChildRecord(game, 19.2f, random);
  EXPECT_NE(std::find(Constants::NamesJp.begin(), Constants::NamesJp.end(), jp->name),
            Constants::NamesJp.end());
}

TEST(ChildrenTest, TheSnapshotNamesTheParentsStillAliveAndTheChild) {
  ZevovaData player;
  player.name = "Ana";
  player.ageYears = 30.9f;
  ZevovaData other;
  other.name = "Leo";
  other.ageYears = 28.2f;
  ZevovaData child;
  child.name = "Sol";
  // Ages are cut to whole years, not rounded: 30.9 reads 30. A dead parent and a missing one are
  // both left out of the caption.
  EXPECT_EQ(ChildSnapshotSubtitle(player, &other, child), "Ana 30, Leo 28, Sol 0");
  other.died = true;
  EXPECT_EQ(ChildSnapshotSubtitle(player, &other, child), "Ana 30, Sol 0");
  EXPECT_EQ(ChildSnapshotSubtitle(player, nullptr, child), "Ana 30, Sol 0");
}

TEST(ChildrenTest, TheTwentyFifthChildOfAllLivesUnlocksTheSower) {
  GameData game;
  LifeData life;
  // The first call brings the total to 24 and returns false, the second reaches 25 and returns
  // true. The life's own counter moves along with it, but counts just these two.
  game.totalSons = 23;
  EXPECT_FALSE(CountChild(game, life));
  EXPECT_TRUE(CountChild(game, life));
  EXPECT_EQ(game.totalSons, 25);
  EXPECT_EQ(life.totalSons, 2);
}

}  // namespace
namespace {

TEST(ChildBirthTest, TheBirthWaitsForBothParentsThenSnapshotsAndCounts) {
  testing::RecordingGameMenu hud;
  GameData game;
  LifeData life;
  ZevovaData player;
  player.name = "Ana";
  player.ageYears = 30;
  ZevovaData other;
  other.name = "Leo";
  other.ageYears = 31;
  ZevovaData child;
  child.name = "Sol";
  // Not zero on purpose: OnChildBorn must set the age back to 0.
  child.ageYears = 0.2f;

  ChildBirth birth;
  birth.Start();
  EXPECT_TRUE(birth.CreatingSon());
  // An arrival returns true when it completes the pair, which is the signal to go on with the
  // birth. The first parent gets false and waits, the second gets true, and a repeated arrival
  // gets false again.
  EXPECT_FALSE(birth.OnPlayerArrived(1.2f));  // the other parent still walks
  EXPECT_TRUE(birth.PlayerWaiting());
  EXPECT_TRUE(birth.OnOtherArrived(0));
  EXPECT_FALSE(birth.OnPlayerArrived(0));  // never a second birth
  const auto start = birth.Birth(false, false);
  EXPECT_FALSE(start.stop);
  EXPECT_TRUE(start.otherWaits);

  bool closed = false;
  birth.OnChildBorn(child, player, &other, hud, [&] { closed = true; });
  EXPECT_FLOAT_EQ(child.ageYears, 0);
  ASSERT_EQ(hud.polaroids.size(), 1u);
  EXPECT_EQ(hud.polaroids[0].title, "txtRolSonCounter");
  EXPECT_EQ(hud.polaroids[0].subtitle, "Ana 30, Leo 31, Sol 0");
  EXPECT_EQ(hud.polaroids[0].relation, RelationshipType::Son);
  // The recording menu keeps the callback, and calling it here plays the part of the player
  // closing the snapshot. That moves the birth on to Counting, and Count then ends it and clears
  // both waiting flags.
  hud.polaroids[0].onComplete();
  EXPECT_TRUE(closed);
  EXPECT_EQ(birth.CurrentPhase(), ChildBirth::Phase::Counting);
  EXPECT_FALSE(birth.Count(game, life));
  EXPECT_FALSE(birth.CreatingSon());
  EXPECT_EQ(life.totalSons, 1);
  EXPECT_FALSE(birth.PlayerWaiting() || birth.OtherWaiting());
}

TEST(ChildBirthTest, APlayerWhoDiesOnTheWayHasNoChildAndADeadPartnerDoesNotWait) {
  ChildBirth birth;
  birth.Start();
  birth.OnPlayerArrived(0);
  // The first flag is the player's death, the second the partner's. The player's death calls the
  // birth off, while the partner's lets it go on without a parent waiting there.
  EXPECT_TRUE(birth.Birth(true, false).stop);
  EXPECT_FALSE(birth.CreatingSon());
  EXPECT_FALSE(birth.PlayerWaiting());

  // The same object starts again after a birth that was called off, this time with the other
  // parent arriving first.
  birth.Start();
  birth.OnOtherArrived(0);
  birth.OnPlayerArrived(0);
  const auto start = birth.Birth(false, true);
  EXPECT_FALSE(start.stop);
  EXPECT_FALSE(start.otherWaits);
  EXPECT_FALSE(birth.OtherWaiting());
}

}  // namespace
}  // namespace sprigel
