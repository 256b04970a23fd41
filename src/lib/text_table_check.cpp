/*
 * Compares a language's text table with the key list and the English table, and words the
 * differences for a reader. TextTableFolder loads both references once, on construction; each
 * Check then reads one language file and passes it to CheckTextTable, which parses it and fills
 * the report. A table that cannot be read or parsed ends the check early, with only the language
 * and the reason set.
 */
#include "lib/text_table_check.hpp"

#include "lib/conversion.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <unordered_set>

namespace sprigel {

namespace {

// An empty file gives an empty string; nullopt means the file could not be opened. Binary mode
// keeps the bytes as they are on disk.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// The set is sorted, so equal sets always print alike: {b, a} gives "%a% %b%".
std::string PlaceholderList(const std::set<std::string>& names) {
  if (names.empty()) return "none";
  std::string out;
  for (const std::string& name : names) out += (out.empty() ? "%" : " %") + name + "%";
  return out;
}

std::size_t LineBreaks(std::string_view text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

}  // namespace

// Works through pairs of percent signs. In "50% of %name%" the first pair encloses " of ", which
// is no name, so its closing sign is tried as an opening one and "name" is found. After a real
// name both signs are used up: "%a%b%" gives only "a". A name used twice appears once in the set.
std::set<std::string> TextPlaceholders(std::string_view text) {
  std::set<std::string> names;
  std::size_t open = text.find('%');
  while (open != std::string_view::npos) {
    const std::size_t close = text.find('%', open + 1);
    if (close == std::string_view::npos) break;
    const std::string_view name = text.substr(open + 1, close - open - 1);
    const bool isName = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
      // The cast is needed because isalnum is undefined for negative values, which bytes of UTF-8
      // text can have where char is signed.
      return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    });
    if (isName) names.emplace(name);
    // A percent sign that opens no name may close the next one.
    open = isName ? text.find('%', close + 1) : close;
  }
  return names;
}

std::vector<std::string> ParseKeyList(std::string_view text) {
  std::vector<std::string> keys;
  std::istringstream in{std::string(text)};
  // Trimming the end of the line also drops the carriage return of a CRLF file, which would
  // otherwise become part of the key. Leading blanks stay, so an indented # does not start a
  // comment. Repeated keys are kept.
  for (std::string line; std::getline(in, line);) {
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    if (!line.empty() && line.front() != '#') keys.push_back(std::move(line));
  }
  return keys;
}

// Computed from the lists at each call, so glyphs added after the check count too.
bool TextTableReport::ok() const {
  return unreadable.empty() && missingKeys.empty() && emptyKeys.empty() && unlistedKeys.empty() &&
         repeatedKeys.empty() && placeholderMismatches.empty() && lineBreakMismatches.empty() &&
         uncoveredGlyphs.empty();
}

std::vector<std::string> TextTableReport::Describe() const {
  std::vector<std::string> lines;
  if (!unreadable.empty()) lines.push_back(fmt::format("{}: {}", lang, unreadable));
  for (const auto& key : missingKeys) lines.push_back(fmt::format("{}: missing key {}", lang, key));
  for (const auto& key : emptyKeys) lines.push_back(fmt::format("{}: empty text for {}", lang, key));
  for (const auto& key : unlistedKeys) lines.push_back(fmt::format("{}: {} is not in keys.txt", lang, key));
  for (const auto& key : repeatedKeys)
    lines.push_back(fmt::format("{}: {} is written more than once", lang, key));
  for (const auto& m : placeholderMismatches) {
    lines.push_back(
        fmt::format("{}: placeholders of {}: {} in English, {} here", lang, m.key, m.expected, m.found));
  }
  for (const auto& m : lineBreakMismatches) {
    lines.push_back(
        fmt::format("{}: line breaks of {}: {} in English, {} here", lang, m.key, m.expected, m.found));
  }
  for (const auto& g : uncoveredGlyphs) {
    std::string glyph;
    // The glyph is shown both as a number and as itself; the number is padded to four hex digits,
    // so 0xE9 prints as U+00E9.
    Conversion::AppendUtf8(g.codePoint, glyph);
    lines.push_back(fmt::format("{}: no font draws U+{:04X} '{}' of {}", lang,
                                static_cast<unsigned>(g.codePoint), glyph, g.key));
  }
  return lines;
}

