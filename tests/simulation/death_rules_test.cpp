/*
 * Checks the death and birth rules against a recording HUD, which keeps announced deaths and
 * banners so that a test can read them back. A character's own died flag blocks a second death, so
 * each new death in a test needs a fresh CharacterData, while the lightning total lives in
 * GameData and carries over from call to call.
 */
#include "simulation/death_rules.hpp"

#include "recording_game_menu.hpp"

#include <gtest/gtest.h>

namespace sprigel {
namespace {

using testing::RecordingGameMenu;

TEST(DeathRulesTest, ADeathHappensOnceAndTellsTheHud) {
  RecordingGameMenu hud;
  CharacterData data;
  data.name = "Old";
  const auto first = DoDie(data, false, false, true, true, nullptr, hud);
  EXPECT_TRUE(first.died);
  EXPECT_TRUE(data.died);
  EXPECT_TRUE(first.letGo);
  EXPECT_TRUE(first.cancelInteraction);
  // The returned died tells whether this call did the killing, so it is false for someone already
  // dead.
  EXPECT_FALSE(DoDie(data, false, false, true, true, nullptr, hud).died);
  EXPECT_EQ(hud.deaths, std::vector<std::string>{"Old"});
}

TEST(DeathRulesTest, TheFifthDeathByLightningIsElectric) {
  RecordingGameMenu hud;
  GameData game;
  // From 3, the first strike makes 4 and earns nothing; the second makes 5 and reports the
  // achievement.
  game.totalDiesFromLightning = 3;
  CharacterData player;
  auto out = DoDie(player, true, true, false, false, &game, hud);
  EXPECT_TRUE(out.saveGame);
  EXPECT_FALSE(out.electricAchievement);
  EXPECT_EQ(game.totalDiesFromLightning, 4);
  CharacterData again;
  out = DoDie(again, true, true, false, false, &game, hud);
  EXPECT_TRUE(out.electricAchievement);
  // Other characters struck, and the player dying otherwise, count nothing.
  CharacterData npc;
  DoDie(npc, false, true, false, false, &game, hud);
  CharacterData old;
  DoDie(old, true, false, false, false, &game, hud);
  EXPECT_EQ(game.totalDiesFromLightning, 5);
}

TEST(DeathRulesTest, TheMolesVictimDiesQuietlyAndBirthsShowTheFirstBanner) {
  RecordingGameMenu hud;
  CharacterData player;
  EXPECT_TRUE(DoDieByTopota(player, true, false).letGo);
  EXPECT_TRUE(player.died);
  EXPECT_FALSE(DoDieByTopota(player, true, false).died);
  EXPECT_TRUE(hud.deaths.empty());

  CharacterData baby;
  OnBorn(baby, true, hud);
  EXPECT_TRUE(baby.born);
  EXPECT_EQ(hud.banners, std::vector<Stages>{Stages::EarlyChildhood});
  CharacterData npc;
  OnBorn(npc, false, hud);
  EXPECT_EQ(hud.banners.size(), 1u);
}

}  // namespace
}  // namespace sprigel
