/*
 * Moves a journal entry to and from JSON under one-letter keys; an empty name or zero detail is
 * omitted and reads back as the default.
 */
#include "data/journal_entry.hpp"

namespace sprigel {

JournalEntry::JournalEntry(const Json& json) {
  ReadField(json, "a", age);
  ReadField(json, "k", kind);
  ReadField(json, "n", name);
  ReadField(json, "d", detail);
}

Json JournalEntry::ToJson() const {
  Json json = Json::object();
  json["a"] = FloatToJson(age);
  json["k"] = EnumToJson(kind);
  if (!name.empty()) json["n"] = name;
  if (detail != 0) json["d"] = detail;
  return json;
}

}  // namespace sprigel
