/*
 * Converts a mission's record to and from JSON and carries saved progress from one record to
 * another, with the three hazard flags left out of both paths.
 */
#include "data/mission_data.hpp"

#include <algorithm>

namespace sprigel {

void MissionData::Reset() {
  *this = MissionData{};
}

void MissionData::LoadFromJson(const Json& json) {
  ReadField(json, "id", id);
  ReadField(json, "locked", locked);
  ReadField(json, "completed", completed);
  ReadField(json, "bestGoals", bestGoals);
  // A negative stored result becomes 0, so -3 loads as 0 and ToJson then leaves the key out.
  bestGoals = std::max<std::int32_t>(0, bestGoals);
  if (const Json* stored = FindArray(json, "objectives")) {
    std::vector<ObjectiveData> loaded;
    loaded.reserve(stored->size());
    for (const Json& element : *stored) loaded.emplace_back(element);
    objectives = std::move(loaded);
  }
}

Json MissionData::ToJson() const {
  Json json = Json::object();
  json["id"] = id;
  json["locked"] = locked;
  json["completed"] = completed;
  if (bestGoals > 0) json["bestGoals"] = bestGoals;
  // Absent objectives write no key, while an empty list writes an empty array, so loading into a
  // new record keeps the two apart.
  if (objectives) {
    Json array = Json::array();
    for (const ObjectiveData& objective : *objectives) array.push_back(objective.ToJson());
    json["objectives"] = std::move(array);
  }
  return json;
}

std::string MissionData::ToJsonString() const {
  return PrintJson(ToJson());
}

void MissionData::CopyValues(const MissionData& md) {
  locked = md.locked;
  completed = md.completed;
  bestGoals = md.bestGoals;
  // Flags are matched by position alone, so with 3 objectives here and 2 in `md` none is copied,
  // though the fields above already are.
  if (objectives && md.objectives && objectives->size() == md.objectives->size()) {
    for (std::size_t i = 0; i < objectives->size(); ++i)
      (*objectives)[i].isAchieved = (*md.objectives)[i].isAchieved;
  }
}

std::string MissionData::TitleKey() const {
  return std::to_string(id);
}

std::string MissionData::DescriptionKey() const {
  return "txtMissionDescription_" + std::to_string(id);
}

}  // namespace sprigel
