/*
 * Turns UTF-8 bytes into code points that remember their byte range, writes code points back as
 * UTF-8, and tells around which characters a line may break. The decoder rejects no input: its
 * records cover the text from first byte to last without gaps or overlap. The functions share no
 * state.
 */
#include "utf8.hpp"

#include <string_view>

namespace sprigel::engine {

std::vector<CodePoint> DecodeUtf8(std::string_view text) {
  std::vector<CodePoint> out;
  // A record takes at least one byte, so the text's size bounds the count and the vector never
  // regrows.
  out.reserve(text.size());
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n) {
    const unsigned char b = s[i];
    std::size_t len = 0;
    char32_t cp = 0;
    if (b < 0x80) {
      len = 1;
      cp = b;
    } else if ((b & 0xE0) == 0xC0) {
      len = 2;
      cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
      len = 3;
      cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
      len = 4;
      cp = b & 0x07;
    }
    // A lead byte that fits no pattern leaves len at 0. The end test keeps the loop below from
    // reading past text cut off mid-sequence.
    bool ok = len > 0 && i + len <= n;
    for (std::size_t k = 1; ok && k < len; ++k) {
      if ((s[i + k] & 0xC0) != 0x80) {
        ok = false;
      } else {
        cp = (cp << 6) | (s[i + k] & 0x3F);
      }
    }
    // Overlong forms, surrogates and values past U+10FFFF are malformed too.
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (ok && (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
    if (!ok) {
      // Only one byte is skipped, so decoding resumes at the very next: E2 82 41 gives U+FFFD
      // twice, then 'A'.
      out.push_back({0xFFFD, i, 1});
      ++i;
      continue;
    }
    out.push_back({cp, i, len});
    i += len;
  }
  return out;
}

// Expects a valid code point, as nothing is checked here. U+20AC takes the three-byte branch and
// becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool IsWideBreakable(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) ||  // CJK radicals, punctuation, kana, Han
         (c >= 0xAC00 && c <= 0xD7AF) ||  // Hangul syllables
         (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
         (c >= 0xFF00 && c <= 0xFFEF) ||  // full-width forms
         (c >= 0x20000 && c <= 0x3FFFF);  // Han extensions
}

bool IsNoBreakBefore(char32_t c) {
  // Closing brackets and quotes, stops and commas, iteration and prolonged-sound marks, small kana.
  static constexpr std::u32string_view kClosing =
      U"、。，．・：；？！‼⁇⁈⁉…‥）〕］｝〉》」』】〙〗〟’”｠»ヽヾゝゞ々〻ーァィゥェォッャュョヮヵヶ"
      U"ぁぃぅぇぉっゃゅょゎゕゖㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ〜～｡｣､!?.,:;)]}%";
  return kClosing.find(c) != std::u32string_view::npos;
}

bool IsNoBreakAfter(char32_t c) {
  // Opening brackets and quotes.
  static constexpr std::u32string_view kOpening = U"（〔［｛〈《「『【〘〖〝‘“｟«｢([{";
  return kOpening.find(c) != std::u32string_view::npos;
}

}  // namespace sprigel::engine
