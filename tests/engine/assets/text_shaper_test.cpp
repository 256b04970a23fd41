/*
 * Checks how text is cut into runs by font, wrapped into lines and drawn in colour. The fixture
 * loads one font set for each test, and each test builds its own shaper over it. SplitRuns and
 * Measure are tried on unbroken text, Layout on text with a width limit, and Render on what Layout
 * returns. The fonts are whatever the machine has, so widths that must match exactly are measured
 * with the same shaper and the text is put together again from the runs to show that nothing was
 * lost.
 */
#include "engine/assets/text_shaper.hpp"

#include "engine/assets/utf8.hpp"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <set>

namespace sprigel::engine {
namespace {

class TextShaperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running, which is why the tests use fonts_
    // without a null check.
    fonts_ = FontSet::Create(20);
    if (!fonts_) GTEST_SKIP() << "no font found through fontconfig on this machine";
  }
  std::string LineText(const TextLine& line) {
    std::string text;
    for (const auto& run : line.runs) text += run.text;
    return text;
  }
  // Owned by the fixture, so it outlives the shapers the tests make over it.
  std::unique_ptr<FontSet> fonts_;
};

TEST_F(TextShaperTest, MixedScriptsSplitIntoRunsByFont) {
  TextShaper shaper(*fonts_);
  const auto runs = shaper.SplitRuns("Aå Жж かな 漢字");
  std::set<int> used;
  std::string joined;
  // Where the next run must start. Runs lie side by side without gaps, so after the last one this
  // is the whole width, which Measure must agree with.
  int x = 0;
  for (const auto& run : runs) {
    used.insert(run.font);
    joined += run.text;
    EXPECT_EQ(run.x, x);
    EXPECT_GT(run.width, 0);
    x += run.width;
  }
  EXPECT_EQ(joined, "Aå Жж かな 漢字");  // nothing lost or reordered
  // No exact count: one installed font may cover several of these scripts.
  EXPECT_GE(used.size(), 2u);
  EXPECT_EQ(runs.front().font, 0);
  EXPECT_EQ(shaper.Measure("Aå Жж かな 漢字"), x);
}

TEST_F(TextShaperTest, EveryScriptOfAMixedStringHasItsGlyphs) {
  struct Script {
    const char* name;
    const char* sample;
  };
  const Script scripts[] = {
      {"Latin", "Ñandú café"},        {"Cyrillic", "Жёлтая репка"},       {"Hiragana", "かぶのいのち"},
      {"Katakana", "カブ・ゴースト"}, {"Han (simplified)", "萝卜爱说话"}, {"Han (traditional)", "蘿蔔說話"}};
  std::string mixed;
  for (const auto& script : scripts) {
    for (const auto& cp : DecodeUtf8(script.sample)) {
      // FontFor answers a negative index when no font has the character. One missing character
      // skips the whole test, since the checks below need every sample to be drawable.
      if (cp.value != U' ' && fonts_->FontFor(cp.value) < 0) {
        GTEST_SKIP() << "no font on this machine has the " << script.name << " character U+" << std::hex
                     << static_cast<unsigned>(cp.value);
      }
    }
    mixed += std::string(mixed.empty() ? "" : " ") + script.sample;
  }
  TextShaper shaper(*fonts_);
  const auto runs = shaper.SplitRuns(mixed);
  // Each run's font draws every character in it: nothing falls back to a missing-glyph box.
  std::string joined;
  for (const auto& run : runs) {
    for (const auto& cp : DecodeUtf8(run.text)) {
      EXPECT_TRUE(TTF_GlyphIsProvided32(fonts_->font(static_cast<std::size_t>(run.font)), cp.value))
          << "U+" << std::hex << static_cast<unsigned>(cp.value) << " in run \"" << run.text << "\"";
    }
    joined += run.text;
  }
  EXPECT_EQ(joined, mixed);
  // Every script's sample lies inside runs that exist and are measured.
  for (const auto& script : scripts) {
    const auto at = joined.find(script.sample);
    ASSERT_NE(at, std::string::npos) << script.name;
    // Counted in bytes, like the position find returns. The first sample fills bytes 0 to 12, as
    // its three accented letters take two bytes each, so the Cyrillic one starts at 14, after the
    // space. A run counts when its byte range and the sample's overlap, even in part.
    std::size_t offset = 0;
    for (const auto& run : runs) {
      if (offset + run.text.size() > at && offset < at + std::string(script.sample).size()) {
        EXPECT_GT(run.width, 0) << script.name;
      }
      offset += run.text.size();
    }
  }
  EXPECT_GE(runs.size(), 2u);  // at least a Latin/Cyrillic face and a CJK one
}

