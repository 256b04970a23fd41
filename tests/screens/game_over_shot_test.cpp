// The card drawn on a headless screen of 1920 × 1080 in every language, in a free life and a
// mission. The pictures go to $SPRIGEL_SHOTS_DIR when it is set.

#include "game_over_fixture.hpp"

#include <string>

namespace sprigel {
namespace {

// Draws the game-over card for one language and mode at a time and checks a few pixels of two
// pictures, the first while the polaroid is up and the second once the buttons answer. A case's
// name labels both its pictures and the test's printed parameter. The texts, the life's data and
// the booked goals are all set before the card is shown, and time is then run on in two stretches
// with a picture after each.
struct ShotCase {
  const char* lang;
  GameMode mode;
  const char* name;
};

class GameOverShot : public testing::GameOverShotRun, public ::testing::WithParamInterface<ShotCase> {};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ShotCase; without it a failing case would be printed as raw bytes.
void PrintTo(const ShotCase& c, std::ostream* out) {
  *out << c.name;
}

TEST_P(GameOverShot, TheCardIsDrawnOverTheStage) {
  const ShotCase& c = GetParam();
  Textos::init(c.lang, std::string("Texts/texts-") + c.lang);
  life.gameMode = c.mode;
  life.zevovaData->strengthsAndWeaknesses =
      StrengthsAndWeaknesses::Confident | StrengthsAndWeaknesses::Sociable | StrengthsAndWeaknesses::Selfish |
      StrengthsAndWeaknesses::Identity;
  auto friendTurnip = std::make_unique<ZevovaData>();
  friendTurnip->relationshipType = RelationshipType::Friends;
  // The list takes the turnip over, so friendTurnip is null from here on.
  life.zevovaList.push_back(std::move(friendTurnip));
  AddPolaroid("friend.jpg", RelationshipType::Friends, 10, 0xE07050);
  GameOverCard booked;
  // A free life sends the card as default-constructed. The mission books one goal met and leaves
  // the other's isAchieved at its default.
  if (c.mode == GameMode::Mission) {
    booked.missionId = 3;
    booked.goalsAchieved = false;
    ObjectiveData years;
    years.type = ObjectiveType::YearsOfLife;
    years.achievementValue = 50;
    years.isAchieved = true;
    ObjectiveData friends;
    friends.type = ObjectiveType::MakeFriends;
    friends.achievementValue = 3;
    booked.goals = {years, friends};
  }
  ShowGameOver(*main, Request(booked), [this](const std::string& a) { answer = a; });
  Run(1.2f);
  const engine::Image polaroid = Shoot(std::string(c.name) + "-polaroid");
  // This brings the card to 4.7 s in all; the polaroid's picture has to be taken before it.
  Run(3.5f);
  ASSERT_NE(Card(), nullptr);
  ASSERT_TRUE(Card()->ButtonsEnabled());
  const engine::Image shot = Shoot(c.name);
  ASSERT_EQ(shot.width(), 1920);
  // The stone stands in the middle (Japanese has a stone of its own shape).
  const engine::Color stone = shot.GetPixel(std::string(c.lang) == "jp" ? 960 : 620, 900);
  // A grey that is not too dark: red 0.50 with blue 0.60 passes, red 0.50 with blue 0.65 does not.
  // Green is not looked at.
  EXPECT_GT(stone.r, 0.4f);
  EXPECT_NEAR(stone.r, stone.b, 0.12f);
  // The polaroid's white frame covers the card's middle while it is up.
  const engine::Color frame = polaroid.GetPixel(680, 360);
  // White would add up to 3.0, so the three channels must average above 0.9.
  EXPECT_GT(frame.r + frame.g + frame.b, 2.7f);
}

// English and Spanish run in both modes, the other languages in one.
INSTANTIATE_TEST_SUITE_P(Lives, GameOverShot,
                         ::testing::Values(ShotCase{"en", GameMode::FreeLife, "en-free-life"},
                                           ShotCase{"es", GameMode::FreeLife, "es-free-life"},
                                           ShotCase{"en", GameMode::Mission, "en-mission"},
                                           ShotCase{"es", GameMode::Mission, "es-mission"},
                                           ShotCase{"it", GameMode::FreeLife, "it-free-life"},
                                           ShotCase{"pt", GameMode::FreeLife, "pt-free-life"},
                                           ShotCase{"fr", GameMode::FreeLife, "fr-free-life"},
                                           ShotCase{"de", GameMode::Mission, "de-mission"},
                                           ShotCase{"cn", GameMode::FreeLife, "cn-free-life"},
                                           ShotCase{"jp", GameMode::FreeLife, "jp-free-life"},
                                           ShotCase{"ca", GameMode::FreeLife, "ca-free-life"},
                                           ShotCase{"ru", GameMode::Mission, "ru-mission"}));

}  // namespace
}  // namespace sprigel
