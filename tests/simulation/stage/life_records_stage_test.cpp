// What a life keeps in its records as it is played on stage: the stage awards at each stage change,
// the play time, the items and their effects, the hats' effects on the ghosts, reactions that keep a
// character busy, crowding by target speed, births that cannot go on, the grave's answer and the
// booking of a mission at the end.

#include "data/mission_data.hpp"
#include "data/pet_data.hpp"
#include "simulation/achievement_events.hpp"
#include "simulation/death_rules.hpp"
#include "simulation/objectives.hpp"
#include "simulation/stage/character_manager.hpp"
#include "simulation/stage/collectable_item_manager.hpp"
#include "simulation/stage/grave_controller.hpp"
#include "simulation/stage/pet_manager.hpp"
#include "simulation/stage/stage_fixture.hpp"
#include "simulation/stage/zevova_manager.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace sprigel::testing {
namespace {

// Adds the record to the life first and then hands that stored record to the controller. The cast
// holds only for a living turnip, since a record with `died` set becomes a grave instead. The
// turnip does not walk by itself until a test sets canMove again, which keeps its place
// predictable, though the scrolling world still carries it along.
ZevovaManager& AddTurnip(StageFixture& f, GameController& c, RelationshipType relation, float x,
                         Hats hat = Hats::NO_HAT) {
  f.life.AddZevova(0, relation, 30, 30, true, x, hat);
  auto& turnip = static_cast<ZevovaManager&>(*c.AddZevovaFromData(*f.life.zevovaList.back()));
  turnip.Zevova().canMove = false;
  return turnip;
}

// The pet's record is filled in completely before it goes on stage. After the move `record` is
// empty, so the controller gets the pet through the back of the list.
PetManager& AddPet(StageFixture& f, GameController& c, float x) {
  std::unique_ptr<PetData> record = f.life.CreatePet(0);
  record->posX = x;
  record->active = record->born = true;
  record->relationshipType = RelationshipTypePet::Known;
  f.life.zevovaList.push_back(std::move(record));
  return static_cast<PetManager&>(*c.AddZevovaFromData(*f.life.zevovaList.back()));
}

// An item of `type` on the ground `ahead` units right of the player.
CollectableItemManager& PlaceItem(StageFixture& f, GameController& c, CollectableItemType type, float ahead) {
  CollectableItemData item;
  item.active = true;
  item.itemType = type;
  // Places are local x, so the distance is added to where the player stands now: a player at 9.6
  // and `ahead` 1.5 give 11.1.
  item.posX = c.Player()->transform().localPosition().x + ahead;
  f.life.collectableItemList.push_back(item);
  return *c.AddCollectableItem(f.life.collectableItemList.back());
}

// Walks until `done` holds or `seconds` have passed; whether it held.
template <typename Done>
bool WalkUntil(StageFixture& f, double seconds, Done done) {
  // The walk key stays held after the return, so a test that wants the player to stand must set
  // Idle itself.
  f.controls.mode = ScriptedControls::Mode::Hold;
  for (int i = 0; i < static_cast<int>(seconds / StageFixture::kFrame); ++i) {
    // A frame runs before the first check, so at least one passes even if `done` already holds.
    // Ten seconds are about 600 frames.
    f.Frames(1);
    if (done()) return true;
  }
  return false;
}

// Runs every banner's end as the HUD would once it has shown.
void CloseBanners(StageFixture& f) {
  for (auto& banner : f.hud.textBanners) {
    // The callback is taken out of the banner before it runs, so closing the banners again does
    // not run it twice.
    if (auto done = std::exchange(banner.onComplete, nullptr)) done();
  }
}

using F = StrengthsAndWeaknesses;

// Each case starts a hundredth of a year before a stage ends and walks over the boundary, because
// the life's clock moves on with the walk. Each has its own stage, so flags and banners from one
// case cannot satisfy the next.
TEST(StageRecords, EachStageLivedEndsWithOneOfItsPairAndTheNextStagesBanner) {
  struct Case {
    float age;  // just before the stage ends
    Stages ended;
    Stages next;
    F strength;
    F weakness;
  };
  const Case cases[] = {
      {1.99f, Stages::EarlyChildhood, Stages::Childhood, F::Confident, F::Distrustful},
      {3.99f, Stages::Childhood, Stages::LateChildhood, F::SelfSufficient, F::Insecure},
      {11.99f, Stages::PreTeen, Stages::Teen, F::Productive, F::SelfConscious},
      {59.99f, Stages::Adulthood, Stages::Elderly, F::Generous, F::Selfish},
  };
  for (const Case& k : cases) {
    StageFixture f;
    GameController& c = f.PrepareEmptyStage(k.age);
    ZevovaData& player = *f.life.zevovaData;
    ASSERT_EQ(player.Stage(), k.ended);
    ASSERT_TRUE(WalkUntil(f, 60, [&] { return player.Stage() != k.ended; })) << ToString(k.ended);
    EXPECT_EQ(player.Stage(), k.next);
    // Two booleans that differ mean exactly one is set: having both the strength and the weakness
    // fails just as having neither does.
    EXPECT_NE(HasFlag(player.strengthsAndWeaknesses, k.strength),
              HasFlag(player.strengthsAndWeaknesses, k.weakness))
        << ToString(k.ended);
    // The award's text banner comes first and alone. The next stage's banner is shown only from
    // the text banner's onComplete, which the recording HUD leaves for the test to run.
    ASSERT_EQ(f.hud.textBanners.size(), 1u) << ToString(k.ended);
    EXPECT_TRUE(f.hud.banners.empty());
    CloseBanners(f);
    ASSERT_EQ(f.hud.banners.size(), 1u);
    EXPECT_EQ(f.hud.banners[0], k.next);
    (void)c;
  }
}

TEST(StageRecords, AnEarlyChildhoodWithNoInteractionEndsDistrustfulAndAQuietChildhoodSelfSufficient) {
  StageFixture f;
  f.PrepareEmptyStage(1.99f);
  ZevovaData& player = *f.life.zevovaData;
  // This walk crosses two boundaries, at ages 2 and 4, so both awards are in the record when it
  // ends. The 600 seconds are only an upper limit.
  ASSERT_TRUE(WalkUntil(f, 600, [&] { return player.Stage() == Stages::LateChildhood; }));
  EXPECT_TRUE(HasFlag(player.strengthsAndWeaknesses, F::Distrustful));
  EXPECT_TRUE(HasFlag(player.strengthsAndWeaknesses, F::SelfSufficient));
  EXPECT_FALSE(HasFlag(player.strengthsAndWeaknesses, F::Confident));
}

TEST(StageRecords, PlayTimeGrowsByTheFrameTimeWhilePlayed) {
  StageFixture f;
  f.PrepareEmptyStage(20);
  const float before = f.life.playTime;
  f.Frames(600);
  // Ten seconds of frames are summed in a float, so the total is compared with a small tolerance.
  EXPECT_NEAR(f.life.playTime - before, 600 * StageFixture::kFrame, 1e-3);
  // A paused game counts nothing.
  f.engine.time().SetTimeScale(0);
  const float paused = f.life.playTime;
  f.Frames(60);
  // With a time scale of 0 the loop still steps 60 frames, but each adds nothing, so the value
  // must be exactly the same.
  EXPECT_EQ(f.life.playTime, paused);
}

TEST(StageRecords, HoldingTheWalkTeachesTheWalkAndAParentWaitsMeanwhile) {
  StageFixture f;
  // The fixture marks this lesson as learned, so it has to be cleared for the lesson to be taught.
  f.game.tuto1 = false;
  GameController& c = f.PrepareEmptyStage(2.5f);
  int saves = 0;
  c.Listeners().saveGame = [&] { ++saves; };
  ZevovaManager& parent = AddTurnip(f, c, RelationshipType::Parent, 9);
  // AddTurnip switched walking off. Without this the parent would stand still for that reason and
  // the wait would prove nothing.
  parent.Zevova().canMove = true;
  parent.transform().SetLocalPosition({17, parent.transform().localPosition().y, 0});
  c.Hud().StartTutorial(TutorialType::TUTORIAL_1_WALK);
  ASSERT_TRUE(c.TutorialShowing(TutorialType::TUTORIAL_1_WALK));
  f.controls.mode = ScriptedControls::Mode::Hold;
  // Beyond local x 16 it waits for the lesson to end (the world scrolling by brings it closer).
  int waited = 0;
  for (int i = 0; i < 120; ++i) {
    // The place is read before the frame, as the parent has it when it decides its speed. The 0.1
    // above 16 leaves out the frames in which it is just crossing the line.
    const bool beyond = parent.transform().localPosition().x > 16.1f;
    f.Frames(1);
    if (!beyond) continue;
    EXPECT_EQ(parent.Speed(), 0);
    ++waited;
  }
  // Guards against a parent that was hardly beyond the line, in which case the loop would have
  // checked next to nothing.
  EXPECT_GT(waited, 10);
  // With the two seconds of the loop, the key has now been held for about 4.2 seconds, enough to
  // finish the lesson.
  f.Seconds(2.2);
  EXPECT_TRUE(f.game.tuto1);
  ASSERT_EQ(f.hud.tutorialsEnded.size(), 1u);
  EXPECT_EQ(f.hud.tutorialsEnded[0], TutorialType::TUTORIAL_1_WALK);
  EXPECT_FALSE(c.TutorialShowing(TutorialType::TUTORIAL_1_WALK));
  EXPECT_EQ(saves, 1);
}

TEST(StageRecords, TheFirstHatEverSeenOpensItsTutorialForEightSeconds) {
  StageFixture f;
  GameController& c = f.PrepareEmptyStage(20);
  int saves = 0;
  c.Listeners().saveGame = [&] { ++saves; };
  AddTurnip(f, c, RelationshipType::Strangers, 5, Hats::HAT_40_Mushroom);
  f.Frames(2);
  EXPECT_TRUE(f.game.tutoFirstHat);
  ASSERT_EQ(f.hud.tutorialsStarted.size(), 1u);
  EXPECT_EQ(f.hud.tutorialsStarted[0], TutorialType::TUTORIAL_8_FIRST_HAT_SEEN);
  EXPECT_EQ(saves, 1);
  // The two waits lie on either side of the eight seconds: about 7.5 seconds in, the tutorial must
  // still be open, and about 8.1 seconds in, it must have ended.
  f.Seconds(7.5);
  EXPECT_TRUE(f.hud.tutorialsEnded.empty());
  f.Seconds(0.6);
  ASSERT_EQ(f.hud.tutorialsEnded.size(), 1u);
  EXPECT_EQ(f.hud.tutorialsStarted.size(), 1u);  // once ever
}

TEST(StageRecords, AnItemReachedOnTheWayToSomeoneStopsTheApproachAndTheClock) {
  StageFixture f;
  GameController& c = f.PrepareEmptyStage(20);
  ZevovaManager& other = AddTurnip(f, c, RelationshipType::Strangers, 14);
  // The item lies between the player and the stranger: from 9.6 it is placed at 11.6, short of the
  // stranger at 14, so the approach has to run into it.
  CollectableItemManager& onStage = PlaceItem(f, c, CollectableItemType::Apple, 2);
  ASSERT_TRUE(c.PrepareInteraction(other, InteractionType::Intimacy));
  for (int i = 0; i < 600 && c.ItemShown() == nullptr; ++i) f.Frames(1);
  ASSERT_EQ(c.ItemShown(), &onStage);
  // Showing the item drops the approach altogether, it does not only pause it. The player is
  // neither on the way nor in an interaction while the message is open.
  EXPECT_FALSE(c.Player()->MovingForInteraction());
  EXPECT_FALSE(c.InteractionInProgress());
  const float years = f.life.timeYears;
  const float x = c.Player()->PositionX();
  f.Seconds(2);
  // The life's clock must not have moved at all in these two seconds, hence the exact comparison.
  EXPECT_EQ(f.life.timeYears, years);
  EXPECT_NEAR(c.Player()->PositionX(), x, 1e-4f);
}

// One row of the item table: who gets which item in which kind of life, and what must follow.
// NULL_ as the reaction means that none may be shown, and an empty text means that no floating
// text may appear, so both are checked and not skipped.
struct ItemCase {
  const char* name;
  CollectableItemType type;
  enum class To { Player, Enemy, Son, Pet } to;
  GameMode mode;
  float lifeChange;  // NaN: dies
  Reactions reaction;
  const char* text;
};

// GoogleTest adds this to the test's name, so each row's name must be unique and made of letters,
// digits and underscores.
std::string ItemCaseName(const ::testing::TestParamInfo<ItemCase>& info) {
  return info.param.name;
}

// Carries only the parameter. The stage is built in the test body, because a mission life has to
// be created before the stage is prepared.
class StageItems : public ::testing::TestWithParam<ItemCase> {};

TEST_P(StageItems, TheItemActsOnItsRecipientAndIsCounted) {
  const ItemCase& k = GetParam();
  StageFixture f;
  if (k.mode == GameMode::Mission) {
    // The fixture has already made a free life, so CreateLife runs a second time here and the name
    // is given again after it.
    f.life.CreateLife(GameMode::Mission, f.game.GetMissionData(5), f.game);
    f.life.zevovaData->name = "Sprout";
  }
  GameController& c = f.PrepareEmptyStage(20);
  // The player is the recipient unless the row names another. The others stand at local x 3,
  // behind the player at 9.6, so the walk to the item does not pass them.
  CharacterManager* recipient = c.Player();
  if (k.to == ItemCase::To::Enemy) recipient = &AddTurnip(f, c, RelationshipType::Enemies, 3);
  if (k.to == ItemCase::To::Son) recipient = &AddTurnip(f, c, RelationshipType::Son, 3);
  if (k.to == ItemCase::To::Pet) recipient = &AddPet(f, c, 3);
  CollectableItemManager& onStage = PlaceItem(f, c, k.type, 1.5f);
  ASSERT_TRUE(WalkUntil(f, 10, [&] { return c.ItemShown() != nullptr; }));
  f.controls.mode = ScriptedControls::Mode::Idle;
  // The name and the life expectancy are read before the item acts, as the later checks need the
  // change and the name it had then.
  const float before = recipient->Data().lifeExpectancy;
  const std::string name = recipient->Data().name;
  c.ApplyCollectableItem(onStage, recipient);
  EXPECT_TRUE(onStage.Data().consumed);
  EXPECT_EQ(c.ItemShown(), nullptr);
  // NaN compares unequal even to itself, so this row's marker must be found with isnan and cannot
  // go through EXPECT_NEAR.
  if (std::isnan(k.lifeChange)) {
    EXPECT_TRUE(recipient->Data().died);
  } else {
    EXPECT_NEAR(recipient->Data().lifeExpectancy - before, k.lifeChange, 1e-4f);
  }
  if (k.reaction == Reactions::NULL_) {
    EXPECT_TRUE(f.hud.reactions.empty());
  } else {
    ASSERT_EQ(f.hud.reactions.size(), 1u);
    EXPECT_EQ(f.hud.reactions[0], k.reaction);
  }
  if (k.text[0] == '\0') {
    EXPECT_TRUE(f.hud.floatingTexts.empty());
  } else {
    ASSERT_EQ(f.hud.floatingTexts.size(), 1u);
    EXPECT_EQ(f.hud.floatingTexts[0], std::make_pair(name, std::string(k.text)));
  }
  // Closing the item gives control back, except to a player whom the item has killed.
  EXPECT_TRUE(c.Player()->ControlEnabled() || c.Player()->Data().died);
  // Only a turnip poisoned in a mission counts. The enemy's bottle in a mission gives 1 for both
  // totals below, while the pet's bottle and the free life's bottle kill as well but leave both at
  // 0.
  const bool poisonedTurnip =
      k.type == CollectableItemType::Bottle && k.mode == GameMode::Mission && k.to != ItemCase::To::Pet;
  EXPECT_EQ(f.life.totalPoisonedTurnips, poisonedTurnip ? 1 : 0);
  EXPECT_EQ(f.life.totalPoisonedEnemies, poisonedTurnip && k.to == ItemCase::To::Enemy ? 1 : 0);
  // The counters below depend on the recipient as well as the item: a mushroom given to a pet must
  // leave totalMushroomsEaten at 0.
  EXPECT_EQ(f.game.totalApples, k.type == CollectableItemType::Apple && k.to == ItemCase::To::Player ? 1 : 0);
  EXPECT_EQ(f.life.totalMushroomsEaten,
            k.type == CollectableItemType::Mushroom && k.to == ItemCase::To::Player ? 1 : 0);
  EXPECT_EQ(f.life.totalSurprisesDeliveredToChildren,
            k.type == CollectableItemType::Surprise && k.to == ItemCase::To::Son ? 1 : 0);
}

const float kDies = std::nanf("");

// The three bottle rows change one thing at a time, the recipient or the mode, to pin down when a
// poisoning is counted. The potion row expects thanks and a text but no change in life expectancy.
// A surprise's outcome depends on the seed, so it has its own test below.
INSTANTIATE_TEST_SUITE_P(
    Items, StageItems,
    ::testing::Values(ItemCase{"AppleEatenByThePlayer", CollectableItemType::Apple, ItemCase::To::Player,
                               GameMode::FreeLife, 5, Reactions::Gratitude, "+5"},
                      ItemCase{"MushroomEatenByThePlayer", CollectableItemType::Mushroom,
                               ItemCase::To::Player, GameMode::FreeLife, -10, Reactions::Anger, "-10"},
                      ItemCase{"MushroomForAPet", CollectableItemType::Mushroom, ItemCase::To::Pet,
                               GameMode::FreeLife, -10, Reactions::Denial, "-10"},
                      ItemCase{"PotionForAPetIsAtLeast25", CollectableItemType::Potion, ItemCase::To::Pet,
                               GameMode::FreeLife, 0, Reactions::Gratitude, "100%"},
                      ItemCase{"BottleForAnEnemyInAMission", CollectableItemType::Bottle, ItemCase::To::Enemy,
                               GameMode::Mission, kDies, Reactions::NULL_, ""},
                      ItemCase{"BottleForAPetInAMissionCountsNoPoison", CollectableItemType::Bottle,
                               ItemCase::To::Pet, GameMode::Mission, kDies, Reactions::NULL_, ""},
                      ItemCase{"BottleForAnEnemyInAFreeLifeCountsNoPoison", CollectableItemType::Bottle,
                               ItemCase::To::Enemy, GameMode::FreeLife, kDies, Reactions::NULL_, ""}),
    ItemCaseName);

TEST(StageRecords, ASurpriseForAChildIsCountedWhateverItBrings) {
  int good = 0;
  // Each seed gets a fresh stage, so the delivery count must be 1 each time, whichever way the
  // surprise turns out.
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    StageFixture f(seed);
    GameController& c = f.PrepareEmptyStage(30);
    ZevovaManager& son = AddTurnip(f, c, RelationshipType::Son, 3);
    CollectableItemManager& onStage = PlaceItem(f, c, CollectableItemType::Surprise, 1.5f);
    ASSERT_TRUE(WalkUntil(f, 10, [&] { return c.ItemShown() != nullptr; }));
    const float before = son.Data().lifeExpectancy;
    c.ApplyCollectableItem(onStage, &son);
    const float change = son.Data().lifeExpectancy - before;
    EXPECT_TRUE(change == 10 || change == -10) << change;
    good += change > 0 ? 1 : 0;
    EXPECT_EQ(f.life.totalSurprisesDeliveredToChildren, 1);
    EXPECT_EQ(f.hud.reactions.at(0), change > 0 ? Reactions::Gratitude : Reactions::Anger);
  }
  // Both outcomes must turn up among the twelve seeds, from 1 to 11 good ones. Otherwise one
  // branch of the checks above would not have been tried.
  EXPECT_GT(good, 0);
  EXPECT_LT(good, 12);
}