TEST_F(TextShaperTest, WrapsLatinAtSpacesAndCjkAnywhere) {
  TextShaper shaper(*fonts_);
  struct Case {
    const char* text;
    int maxWidth;
    bool wordsWhole;  // no line break inside a word
  };
  const Case cases[] = {
      {"The little turnip walked all the way to the old oak tree and waved hello", 160, true},
      {"Маленькая репка шла до старого дуба и помахала рукой", 150, true},
      {"小さなかぶは古い樫の木まで歩いて手を振りました。", 120, false},
      {"小萝卜一直走到老橡树下挥手问好", 100, false},
  };
  for (const auto& c : cases) {
    const auto layout = shaper.Layout(c.text, c.maxWidth);
    EXPECT_GT(layout.lines.size(), 1u) << c.text;
    std::string joined;
    for (const auto& line : layout.lines) {
      EXPECT_LE(line.width, c.maxWidth) << c.text;
      const std::string text = LineText(line);
      EXPECT_FALSE(text.empty());
      EXPECT_NE(text.back(), ' ');
      // The space at a line break belongs to neither line, so it is put back here to compare with
      // the source. Text that breaks between characters lost none.
      joined += text + (c.wordsWhole ? " " : "");
    }
    // Takes off the space added after the last line, where there was no break.
    if (c.wordsWhole) joined.pop_back();
    EXPECT_EQ(joined, c.text);
    EXPECT_EQ(layout.height, static_cast<int>(layout.lines.size()) * fonts_->lineHeight());
  }
  // Closing punctuation never starts a line.
  for (const auto& line : shaper.Layout("かぶ。かぶ。かぶ。かぶ。かぶ。", 45).lines) {
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the line begins with the full stop.
    EXPECT_NE(LineText(line).rfind("。", 0), 0u);
  }
}

TEST_F(TextShaperTest, ChineseAndJapaneseBreakAnywhereButAroundTheirPunctuation) {
  TextShaper shaper(*fonts_);
  // Held as code points, so that a search compares whole characters and not single bytes. The long
  // vowel mark and the small kana are here too, as they may not start a line either.
  const std::u32string closing = U"、。，．！？：；）」』】》〉”…ーっゃ";
  const std::u32string opening = U"（「『【《〈“";
  const char* texts[] = {
      "「かぶ」は、小さな畑で生まれました。友だち（ともだち）と一緒に歩こう！ほんとう？ええ、ほんとうです……"
      "。",
      "小萝卜说：“我们一起走吧！”（真的吗？）好的，走吧。《萝卜的一生》，完。",
      "%名前%さんは「ちょっと待って」と言いました。sprigelは楽しいゲームです。",
  };
  for (const char* text : texts) {
    // From the width of the longest run that may not be broken ("す……。") to the whole text.
    const int full = shaper.Measure(text);
    // Small steps move the break across the text, so that it falls beside many different
    // characters.
    for (int width = shaper.Measure("す……。"); width < full; width += 7) {
      const auto layout = shaper.Layout(text, width);
      std::string joined;
      for (const auto& line : layout.lines) {
        const std::string lineText = LineText(line);
        const auto cps = DecodeUtf8(lineText);
        ASSERT_FALSE(cps.empty()) << text << " at " << width;
        joined += lineText;
        // The line has already been added to the joined text, so leaving here does not weaken the
        // comparison below.
        if (cps.size() == 1) continue;  // a line of one character has nowhere else to break
        EXPECT_LE(line.width, width) << lineText;
        EXPECT_EQ(closing.find(cps.front().value), std::u32string::npos) << "starts " << lineText;
        EXPECT_EQ(opening.find(cps.back().value), std::u32string::npos) << "ends " << lineText;
      }
      EXPECT_EQ(joined, text) << width;  // nothing lost, no space added
    }
  }
  // Between two plain characters a line may end anywhere, so each line is filled.
  const std::string han = "萝卜爱说话萝卜爱说话萝卜爱说话";
  // The limit is exactly the width of three characters, so a line as wide as the limit must still
  // fit: 15 characters give five lines of three.
  const int three = shaper.Measure("萝卜爱");
  const auto lines = shaper.Layout(han, three).lines;
  ASSERT_EQ(lines.size(), 5u);
  for (const auto& line : lines) EXPECT_EQ(DecodeUtf8(LineText(line)).size(), 3u);
}

