#pragma once

// One snapshot of a life's relationship milestone: the image file, when and for which relationship.

#include "data/enums.hpp"
#include "data/json_fields.hpp"

#include <string>
#include <string_view>

namespace sprigel {

class PolaroidData {
 public:
  PolaroidData();
  // The JSON constructors do not reset: a missing key leaves its field zero or empty.
  template <JsonText T>
  explicit PolaroidData(const T& json) {
    LoadFromJson(json);
  }
  explicit PolaroidData(const Json& json);

  void Reset();
  template <JsonText T>
  void LoadFromJson(const T& json) {
    if (const auto value = ParseJson(std::string_view(json))) LoadFromJson(*value);
  }
  void LoadFromJson(const Json& json);
  Json ToJson() const;
  std::string ToJsonString() const;

  GameMode gameMode = GameMode::FreeLife;
  // Zero when built from JSON without the key, which is Enemies.
  RelationshipType relationshipType = RelationshipType::Enemies;
  float time = 0;
  std::string url;
};

}  // namespace sprigel