TEST(StageRecords, FiveApplesEatenUnlockTheHealthyTurnip) {
  StageFixture f;
  CountingAchievementEvents storefront;
  // Four apples are already on record, so the one eaten here brings the total to the five that
  // unlock the achievement.
  f.game.totalApples = 4;
  GameController& c = f.PrepareEmptyStage(20);
  c.SetStorefront(storefront);
  int saves = 0;
  c.Listeners().saveGame = [&] { ++saves; };
  CollectableItemManager& onStage = PlaceItem(f, c, CollectableItemType::Apple, 1.5f);
  ASSERT_TRUE(WalkUntil(f, 10, [&] { return c.ItemShown() != nullptr; }));
  c.ApplyCollectableItem(onStage, c.Player());
  EXPECT_EQ(f.game.totalApples, 5);
  EXPECT_EQ(storefront.Stats().at("totalApples").value, 5);
  // The whole list is compared, so a second unlock, or the same one sent twice, fails as well.
  EXPECT_EQ(storefront.Unlocked(), std::vector<Achievements>{Achievements::L01_HealthyTurnip});
  EXPECT_EQ(saves, 1);
}

TEST(StageRecords, TheGhostGlassesShowAndHideEveryGhost) {
  StageFixture f;
  GameController& c = f.PrepareEmptyStage(20);
  for (float x : {4.0f, 6.0f}) {
    f.life.AddZevova(0, RelationshipType::Friends, 20, 30, true, x, Hats::NO_HAT);
    // The record must be marked as died before the controller gets it, as this is what makes it a
    // grave with a ghost and not a turnip.
    f.life.zevovaList.back()->died = true;
    c.AddZevovaFromData(*f.life.zevovaList.back());
  }
  ASSERT_EQ(c.ListGraves().size(), 2u);
  auto shown = [&] {
    return std::count_if(c.ListGraves().begin(), c.ListGraves().end(),
                         [](const GraveController* g) { return g->Ghost()->Shown(); });
  };
  EXPECT_EQ(shown(), 0);
  f.life.zevovaData->hat = Hats::HAT_18_GhosturnipGlasses;
  // The change is told to the controller with the old and the new hat, so putting the glasses on
  // and taking them off are each tried through the same call.
  c.CheckHatChange(Hats::NO_HAT, Hats::HAT_18_GhosturnipGlasses);
  EXPECT_EQ(shown(), 2);
  // To the doctor's mirror: the ghosts go and the family lives longer, in the same change.
  f.life.zevovaData->hat = Hats::HAT_20_Doctor;
  c.CheckHatChange(Hats::HAT_18_GhosturnipGlasses, Hats::HAT_20_Doctor);
  EXPECT_EQ(shown(), 0);
}

