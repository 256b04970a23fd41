#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace sprigel::engine {

// A decoded character and where its bytes are in the text.
struct CodePoint {
  char32_t value;
  std::size_t offset;
  std::size_t length;
};

// Decodes UTF-8; each malformed byte becomes U+FFFD so that no text is ever lost or crashes layout.
std::vector<CodePoint> DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t codePoint);

// Characters after which, and before which, a line may break without a space: kana, Han, Hangul and
// the full-width forms. Closing punctuation never starts a line and opening punctuation never ends one.
bool IsWideBreakable(char32_t c);
bool IsNoBreakBefore(char32_t c);
bool IsNoBreakAfter(char32_t c);

}  // namespace sprigel::engine
