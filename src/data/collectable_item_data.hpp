#pragma once

// One collectable item of a life: its kind, when it enters the world, where it lies, whether it was used.

#include "data/enums.hpp"
#include "data/json_fields.hpp"

#include <string>
#include <string_view>

namespace sprigel {

class CollectableItemData {
 public:
  CollectableItemData();
  // The JSON constructors do not reset: a missing key leaves its field zero or false (a Bottle).
  template <JsonText T>
  explicit CollectableItemData(const T& json) {
    LoadFromJson(json);
  }
  explicit CollectableItemData(const Json& json);

  void Reset();
  template <JsonText T>
  void LoadFromJson(const T& json) {
    if (const auto value = ParseJson(std::string_view(json))) LoadFromJson(*value);
  }
  void LoadFromJson(const Json& json);
  Json ToJson() const;
  std::string ToJsonString() const;

  CollectableItemType itemType = CollectableItemType::Bottle;
  bool active = false;
  float timeActivation = 0;
  float posX = 0;
  float posY = 0;
  bool consumed = false;
};

}  // namespace sprigel