TEST(StageRecords, AReactionKeepsItsCharacterBusyForItsLength) {
  StageFixture f;
  GameController& c = f.PrepareEmptyStage(20);
  ZevovaManager& player = *c.Player();
  f.controls.mode = ScriptedControls::Mode::Hold;
  f.Seconds(2);
  // The player must really be walking first, or the speed of 0 below would not show that the
  // reaction stopped it.
  ASSERT_GT(player.Speed(), 1);
  player.PlayReaction(Reactions::Anger);
  f.Seconds(0.1);
  EXPECT_TRUE(player.OnReactionOrInteraction());
  EXPECT_EQ(player.Speed(), 0);
  // With the 0.1 seconds before, this goes just past the reaction's length. The key is still held,
  // so the player walks again without a new press.
  f.Seconds(CharacterTimings::kNeutralReaction);
  EXPECT_FALSE(player.OnReactionOrInteraction());
  f.Seconds(1);
  EXPECT_GT(player.Speed(), 0);
}

TEST(StageRecords, AnOffendingEnemyStandsAndCannotBePickedUntilItIsDone) {
  StageFixture f;
  GameController& c = f.PrepareEmptyStage(30);
  ZevovaManager& enemy = AddTurnip(f, c, RelationshipType::Enemies, 3);
  // The enemy has to walk up to the player by itself, so the walking that AddTurnip switched off
  // is allowed again.
  enemy.Zevova().canMove = true;
  // Stops in the first frame that shows the offence, or after 30 seconds. The half second below is
  // therefore counted from the start of the clip.
  for (int i = 0; i < 60 * 30 && enemy.Anim() != CharacterAnim::Offend; ++i) f.Frames(1);
  ASSERT_EQ(enemy.Anim(), CharacterAnim::Offend);
  const float x = enemy.PositionX();
  f.Seconds(0.5);
  EXPECT_TRUE(enemy.OnReactionOrInteraction());
  EXPECT_NEAR(enemy.PositionX(), x, 1e-4f);
  EXPECT_FALSE(c.CanSelectForInteraction(enemy));
  // Half a second of the clip has already gone, so waiting its full length again ends safely after
  // it.
  f.Seconds(CharacterClipLengths::kOffend);
  EXPECT_NE(enemy.Anim(), CharacterAnim::Offend);
}

