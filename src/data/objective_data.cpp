/*
 * Moves an objective between its fields and a JSON object; loading does not call Reset first, and
 * the three keys must be spelt alike in LoadFromJson and ToJson for a saved objective to read
 * back.
 */
#include "data/objective_data.hpp"

namespace sprigel {

void ObjectiveData::Reset() {
  type = ObjectiveType::YearsOfLife;
  achievementValue = 0;
  isAchieved = false;
}

void ObjectiveData::LoadFromJson(const Json& json) {
  ReadField(json, "type", type);
  ReadField(json, "achievementValue", achievementValue);
  ReadField(json, "isAchieved", isAchieved);
}

Json ObjectiveData::ToJson() const {
  Json json = Json::object();
  json["type"] = EnumToJson(type);
  json["achievementValue"] = achievementValue;
  json["isAchieved"] = isAchieved;
  return json;
}

std::string ObjectiveData::ToJsonString() const {
  return PrintJson(ToJson());
}

}  // namespace sprigel
