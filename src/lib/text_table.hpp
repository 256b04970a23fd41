#pragma once

// One table of localised texts: key/text pairs read from an XML document in
// which every element named "texto" is an entry (attribute "key", inner text).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sprigel {

class TextTable {
 public:
  struct Entry {
    std::string key;
    std::string text;
  };

  // Parses `xml`. Entries with an empty text are left out; a repeated key
  // keeps its first text and is logged. Nothing on a parse error, whose
  // description goes to `error` when one is given.
  static std::optional<TextTable> Parse(std::string_view xml, std::string* error = nullptr);

  // The text of `key`, or nullptr when absent.
  const std::string* Find(std::string_view key) const;
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }

  // Entries in document order.
  const std::vector<Entry>& Entries() const { return _entries; }
  std::size_t Size() const { return _entries.size(); }

  // Keys of the entries left out: those with an empty text, and each repeat
  // of a key after its first entry, in document order.
  const std::vector<std::string>& EmptyKeys() const { return _emptyKeys; }
  const std::vector<std::string>& RepeatedKeys() const { return _repeatedKeys; }

  // Sum over all texts of the pieces that splitting at each space gives.
  int CountWords() const;

 private:
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
  };

  std::vector<Entry> _entries;
  std::vector<std::string> _emptyKeys;
  std::vector<std::string> _repeatedKeys;
  std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> _index;
};

}  // namespace sprigel