TEST(StageRecords, CrowdingReadsTheNeighboursTargetSpeed) {
  StageFixture f;
  GameController& c = f.PrepareEmptyStage(20);
  ZevovaManager& friendTurnip = AddTurnip(f, c, RelationshipType::Friends, 3);
  friendTurnip.Zevova().canMove = true;
  f.controls.mode = ScriptedControls::Mode::Hold;
  bool apart = false;
  // Each frame's crowd is read before anyone moves: what the neighbour headed for after the last one.
  for (int i = 0; i < 600; ++i) {
    const float target = friendTurnip.TargetSpeed();
    // Remembers whether target and actual speed were ever different. If they were equal
    // throughout, a crowd that read the actual speed would pass too.
    apart = apart || target != friendTurnip.Speed();
    f.Frames(1);
    // The friend is the only entry, so the player is not part of its own crowd.
    ASSERT_EQ(c.Crowd().size(), 1u);
    EXPECT_EQ(c.Crowd()[0].targetSpeed, target);
  }
  EXPECT_TRUE(apart);  // the two differ while it speeds up or slows down
}

TEST(StageRecords, ACounterReactionLeftUnansweredGivesWayToTheNextPick) {
  StageFixture f(23);
  GameController& c = f.PrepareEmptyStage(20);
  ZevovaManager& stranger = AddTurnip(f, c, RelationshipType::Strangers, 4);
  bool offered = false;
  // An interaction does not have to bring a counter-reaction, so it is tried up to 40 times. The
  // seed fixes the draws, and the waits let each try end before the next pick, which the assertion
  // requires to be accepted.
  for (int round = 0; round < 40 && !offered; ++round) {
    ASSERT_TRUE(c.PrepareInteraction(stranger, InteractionType::PhysicalContact));
    f.Seconds(6);
    offered = c.CounterReactionOffered();
    if (!offered) f.Seconds(1);
  }
  ASSERT_TRUE(offered);
  // The panel closes unanswered (the HUD's time-out); the player picks again.
  c.Player()->EnableControl();
  f.Seconds(1.5);
  ASSERT_TRUE(c.CanSelectForInteraction(stranger));
  EXPECT_TRUE(c.PrepareInteraction(stranger, InteractionType::Belonging));
  // The new pick must withdraw the old offer, not leave it open beside the new interaction.
  EXPECT_FALSE(c.CounterReactionOffered());
}

