/*
 * Decodes backslash-u escapes by moving the text from UTF-8 to UTF-16, replacing each escape with
 * a single unit, and converting back. Working in UTF-16 lets two escapes that form a surrogate
 * pair join into one character on the way out. Escapes are collected first and replaced
 * afterwards, one pass over the whole text for each.
 */
#include "lib/conversion.hpp"

#include <stdexcept>
#include <vector>

namespace sprigel {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// UTF-8 to UTF-16; malformed bytes become U+FFFD.
std::u16string ToUtf16(std::string_view in) {
  std::u16string out;
  out.reserve(in.size());
  std::size_t i = 0;
  while (i < in.size()) {
    const auto lead = static_cast<unsigned char>(in[i]);
    char32_t cp = kReplacement;
    std::size_t length = 1;
    int extra = 0;
    char32_t min = 0;
    if (lead < 0x80) {
      cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      // `min` is the smallest value that needs this length, so overlong forms are rejected: C0 80
      // decodes to 0, below 0x80, and becomes U+FFFD.
      extra = 1, cp = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2, cp = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3, cp = lead & 0x07, min = 0x10000;
    }
    if (extra > 0) {
      bool ok = i + static_cast<std::size_t>(extra) < in.size();
      for (int k = 1; ok && k <= extra; ++k) {
        const auto next = static_cast<unsigned char>(in[i + static_cast<std::size_t>(k)]);
        if ((next & 0xC0) != 0x80) {
          ok = false;
        } else {
          cp = (cp << 6) | (next & 0x3F);
        }
      }
      if (ok && cp >= min && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF)) {
        length = static_cast<std::size_t>(extra) + 1;
      } else {
        // The length stays 1, so decoding resumes at the very next byte; a text ending in E2 82
        // yields two replacement characters.
        cp = kReplacement;
      }
    } else if (lead >= 0x80) {
      cp = kReplacement;
    }
    i += length;
    if (cp >= 0x10000) {
      // For U+1F600 the remainder is 0xF600, which splits into D83D and DE00.
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  return out;
}

// UTF-16 to UTF-8; a surrogate without its pair becomes U+FFFD.
std::string ToUtf8(std::u16string_view in) {
  std::string out;
  out.reserve(in.size());
  for (std::size_t i = 0; i < in.size(); ++i) {
    const char16_t unit = in[i];
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < in.size() && in[i + 1] >= 0xDC00 && in[i + 1] <= 0xDFFF) {
      Conversion::AppendUtf8(0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (in[i + 1] - 0xDC00),
                             out);
      ++i;
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      Conversion::AppendUtf8(kReplacement, out);
    } else {
      Conversion::AppendUtf8(unit, out);
    }
  }
  return out;
}

int HexValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

void ReplaceAll(std::u16string& text, std::u16string_view from, char16_t to) {
  std::size_t pos = 0;
  while ((pos = text.find(from, pos)) != std::u16string::npos) {
    text.replace(pos, from.size(), 1, to);
    // Steps past the inserted unit, so a backslash just produced cannot start a match within this
    // call.
    pos += 1;
  }
}

}  // namespace

// The caller must pass a valid code point, not a surrogate; ToUtf8 substitutes lone surrogates
// beforehand. U+20AC takes the three-byte branch and gives E2 82 AC.
void Conversion::AppendUtf8(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string Conversion::convertFromUnicode(std::string_view encoded) {
  std::u16string text = ToUtf16(encoded);

  // The escapes, found left to right without overlap in the original text.
  std::vector<std::u16string> digits;
  for (std::size_t i = 0; i + 6 <= text.size(); ++i) {
    if (text[i] == u'\\' && (text[i + 1] == u'u' || text[i + 1] == u'U')) {
      digits.push_back(text.substr(i + 2, 4));
      // With the loop's own increment this skips all six units of the escape.
      i += 5;
    }
  }

  for (const std::u16string& four : digits) {
    // Four digits give at most 0xFFFF, which fits one unit; 0041 builds up as 0, 0, 4, 65. An
    // escape listed twice finds nothing left on its second pass. A bad digit throws and discards
    // the local text, so no partly decoded result gets out.
    int value = 0;
    for (char16_t c : four) {
      const int digit = HexValue(c);
      if (digit < 0)
        throw std::invalid_argument("convertFromUnicode: escape is not hexadecimal: " + ToUtf8(four));
      value = value * 16 + digit;
    }
    ReplaceAll(text, u"\\u" + four, static_cast<char16_t>(value));
  }
  return ToUtf8(text);
}

}  // namespace sprigel
