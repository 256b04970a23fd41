#pragma once

// Decoding of "\uXXXX" escapes written into plain text, and the UTF-8 form of a character.

#include <string>
#include <string_view>

namespace sprigel {

class Conversion {
 public:
  // Every backslash, 'u' or 'U' and four characters marks an escape. For each,
  // every occurrence of a backslash, a lower-case 'u' and those four
  // characters becomes the UTF-16 unit they give in hexadecimal; a high and a
  // low surrogate that end up side by side form one character. Text is UTF-8
  // in and out (a lone surrogate becomes U+FFFD). Throws std::invalid_argument
  // when the four characters of an escape are not hexadecimal.
  static std::string convertFromUnicode(std::string_view encoded);
  // Appends the UTF-8 bytes of one character.
  static void AppendUtf8(char32_t cp, std::string& out);
};

}  // namespace sprigel