TEST(StageRecords, TheGraveTakesOneAnswerWithItsGestureAndClosesThePanel) {
  StageFixture f;
  GameController& c = f.PrepareEmptyStage(20);
  f.life.AddZevova(0, RelationshipType::Friends, 20, 30, true, 12, Hats::NO_HAT);
  f.life.zevovaList.back()->died = true;
  c.AddZevovaFromData(*f.life.zevovaList.back());
  ASSERT_TRUE(WalkUntil(f, 20, [&] { return c.VisitingGrave(); }));
  ASSERT_EQ(f.hud.counterReactionPanels.size(), 1u);
  EXPECT_TRUE(f.hud.counterReactionPanels[0].inGrave);
  const float bars = f.life.zevovaData->belonging;
  // The HUD's counters may already have moved before the answer, so they are compared with their
  // values here: one answer adds exactly one to each.
  const int disabled = f.hud.buttonsDisabled;
  const std::size_t hidden = f.hud.counterReactionPanelHidden.size();
  c.ChooseGraveCounterReaction(CounterReaction::Cry);
  c.ChooseGraveCounterReaction(CounterReaction::Anger);  // a second answer is not taken
  EXPECT_EQ(c.Player()->CurrentCounterReaction(), CounterReaction::Cry);
  EXPECT_EQ(f.hud.buttonsDisabled, disabled + 1);
  EXPECT_EQ(f.hud.counterReactionPanelHidden.size(), hidden + 1);
  // The visit lasts as long as the gesture, and the extra 0.1 seconds go past its end.
  f.Seconds(CharacterTimings::kNeutralReaction + 0.1);
  EXPECT_FALSE(c.VisitingGrave());
  // The loss of 20 is cut to a quarter by crying, so belonging must fall by 20 * 0.25 = 5.
  EXPECT_NEAR(bars - f.life.zevovaData->belonging, 20 * 0.25f, 0.05f);  // a friend's loss, cried over
  EXPECT_TRUE(c.Player()->ControlEnabled());
}

