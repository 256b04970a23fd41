/*
 * Stores one snapshot's details and converts them to and from JSON. The image name is the one
 * value checked on loading, before it reaches `url`.
 */
#include "data/polaroid_data.hpp"

#include <string_view>
#include <utility>

namespace sprigel {

namespace {

// The image lies in the snapshot folder: a stored name that could reach outside it is not taken.
bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (const char c : name) {
    // The cast matters where char is signed: the first UTF-8 byte of "ñ", 0xC3, would be -61 there
    // and be refused as a control character.
    if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) return false;
  }
  return true;
}

}  // namespace

PolaroidData::PolaroidData() {
  Reset();
}

PolaroidData::PolaroidData(const Json& json) {
  LoadFromJson(json);
}

void PolaroidData::Reset() {
  gameMode = GameMode::FreeLife;
  relationshipType = RelationshipType::Dead;
  time = 0;
  url.clear();
}

void PolaroidData::LoadFromJson(const Json& json) {
  ReadField(json, "gameMode", gameMode);
  ReadField(json, "relationshipType", relationshipType);
  ReadField(json, "time", time);
  // Read into a local first, so a refused name leaves the present `url` as it was.
  std::string storedUrl;
  if (ReadField(json, "url", storedUrl) && IsPlainFileName(storedUrl)) url = std::move(storedUrl);
}

Json PolaroidData::ToJson() const {
  Json json = Json::object();
  json["gameMode"] = EnumToJson(gameMode);
  json["relationshipType"] = EnumToJson(relationshipType);
  json["time"] = FloatToJson(time);
  json["url"] = url;
  return json;
}

std::string PolaroidData::ToJsonString() const {
  return PrintJson(ToJson());
}

}  // namespace sprigel
