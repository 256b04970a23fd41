#pragma once

// The rules every text table keeps: each key of the key list present with a text, no key the list
// lacks, each key once, and the same placeholders and line breaks as the English table. One check
// serves the tests over the shipped tables and the translators' command line.

#include "lib/text_table.hpp"

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace sprigel {

// The language every table is compared with.
inline constexpr std::string_view kReferenceTextLanguage = "en";

// The names of the %name% placeholders of a text.
std::set<std::string> TextPlaceholders(std::string_view text);

// The keys of a key list: one a line; blank lines and lines starting with # are left out.
std::vector<std::string> ParseKeyList(std::string_view text);

// What one table breaks of the rules; everything empty when it keeps them all.
struct TextTableReport {
  struct Mismatch {
    std::string key;
    std::string expected;  // as the English text has it
    std::string found;
  };
  struct UncoveredGlyph {
    std::string key;
    char32_t codePoint;
  };

  std::string lang;
  std::string unreadable;  // the table cannot be read or parsed: why
  std::vector<std::string> missingKeys;
  std::vector<std::string> emptyKeys;
  std::vector<std::string> unlistedKeys;
  std::vector<std::string> repeatedKeys;
  std::vector<Mismatch> placeholderMismatches;
  std::vector<Mismatch> lineBreakMismatches;
  // Filled by the caller that shapes the texts with the game's fonts.
  std::vector<UncoveredGlyph> uncoveredGlyphs;

  bool ok() const;
  // One line per problem, for a person to read.
  std::vector<std::string> Describe() const;
};

// Checks the table `xml` of `lang` against the key list and the English table; `table`, when given,
// receives the table as parsed (for the glyph check).
TextTableReport CheckTextTable(std::string_view lang, std::string_view xml,
                               const std::vector<std::string>& keys, const TextTable& english,
                               std::optional<TextTable>* table = nullptr);

// The tables of one folder: keys.txt, texts-en.xml and the tables of each language.
class TextTableFolder {
 public:
  explicit TextTableFolder(std::filesystem::path folder);

  const std::filesystem::path& folder() const { return _folder; }
  // The keys of keys.txt, or nullptr when it cannot be read.
  const std::vector<std::string>* Keys() const { return _keys ? &*_keys : nullptr; }
  std::filesystem::path TablePath(std::string_view lang) const;
  // Checks the table of `lang`; `table`, when given, receives it as parsed (for the glyph check).
  TextTableReport Check(std::string_view lang, std::optional<TextTable>* table = nullptr) const;

 private:
  std::filesystem::path _folder;
  std::optional<std::vector<std::string>> _keys;  // none when keys.txt cannot be read
  std::optional<TextTable> _english;              // none when texts-en.xml cannot be read
};

}  // namespace sprigel