TEST(StageRecords, ABirthWithNowhereToHappenGivesControlBack) {
  StageFixture f;
  GameController& c = f.PrepareEmptyStage(30);
  ZevovaManager& partner = AddTurnip(f, c, RelationshipType::Partner, 3);
  // Off every block of the landscape: no child can be placed.
  c.Player()->transform().SetPosition({-500, c.Player()->transform().position().y, 0});
  c.CreateSon(partner);
  // No frame runs after CreateSon, so the call itself has to notice that there is no place and
  // undo the birth at once.
  EXPECT_FALSE(c.CreatingSon());
  EXPECT_TRUE(c.Player()->ControlEnabled());
}

TEST(StageRecords, AChildAskedForDuringABirthFollowsIt) {
  StageFixture f;
  GameController& c = f.PrepareEmptyStage(30);
  ZevovaManager& partner = AddTurnip(f, c, RelationshipType::Partner, 3);
  ZevovaManager& other = AddTurnip(f, c, RelationshipType::Partner, 5);
  c.CreateSon(partner);
  ASSERT_TRUE(c.CreatingSon());
  // Asked for while the first birth is still going on, this one must be kept and started
  // afterwards, neither dropped nor run at the same time.
  c.CreateSon(other);
  for (int i = 0; i < 60 * 60 && c.ChildrenBorn() < 2; ++i) {
    f.Frames(1);
    for (auto& p : f.hud.polaroids) {
      // The recording HUD only stores a polaroid's callback, so the test runs it as a closed
      // polaroid would. Taking it out first keeps later frames from running it again.
      if (auto done = std::exchange(p.onComplete, nullptr)) done();
    }
  }
  EXPECT_EQ(c.ChildrenBorn(), 2);
  EXPECT_FALSE(c.CreatingSon());
}

