/*
 * Turns an XML document into a lookup table of texts. Parse collects the entry elements, gathers
 * each one's text and sorts it into stored entries, empty keys or repeated keys. Find then goes
 * through the index to a position in the entry list, which also keeps document order for
 * CountWords and other readers.
 */
#include "lib/text_table.hpp"

#include <fmt/format.h>
#include <pugixml.hpp>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace sprigel {

namespace {

// The concatenated text of every text and CDATA node below `node`.
void AppendInnerText(const pugi::xml_node& node, std::string& out) {
  for (pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
      out += child.value();
    } else if (child.type() == pugi::node_element) {
      AppendInnerText(child, out);
    }
  }
}

// Collects every "texto" element, wherever it stands, in document order.
struct TextoWalker : pugi::xml_tree_walker {
  std::vector<pugi::xml_node> found;
  bool for_each(pugi::xml_node& node) override {
    // Entries may nest: an inner one is found as well, and its text also counts towards the outer
    // one.
    if (node.type() == pugi::node_element && std::string_view(node.name()) == "texto") found.push_back(node);
    return true;
  }
};

}  // namespace

std::optional<TextTable> TextTable::Parse(std::string_view xml, std::string* error) {
  pugi::xml_document doc;
  const pugi::xml_parse_result result = doc.load_buffer(xml.data(), xml.size());
  if (!result) {
    spdlog::error("[Textos] - XML error at offset {}: {}", result.offset, result.description());
    if (error != nullptr)
      *error = fmt::format("XML error at offset {}: {}", result.offset, result.description());
    return std::nullopt;
  }

  TextoWalker walker;
  doc.traverse(walker);

  TextTable table;
  table._entries.reserve(walker.found.size());
  for (const pugi::xml_node& node : walker.found) {
    std::string text;
    AppendInnerText(node, text);
    std::string key = node.attribute("key").value();
    // Emptiness is tested before repetition, so an empty element does not claim its key: a later
    // element with text is still stored, and the key then stands in both lists.
    if (text.empty()) {
      table._emptyKeys.push_back(std::move(key));
      continue;
    }
    if (table._index.contains(key)) {
      spdlog::warn("Error en key {}", key);
      table._repeatedKeys.push_back(std::move(key));
      continue;
    }
    // The index holds a position, not a pointer, so it stays valid when the vector grows or the
    // table is moved. The key is copied here before the next line moves it away.
    table._index.emplace(key, table._entries.size());
    table._entries.push_back({std::move(key), std::move(text)});
  }
  return table;
}

const std::string* TextTable::Find(std::string_view key) const {
  const auto it = _index.find(key);
  return it == _index.end() ? nullptr : &_entries[it->second].text;
}

int TextTable::CountWords() const {
  int words = 0;
  for (const Entry& entry : _entries) {
    // "a b" counts 2 and "a  b", with two spaces, counts 3; a line break separates nothing.
    words += 1 + static_cast<int>(std::count(entry.text.begin(), entry.text.end(), ' '));
  }
  return words;
}

}  // namespace sprigel
