#pragma once

// One objective of a mission: what is asked, the target value and whether it has been met.

#include "data/enums.hpp"
#include "data/json_fields.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace sprigel {

class ObjectiveData {
 public:
  ObjectiveData() = default;
  ObjectiveData(ObjectiveType objectiveType, std::int32_t value)
      : type(objectiveType), achievementValue(value) {}
  template <JsonText T>
  explicit ObjectiveData(const T& json) {
    LoadFromJson(json);
  }
  explicit ObjectiveData(const Json& json) { LoadFromJson(json); }

  void Reset();
  template <JsonText T>
  void LoadFromJson(const T& json) {
    if (const auto value = ParseJson(std::string_view(json))) LoadFromJson(*value);
  }
  void LoadFromJson(const Json& json);
  Json ToJson() const;
  std::string ToJsonString() const;

  ObjectiveType type = ObjectiveType::YearsOfLife;
  std::int32_t achievementValue = 0;
  bool isAchieved = false;
};

}  // namespace sprigel