// A mission life played to its grave, with its objectives met or not as `met` says.
struct MissionEnd {
  // Sets up the mission life before the stage, since the working objectives are copied from the
  // life's mission. The controller is given a pointer to that vector, so the marks made afterwards
  // are the ones it settles with. The game-over listener holds `this`, so the object must stay
  // where it was built and not be copied or moved.
  explicit MissionEnd(int mission, bool met) {
    f.life.CreateLife(GameMode::Mission, f.game.GetMissionData(mission), f.game);
    f.life.zevovaData->name = "Sprout";
    objectives = WorkingObjectives(f.life.missionData.get());
    GameController& c = f.PrepareEmptyStage(30);
    c.SetObjectives(&objectives);
    c.SetStorefront(storefront);
    for (ObjectiveData& o : objectives) o.isAchieved = met;
    if (!met) objectives[0].isAchieved = true;  // one of three met is not enough
    c.Listeners().onGameOver = [this](const GameOverOutcome& o) {
      outcome = o;
      ++booked;
    };
    c.Player()->DoDie(false);
    // The game over is not booked at the moment of death, so the stage runs on until the listener
    // has been called.
    f.Seconds(5);
  }
  StageFixture f;
  std::vector<ObjectiveData> objectives;
  CountingAchievementEvents storefront;
  std::optional<GameOverOutcome> outcome;
  int booked = 0;
};

