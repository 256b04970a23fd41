/*
 * Checks the name pools character by character and the relationship multipliers value by value.
 * ExpectPool decodes each name with CodePoints, then tests the resulting points against one
 * script, so a name with broken encoding or a stray space fails. The multiplier test walks the
 * whole enum for the family rule and then looks at values outside the usual range.
 */
#include "data/constants.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sprigel {
namespace {

// The code points of a UTF-8 text; nothing when it is not valid UTF-8.
std::optional<std::vector<char32_t>> CodePoints(std::string_view text) {
  std::vector<char32_t> points;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t extra = 0;
    char32_t point = lead;
    // The high bits of the lead byte tell how many bytes follow, and its low bits start the code
    // point. For 0xC3 0xB1, the lead leaves 3, shifted by six to 0xC0, and the next byte adds
    // 0x31, giving 0xF1.
    if ((lead & 0xE0) == 0xC0) {
      extra = 1;
      point = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2;
      point = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3;
      point = lead & 0x07;
    } else if (lead >= 0x80) {
      // A continuation byte where a character should start, or a lead of 0xF8 and above.
      return std::nullopt;
    }
    // The last byte needed is at i + extra and must lie inside the text. A two-byte lead at the
    // final position gives i + 1 == size and is rejected. With no extra bytes the limit is one
    // higher, so plain ASCII never fails here.
    if (i + extra >= text.size() + (extra == 0 ? 1 : 0)) return std::nullopt;
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      point = (point << 6) | (next & 0x3F);
    }
    points.push_back(point);
    i += extra + 1;
  }
  return points;
}

bool IsKana(char32_t c) {
  // Runs from the hiragana through the katakana blocks, including the long vowel mark at 0x30FC.
  // Kanji and spaces fall outside.
  return c >= 0x3041 && c <= 0x30FF;
}

// Basic Latin letters and the accented letters of Latin-1 and Latin Extended-A.
bool IsLatinLetter(char32_t c) {
  // 0xD7 and 0xF7 are the multiplication and division signs, which sit among the accented letters.
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
         (c >= 0xC0 && c <= 0x17F && c != 0xD7 && c != 0xF7);
}

template <std::size_t N>
void ExpectPool(const std::array<std::string_view, N>& pool, bool kana) {
  int accented = 0;
  for (const std::string_view name : pool) {
    SCOPED_TRACE(std::string(name));
    ASSERT_FALSE(name.empty());
    const auto points = CodePoints(name);
    ASSERT_TRUE(points.has_value());
    bool hasAccent = false;
    for (const char32_t c : *points) {
      EXPECT_TRUE(kana ? IsKana(c) : IsLatinLetter(c)) << static_cast<std::uint32_t>(c);
      hasAccent = hasAccent || c >= 0x80;
    }
    if (hasAccent) ++accented;
  }
  // At least one accented name must exist, which catches a Latin pool whose accents were lost.
  if (!kana) {
    EXPECT_GT(accented, 0);
  }
}

TEST(Constants, NamePoolsHoldTheirScripts) {
  // The pool sizes are checked while compiling, so adding or removing a name means changing these
  // numbers.
  static_assert(Constants::Names.size() == 147);
  static_assert(Constants::NamesPets.size() == 124);
  static_assert(Constants::NamesJp.size() == 145);
  static_assert(Constants::NamesPetsJp.size() == 123);
  ExpectPool(Constants::Names, false);
  ExpectPool(Constants::NamesPets, false);
  ExpectPool(Constants::NamesJp, true);
  ExpectPool(Constants::NamesPetsJp, true);
}

TEST(Constants, FamilyAndRelationshipMultipliers) {
  using R = RelationshipType;
  for (const R relation : EnumTraits<R>::values) {
    const bool family = relation == R::Parent || relation == R::Brother || relation == R::Son;
    EXPECT_EQ(Constants::IsFamily(relation), family) << ToString(relation);
    if (family) {
      EXPECT_EQ(Constants::OkMultiplier(relation), Constants::FAMILY_OK_MULTIPLIER);
      EXPECT_EQ(Constants::ResultModifier(relation), Constants::FAMILY_RESULT_MODIFIER);
    }
  }
  // Relationships off the ladder change nothing.
  for (const R relation : {R::Pet, R::Dead}) {
    EXPECT_EQ(Constants::OkMultiplier(relation), 1);
    EXPECT_EQ(Constants::KoMultiplier(relation), 1);
    EXPECT_EQ(Constants::BarMultiplier(relation), 1);
    EXPECT_EQ(Constants::ResultModifier(relation), 0);
  }
  EXPECT_EQ(Constants::KoMultiplier(R::Enemies), 4);
  EXPECT_EQ(Constants::ResultModifier(RelationshipTypePet::Pet), 25);
  // 9 is no enumerator, so this reaches the fallback, which must be neutral.
  EXPECT_EQ(Constants::BarMultiplier(static_cast<RelationshipTypePet>(9)), 1);
}

}  // namespace
}  // namespace sprigel
