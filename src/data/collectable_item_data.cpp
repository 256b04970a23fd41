/*
 * Resets one collectable item and converts it to and from JSON, with the same six keys in both
 * directions so that a saved item can be loaded back field by field.
 */
#include "data/collectable_item_data.hpp"

namespace sprigel {

CollectableItemData::CollectableItemData() {
  Reset();
}

CollectableItemData::CollectableItemData(const Json& json) {
  LoadFromJson(json);
}

void CollectableItemData::Reset() {
  // Differs from the member initializer, Bottle: a default-constructed item ends as an Apple
  // because its constructor calls Reset.
  itemType = CollectableItemType::Apple;
  active = false;
  timeActivation = 0;
  posX = 0;
  posY = 0;
  consumed = false;
}

void CollectableItemData::LoadFromJson(const Json& json) {
  ReadField(json, "itemType", itemType);
  ReadField(json, "active", active);
  ReadField(json, "timeActivation", timeActivation);
  ReadField(json, "posX", posX);
  ReadField(json, "posY", posY);
  ReadField(json, "consumed", consumed);
}

Json CollectableItemData::ToJson() const {
  Json json = Json::object();
  json["itemType"] = EnumToJson(itemType);
  json["active"] = active;
  json["timeActivation"] = FloatToJson(timeActivation);
  json["posX"] = FloatToJson(posX);
  json["posY"] = FloatToJson(posY);
  json["consumed"] = consumed;
  return json;
}

std::string CollectableItemData::ToJsonString() const {
  return PrintJson(ToJson());
}

}  // namespace sprigel