TEST(StageRecords, AMissionCompletedOpensTheNextAndMissionFiveFreesTheFreeLifeOnce) {
  MissionEnd first(5, true);
  ASSERT_TRUE(first.outcome);
  // Five seconds pass after the death, so a game over booked again in a later frame would show
  // here.
  EXPECT_EQ(first.booked, 1);
  EXPECT_TRUE(first.outcome->missionCompleted);
  EXPECT_TRUE(first.outcome->freeLifeUnlocked);
  EXPECT_TRUE(first.f.game.GetMissionData(5)->completed);
  EXPECT_FALSE(first.f.game.GetMissionData(6)->locked);
  EXPECT_TRUE(HasFlag(first.f.life.zevovaData->strengthsAndWeaknesses, F::Satisfied));
  EXPECT_EQ(first.storefront.Unlocked().back(), Achievements::L07_Livefree);
  // The working copies are cleared; the outcome keeps how they ended.
  EXPECT_TRUE(std::none_of(first.objectives.begin(), first.objectives.end(),
                           [](const ObjectiveData& o) { return o.isAchieved; }));
  EXPECT_TRUE(std::all_of(first.outcome->goals.begin(), first.outcome->goals.end(),
                          [](const ObjectiveData& o) { return o.isAchieved; }));
  EXPECT_EQ(first.f.controller->GameOver()->missionId, 5);

  // The same mission completed again frees nothing more.
  StageFixture replay;
  // The earlier completion is the point that matters here. All goals are met again, so only this
  // flag can keep the free life from being unlocked a second time.
  replay.game.GetMissionData(5)->completed = true;
  std::vector<ObjectiveData> goals = WorkingObjectives(replay.game.GetMissionData(5).get());
  for (ObjectiveData& o : goals) o.isAchieved = true;
  replay.life.CreateLife(GameMode::Mission, replay.game.GetMissionData(5), replay.game);
  CountingAchievementEvents storefront;
  // Settles directly from the records, with no stage, so the rule is tried apart from the
  // controller.
  const GameOverOutcome outcome = SettleGameOver(replay.game, replay.life, goals, storefront);
  EXPECT_FALSE(outcome.freeLifeUnlocked);
  EXPECT_TRUE(storefront.Unlocked().empty());
}

TEST(StageRecords, TheLastMissionHasNoNextAndAFailedMissionLosesItsMarks) {
  MissionEnd last(25, true);
  ASSERT_TRUE(last.outcome);
  EXPECT_TRUE(last.outcome->lastMissionCompleted);
  // An id beyond the last mission gives null, so whatever opens the next mission has to expect
  // that.
  EXPECT_EQ(last.f.game.GetMissionData(26), nullptr);

  MissionEnd failed(8, false);
  ASSERT_TRUE(failed.outcome);
  EXPECT_FALSE(failed.outcome->goalsAchieved);
  EXPECT_FALSE(failed.outcome->missionCompleted);
  EXPECT_TRUE(failed.f.game.GetMissionData(9)->locked);
  EXPECT_TRUE(HasFlag(failed.f.life.zevovaData->strengthsAndWeaknesses, F::Dissatisfied));
  // These are the objectives stored with the mission in the game's data, not the working copies,
  // so the one goal that was met must not remain marked there.
  const auto& stored = *failed.f.game.GetMissionData(8)->objectives;
  EXPECT_TRUE(
      std::none_of(stored.begin(), stored.end(), [](const ObjectiveData& o) { return o.isAchieved; }));
}

// Each booked life adds its whole years to the record's list of the last lives, and a mission keeps
// the most goals one of its lives met, whatever later lives do.
TEST(StageRecords, ALifeBooksItsYearsAndAMissionKeepsItsBestResult) {
  MissionEnd failed(8, false);
  ASSERT_TRUE(failed.outcome);
  GameData& game = failed.f.game;
  EXPECT_EQ(game.lifeYears, std::vector<std::int32_t>{game.totalYears});
  EXPECT_GE(game.totalYears, 30);
  // A failed MissionEnd still has its first objective met, so the best result is 1 although the
  // mission is not completed.
  EXPECT_EQ(game.GetMissionData(8)->bestGoals, 1);

  // Fresh working copies have no goal met. Settling the same life with them is a result of 0,
  // which must leave the best at 1 but still add a second entry to the list of years.
  std::vector<ObjectiveData> none = WorkingObjectives(game.GetMissionData(8).get());
  SettleGameOver(game, failed.f.life, none, failed.storefront);
  EXPECT_EQ(game.GetMissionData(8)->bestGoals, 1);
  EXPECT_EQ(game.lifeYears.size(), 2u);

  // This mission has its own game data, so the 3 comes from this one life and is not added to the
  // results above.
  MissionEnd met(8, true);
  EXPECT_EQ(met.f.game.GetMissionData(8)->bestGoals, 3);
}

TEST(StageRecords, AReplayedMissionStartsWithNoObjectiveMet) {
  GameData game;
  const auto mission = game.GetMissionData(1);
  // Marks the stored objectives as an earlier life might have left them, so the copies are shown
  // to drop the marks.
  for (ObjectiveData& o : *mission->objectives) o.isAchieved = true;
  const std::vector<ObjectiveData> working = WorkingObjectives(mission.get());
  // The sizes must agree before the loop uses one index for both lists. The copies keep the order,
  // type and value of each objective and lose only the mark.
  ASSERT_EQ(working.size(), mission->objectives->size());
  for (std::size_t i = 0; i < working.size(); ++i) {
    EXPECT_FALSE(working[i].isAchieved);
    EXPECT_EQ(working[i].type, (*mission->objectives)[i].type);
    EXPECT_EQ(working[i].achievementValue, (*mission->objectives)[i].achievementValue);
  }
}

}  // namespace
}  // namespace sprigel::testing