TextTableReport CheckTextTable(std::string_view lang, std::string_view xml,
                               const std::vector<std::string>& keys, const TextTable& english,
                               std::optional<TextTable>* parsed) {
  TextTableReport report;
  report.lang = std::string(lang);
  std::string error;
  std::optional<TextTable> table = TextTable::Parse(xml, &error);
  if (!table) {
    report.unreadable = error;
    return report;
  }
  const std::unordered_set<std::string> listed(keys.begin(), keys.end());
  const std::unordered_set<std::string> empty(table->EmptyKeys().begin(), table->EmptyKeys().end());
  // Contains is asked first, so a key with one empty and one filled element passes here. Only a
  // key without any stored text is reported, as empty when its element exists and as missing when
  // it does not.
  for (const std::string& key : keys) {
    if (table->Contains(key)) continue;
    (empty.contains(key) ? report.emptyKeys : report.missingKeys).push_back(key);
  }
  for (const auto& entry : table->Entries()) {
    if (!listed.contains(entry.key)) report.unlistedKeys.push_back(entry.key);
  }
  // Empty elements are not among the entries, so their keys need a pass of their own to be checked
  // against the list.
  for (const std::string& key : table->EmptyKeys()) {
    if (!listed.contains(key)) report.unlistedKeys.push_back(key);
  }
  report.repeatedKeys = table->RepeatedKeys();
  for (const auto& entry : table->Entries()) {
    const std::string* reference = english.Find(entry.key);
    // Without an English text there is nothing to compare with, so such a key gets no mismatch.
    if (reference == nullptr) continue;
    const std::set<std::string> expected = TextPlaceholders(*reference);
    const std::set<std::string> found = TextPlaceholders(entry.text);
    // Sets are compared, so neither the order of the placeholders nor how often each occurs
    // matters. For line breaks only the number counts, not their place.
    if (expected != found) {
      report.placeholderMismatches.push_back({entry.key, PlaceholderList(expected), PlaceholderList(found)});
    }
    const std::size_t expectedBreaks = LineBreaks(*reference), foundBreaks = LineBreaks(entry.text);
    if (expectedBreaks != foundBreaks) {
      report.lineBreakMismatches.push_back(
          {entry.key, std::to_string(expectedBreaks), std::to_string(foundBreaks)});
    }
  }
  // Moved out last, because the loops above still read the table. After a parse error the caller's
  // object is left untouched.
  if (parsed != nullptr) *parsed = std::move(table);
  return report;
}

// Failures are not reported here: the member stays empty and Check names the cause later. An
// English table that opens but does not parse also leaves _english empty.
TextTableFolder::TextTableFolder(std::filesystem::path folder) : _folder(std::move(folder)) {
  if (const auto keys = ReadFile(_folder / "keys.txt")) _keys = ParseKeyList(*keys);
  if (const auto english = ReadFile(TablePath(kReferenceTextLanguage))) _english = TextTable::Parse(*english);
}

std::filesystem::path TextTableFolder::TablePath(std::string_view lang) const {
  return _folder / ("texts-" + std::string(lang) + ".xml");
}

TextTableReport TextTableFolder::Check(std::string_view lang, std::optional<TextTable>* table) const {
  const std::filesystem::path path = TablePath(lang);
  TextTableReport report;
  report.lang = std::string(lang);
  // The references are tested before the language file is read, so the report names only the first
  // obstacle. Checking "en" itself compares the file as it is now with the copy loaded on
  // construction.
  if (!_keys) {
    report.unreadable = "no key list at " + (_folder / "keys.txt").string();
    return report;
  }
  if (!_english) {
    report.unreadable = "the English table " + TablePath(kReferenceTextLanguage).string() + " cannot be read";
    return report;
  }
  const std::optional<std::string> xml = ReadFile(path);
  if (!xml) {
    report.unreadable = "no table at " + path.string();
    return report;
  }
  return CheckTextTable(lang, *xml, *_keys, *_english, table);
}

}  // namespace sprigel
