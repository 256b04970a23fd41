// Every text of every language's table, shaped with the font chain the screens draw with: no
// character may fall to a font that lacks it (it would show as a box).

#include "engine/assets/font_set.hpp"
#include "engine/assets/text_shaper.hpp"
#include "lib/text_languages.hpp"
#include "lib/text_table_check.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace sprigel {
namespace {

TEST(LocalizableGlyphs, TheFontChainDrawsEveryCharacterOfEveryTable) {
  const std::unique_ptr<engine::FontSet> fonts = engine::FontSet::Create(24);
  ASSERT_NE(fonts, nullptr) << "no font found through fontconfig (scripts/setup installs them)";
  const engine::TextShaper shaper(*fonts);
  const TextTableFolder folder(std::filesystem::path(SPRIGEL_SOURCE_DIR) / "assets" / "texts");
  for (std::string_view lang : kTextLanguages) {
    std::optional<TextTable> table;
    TextTableReport report = folder.Check(lang, &table);
    if (!table) {
      ADD_FAILURE() << lang << ": " << report.unreadable;
      continue;
    }
    // Only the glyphs count here; the other rules have a test of their own.
    report = TextTableReport{};
    report.lang = std::string(lang);
    for (const auto& entry : table->Entries()) {
      for (char32_t c : shaper.MissingGlyphs(entry.text)) report.uncoveredGlyphs.push_back({entry.key, c});
    }
    for (const std::string& problem : report.Describe()) ADD_FAILURE() << problem;
  }
}

TEST(LocalizableGlyphs, ACharacterNoFontHasIsReportedOnce) {
  const std::unique_ptr<engine::FontSet> fonts = engine::FontSet::Create(24);
  ASSERT_NE(fonts, nullptr);
  const engine::TextShaper shaper(*fonts);
  // U+E000 is a private-use character no shipped font draws; the ideographic space after Latin
  // text is drawn by the CJK font rather than boxed by the Latin one.
  EXPECT_EQ(shaper.MissingGlyphs("ab\xEE\x80\x80 c\xEE\x80\x80\nd"), std::vector<char32_t>{0xE000});
  EXPECT_TRUE(shaper.MissingGlyphs("Olá\u3000かぶ 萝卜 Репка").empty());
}

}  // namespace
}  // namespace sprigel
