/*
 * Checks the font fallback chain and the UTF-8 decoding that feeds it. FontSet opens a list of
 * faces and FontFor gives the index of the face to use for a character, negative when there is
 * none. Tests that need system fonts are skipped on machines without them.
 */
#include "engine/assets/font_set.hpp"

#include "engine/assets/utf8.hpp"

#include <gtest/gtest.h>

namespace sprigel::engine {
namespace {

TEST(FontSetTest, ChainCoversLatinCyrillicKanaAndHan) {
  auto fonts = FontSet::Create(24);
  if (!fonts) GTEST_SKIP() << "no font found through fontconfig on this machine";
  EXPECT_GE(fonts->size(), 2u);
  for (const auto& cp : DecodeUtf8("Aå Жж かな カナ 漢字 한")) {
    if (cp.value == U' ') continue;
    EXPECT_GE(fonts->FontFor(cp.value), 0) << "U+" << std::hex << static_cast<unsigned>(cp.value);
  }
  // Latin comes from the first face; Han from a later one.
  EXPECT_EQ(fonts->FontFor(U'A'), 0);
  EXPECT_GT(fonts->FontFor(U'漢'), 0);
  EXPECT_GT(fonts->lineHeight(), 0);
}

TEST(FontSetTest, UnopenableFacesAreLeftOut) {
  auto chain = FontSet::FindFallbackChain();
  if (chain.empty()) GTEST_SKIP() << "no font found through fontconfig on this machine";
  // The bad face goes first, so the set must step over it and still open the rest.
  chain.insert(chain.begin(), FontFace{"/nonexistent/font.ttf", 0, "none"});
  auto fonts = FontSet::Create(16, chain);
  ASSERT_TRUE(fonts);
  EXPECT_EQ(fonts->size(), chain.size() - 1);
  // With no face left to open there is no set at all, and callers get null.
  EXPECT_FALSE(FontSet::Create(16, {FontFace{"/nonexistent/font.ttf", 0, "none"}}));
}

TEST(Utf8Test, MalformedBytesBecomeReplacementCharacters) {
  // The two bytes of the cut-off character each become their own replacement, which makes six code
  // points: a, å, U+FFFD, 漢, U+FFFD, U+FFFD.
  const std::string text = "a\xC3\xA5\xFF\xE6\xBC\xA2\xE6\xBC";  // a, å, bad byte, 漢, truncated
  const auto cps = DecodeUtf8(text);
  ASSERT_EQ(cps.size(), 6u);
  EXPECT_EQ(cps[1].value, U'å');
  EXPECT_EQ(cps[2].value, 0xFFFDu);
  EXPECT_EQ(cps[3].value, U'漢');
  EXPECT_EQ(cps[4].value, 0xFFFDu);
  EXPECT_EQ(cps[5].value, 0xFFFDu);
  // These two bytes spell U+0000 in a longer form than needed, which UTF-8 forbids.
  EXPECT_EQ(DecodeUtf8("\xC0\x80")[0].value, 0xFFFDu);  // overlong
  std::string out;
  for (const auto& cp : DecodeUtf8("Жかな漢字")) AppendUtf8(out, cp.value);
  EXPECT_EQ(out, "Жかな漢字");
}

}  // namespace
}  // namespace sprigel::engine
