#pragma once

// One of the numbered missions: its objectives, whether it may be started, whether it was ever
// completed, and the hazards its life switches on (which come from the built-in table, never a save).

#include "data/json_fields.hpp"
#include "data/objective_data.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sprigel {

class MissionData {
 public:
  MissionData() = default;
  template <JsonText T>
  explicit MissionData(const T& json) {
    LoadFromJson(json);
  }
  explicit MissionData(const Json& json) { LoadFromJson(json); }

  void Reset();
  template <JsonText T>
  void LoadFromJson(const T& json) {
    if (const auto value = ParseJson(std::string_view(json))) LoadFromJson(*value);
  }
  // Every key is optional; "objectives", when it holds an array, replaces the objectives with one
  // objective per element.
  void LoadFromJson(const Json& json);
  Json ToJson() const;
  std::string ToJsonString() const;

  // Takes over the saved progress of `md`: locked, completed, the best result and, when both have objective
  // arrays of the same length, each objective's isAchieved by position.
  void CopyValues(const MissionData& md);

  // Text keys of the mission's title and description.
  std::string TitleKey() const;
  std::string DescriptionKey() const;

  std::int32_t id = 0;
  // Absent until a table or a save gives the mission its objectives.
  std::optional<std::vector<ObjectiveData>> objectives;
  bool locked = false;
  bool completed = false;
  // The most objectives one life of this mission met; a key of its own, written once above 0.
  std::int32_t bestGoals = 0;
  bool topota = false;
  bool moths = false;
  bool lightning = false;
};

}  // namespace sprigel