TEST_F(TextShaperTest, SpacedPunctuationStaysWithItsWord) {
  TextShaper shaper(*fonts_);
  const std::string text = "Bonjour « mon petit navet » ! Tu viens ? Oui : tout de suite ; allons-y !";
  // Each of these follows a space in the text, so breaking at every space would put them at the
  // start of a line.
  const std::u32string closing = U"!?:;»";
  // From the widest piece that may not be broken to the whole text.
  for (int width = shaper.Measure("Bonjour « mon"); width < shaper.Measure(text); width += 5) {
    for (const auto& line : shaper.Layout(text, width).lines) {
      const auto cps = DecodeUtf8(LineText(line));
      ASSERT_FALSE(cps.empty());
      EXPECT_EQ(closing.find(cps.front().value), std::u32string::npos) << LineText(line);
      EXPECT_NE(cps.back().value, U'«') << LineText(line);
    }
  }
}

TEST_F(TextShaperTest, NewlinesLongWordsAndEmptyText) {
  TextShaper shaper(*fonts_);
  // The empty line between the two newlines is kept as a line without runs, so it still takes up
  // height.
  const auto lines = shaper.Layout("one\n\ntwo").lines;
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(lines[1].runs.empty());
  const auto broken = shaper.Layout("Supercalifragilistic", 60);
  EXPECT_GT(broken.lines.size(), 2u);
  for (const auto& line : broken.lines) EXPECT_LE(line.width, 60);
  const auto narrow = shaper.Layout("W", 1);  // a character wider than the line still shows
  ASSERT_EQ(narrow.lines.size(), 1u);
  EXPECT_EQ(LineText(narrow.lines[0]), "W");
  EXPECT_EQ(shaper.Layout("").lines.size(), 1u);
}

TEST_F(TextShaperTest, RendersInColourWithinTheLayout) {
  TextShaper shaper(*fonts_);
  const auto layout = shaper.Layout("Жж 漢", 0);
  const Image image = shaper.Render(layout, Color::FromRgb(0xFA7474));
  EXPECT_EQ(image.width(), layout.width);
  EXPECT_EQ(image.height(), layout.height);
  // Counted so that a blank image, which would pass the colour check below, fails the test.
  int solid = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const std::uint32_t p = image.At(x, y);
      if ((p >> 24) == 0xFF) {
        ++solid;
        // A pixel holds alpha in its top byte, then red, green and blue, so full cover gives the
        // text colour unchanged.
        EXPECT_EQ(p, 0xFFFA7474u);
      }
      // Red is the colour's largest channel, so it would pass alpha first. At alpha 0x80 it should
      // be near 0x7D, where a colour left unscaled would still have 0xFA.
      EXPECT_LE((p >> 16) & 0xFF, p >> 24);  // premultiplied: no channel above alpha
    }
  }
  EXPECT_GT(solid, 20);
  // The Han glyph is drawn right of the Cyrillic ones.
  bool inkRight = false;
  // Looks down one column just inside the right edge, where only the last glyph can leave ink.
  for (int y = 0; y < image.height(); ++y) inkRight |= (image.At(image.width() - 3, y) >> 24) > 0;
  EXPECT_TRUE(inkRight);
}

}  // namespace
}  // namespace sprigel::engine
