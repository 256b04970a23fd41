/*
 * Checks the award that closes a life stage: a strength or a weakness, chosen from the interaction
 * counts, a few facts about the life, the flags already held or the mission objectives.
 * DecideStageFlag and GoodShare are called directly for their result. CheckStageAchievements is
 * run as a whole, since it also stores the flag, clears the counts and hands the menu a banner
 * with a callback. The recording menu keeps that banner, so a test can read it and fire its
 * callback by hand.
 */
#include "simulation/stage_awards.hpp"

#include "recording_game_menu.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace sprigel {
namespace {

using SW = StrengthsAndWeaknesses;
using testing::RecordingGameMenu;

struct StageLife {
  // The tests write flags through this pointer before calling anything, so it has to be filled
  // here.
  StageLife() { life.zevovaData = std::make_unique<ZevovaData>(); }
  void Interactions(int ok, int ko, int neutral) {
    life.interactionsStageOk = ok;
    life.interactionsStageKo = ko;
    life.interactionsStageNeutral = neutral;
  }
  LifeData life;
  RecordingGameMenu hud;
};

TEST(StageAwardsTest, EveryStageGivesItsStrengthOrItsWeakness) {
  // The stages use different measures. Early childhood goes by share, so 1 good of 2 is enough and
  // 49 of 100 is not. Adulthood goes by the plain number: 3 good against 9 bad gives Generous,
  // while 2 good and none bad gives Selfish.
  const struct {
    const char* label;
    Stages stage;
    int ok, ko, neutral;
    bool knownInteracted, preTeenFriend, sociable;
    // Teen and Elderly look at the strengths already held: three give Identity, four give
    // Satisfied. The last row holds four flags and still fails, because Satisfied does not count
    // towards its own four.
    SW held;
    SW expected;
  } cases[] = {
      {"early, no interactions", Stages::EarlyChildhood, 0, 0, 0, false, false, false, SW::None,
       SW::Distrustful},
      {"early, half good", Stages::EarlyChildhood, 1, 1, 0, false, false, false, SW::None, SW::Confident},
      {"early, 49 %", Stages::EarlyChildhood, 49, 51, 0, false, false, false, SW::None, SW::Distrustful},
      {"childhood, none", Stages::Childhood, 0, 0, 0, false, false, false, SW::None, SW::SelfSufficient},
      {"childhood, three", Stages::Childhood, 1, 1, 1, false, false, false, SW::None, SW::Insecure},
      {"late, good and known", Stages::LateChildhood, 2, 1, 0, true, false, false, SW::None, SW::Courageous},
      {"late, good but nobody new", Stages::LateChildhood, 2, 1, 0, false, false, false, SW::None,
       SW::Fearful},
      {"late, known but poor", Stages::LateChildhood, 1, 2, 0, true, false, false, SW::None, SW::Fearful},
      {"preteen friend", Stages::PreTeen, 0, 0, 0, false, true, false, SW::None, SW::Productive},
      {"preteen alone", Stages::PreTeen, 0, 0, 0, false, false, false, SW::None, SW::SelfConscious},
      {"teen with three", Stages::Teen, 0, 0, 0, false, false, false,
       SW::Confident | SW::SelfSufficient | SW::Productive, SW::Identity},
      {"teen with two", Stages::Teen, 0, 0, 0, false, false, false, SW::Confident | SW::Courageous,
       SW::Confused},
      {"youth sociable", Stages::Youth, 0, 0, 0, false, false, true, SW::None, SW::Sociable},
      {"youth alone", Stages::Youth, 0, 0, 0, false, false, false, SW::None, SW::Sullen},
      {"adult, three good", Stages::Adulthood, 3, 9, 0, false, false, false, SW::None, SW::Generous},
      {"adult, two good", Stages::Adulthood, 2, 0, 0, false, false, false, SW::None, SW::Selfish},
      {"free elder with four", Stages::Elderly, 0, 0, 0, false, false, false,
       SW::Confident | SW::Identity | SW::Sociable | SW::Generous, SW::Satisfied},
      {"free elder with three", Stages::Elderly, 0, 0, 0, false, false, false,
       SW::Confident | SW::Identity | SW::Sociable | SW::Satisfied, SW::Dissatisfied},
  };
  for (const auto& c : cases) {
    StageLife s;
    s.Interactions(c.ok, c.ko, c.neutral);
    // Late childhood needs a name in this list as well as a good share: 2 good of 3 with an empty
    // list is still Fearful.
    if (c.knownInteracted) s.life.knownAndStrangersInteracted.push_back("Someone");
    s.life.preTeenOrTeenFriend = c.preTeenFriend;
    s.life.isSociable = c.sociable;
    s.life.zevovaData->strengthsAndWeaknesses = c.held;
    EXPECT_EQ(DecideStageFlag(c.stage, s.life, nullptr), c.expected) << c.label;
  }
}

TEST(StageAwardsTest, AMissionElderIsSatisfiedOnlyWithEveryObjectiveMet) {
  StageLife s;
  s.life.gameMode = GameMode::Mission;
  std::vector<ObjectiveData> objectives{{ObjectiveType::MakeFriends, 1}, {ObjectiveType::YearsOfLife, 60}};
  // One objective met out of two must still give Dissatisfied, so they are achieved one at a time.
  objectives[0].isAchieved = true;
  EXPECT_EQ(DecideStageFlag(Stages::Elderly, s.life, &objectives), SW::Dissatisfied);
  objectives[1].isAchieved = true;
  EXPECT_EQ(DecideStageFlag(Stages::Elderly, s.life, &objectives), SW::Satisfied);
}

TEST(StageAwardsTest, TheAwardResetsTheStageAndShowsItsBanner) {
  StageLife s;
  // Three of these four interactions are good and Childhood still answers Insecure, so a high
  // share does not earn its strength.
  s.Interactions(3, 1, 0);
  s.life.zevovaData->strengthsAndWeaknesses = SW::Confident;
  bool completed = false;
  EXPECT_EQ(CheckStageAchievements(Stages::Childhood, s.life, nullptr, s.hud, [&] { completed = true; }),
            SW::Insecure);
  EXPECT_EQ(s.life.interactionsStageOk + s.life.interactionsStageKo + s.life.interactionsStageNeutral, 0);
  // The new flag is added to the earlier ones; overwriting them would spoil the later stages that
  // count held strengths.
  EXPECT_EQ(s.life.zevovaData->strengthsAndWeaknesses, SW::Confident | SW::Insecure);
  ASSERT_EQ(s.hud.textBanners.size(), 1u);
  EXPECT_EQ(s.hud.textBanners[0].title, "txtInsecure");  // no text table loaded: the key itself
  EXPECT_EQ(s.hud.textBanners[0].subtitle, "txtMsgInsecure");
  EXPECT_FLOAT_EQ(s.hud.textBanners[0].time, 0.5f);
  EXPECT_EQ(s.hud.textBanners[0].color, kColorBannerKo);
  EXPECT_FALSE(completed);
  // The callback belongs to the end of the banner, so completed stays false until the test plays
  // that end itself.
  s.hud.textBanners[0].onComplete();
  EXPECT_TRUE(completed);

  EXPECT_EQ(CheckStageAchievements(Stages::PreTeen, s.life, nullptr, s.hud, nullptr), SW::SelfConscious);
  s.life.preTeenOrTeenFriend = true;
  CheckStageAchievements(Stages::PreTeen, s.life, nullptr, s.hud, nullptr);
  EXPECT_EQ(s.hud.textBanners.back().color, kColorBannerOk);

  // The last stage shows no banner and continues at once.
  completed = false;
  CheckStageAchievements(Stages::Elderly, s.life, nullptr, s.hud, [&] { completed = true; });
  EXPECT_TRUE(completed);
  // One banner from Childhood and two from PreTeen; Elderly added none.
  EXPECT_EQ(s.hud.textBanners.size(), 3u);
}

TEST(StageAwardsTest, TheGoodShareIsTruncated) {
  StageLife s;
  // With no interactions the total is zero, and the share is defined as 0 instead of being
  // divided.
  EXPECT_EQ(GoodShare(s.life), 0);
  s.Interactions(2, 1, 0);
  EXPECT_EQ(GoodShare(s.life), 66);
  // Neutral interactions count in the total: 1 good of 2 is 50, where leaving them out would give
  // 100.
  s.Interactions(1, 0, 1);
  EXPECT_EQ(GoodShare(s.life), 50);
}

}  // namespace
}  // namespace sprigel
