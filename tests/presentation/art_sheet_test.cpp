// The art sheet shows every drawing and every look the game poses, and none of them is a placeholder.

#include "presentation/art_sheet.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace sprigel::presentation {
namespace {

TEST(ArtSheet, EveryDrawingAndLookIsOnTheSheetAndNoneIsAPlaceholder) {
  ArtSheetOptions options;
  options.artFolder = std::filesystem::path(SPRIGEL_SOURCE_DIR) / "assets" / "art";
  options.sceneryFile = std::filesystem::path(SPRIGEL_SOURCE_DIR) / "assets" / "scenery" / "scenery.json";
  options.scale = 0.25f;
  const ArtSheet sheet = ArtSheet::Draw(options);
  std::string missing;
  for (const std::string& name : sheet.placeholders) missing += name + " ";
  EXPECT_TRUE(sheet.placeholders.empty()) << "drawn as placeholders: " << missing;
  EXPECT_GT(sheet.sprites, 300);
  // 35 turnips posed again for each type, 15 pets, two ghosts and the three of a birth.
  EXPECT_EQ(sheet.characters, 35 + 15 + 2 + 3);
  EXPECT_EQ(sheet.image.width(), ArtSheet::kPanelWidth / 4);
  EXPECT_EQ(sheet.image.height() % (ArtSheet::kPanelHeight / 4), 0);
  EXPECT_GT(sheet.image.height() / (ArtSheet::kPanelHeight / 4), 7 + 1 + 1 + 4 + 3);
}

}  // namespace
}  // namespace sprigel::presentation
