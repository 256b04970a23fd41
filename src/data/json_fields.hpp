#pragma once

// Shared JSON helpers of every saved record.
//
// Reading follows one rule across the game: a key that is missing, holds a value of the wrong type or a
// value out of range leaves its field as it was. Every ReadField returns whether it read the key.
// Parsing never throws: text that is not JSON, or that nests deeper than kMaxJsonDepth, or that has an
// object with more than kMaxJsonObjectKeys keys, gives nothing.

#include "data/enums.hpp"
#include "lib/enum_traits.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace sprigel {

using Json = nlohmann::ordered_json;

// How records print themselves: compact unless `pretty` is set (the app's global setting forwards here).
struct JsonStyle {
  static inline bool pretty = false;
};

inline constexpr int kMaxJsonDepth = 64;
// No record has more than a few dozen keys; a hostile file with huge objects is refused.
inline constexpr std::size_t kMaxJsonObjectKeys = 4096;

// Parses `text`; nothing when it is not JSON or breaks the limits above. Never throws.
std::optional<Json> ParseJson(std::string_view text);

// Prints `value` compact, or indented when JsonStyle::pretty is on. Invalid UTF-8 in texts is replaced
// rather than thrown.
std::string PrintJson(const Json& value);

// A float as a JSON number that prints with the float's shortest digits (0.1f prints as 0.1).
Json FloatToJson(float value);

// Finite numbers within float range; NaN, infinities and huge values are refused.
bool ReadField(const Json& object, std::string_view key, float& field);
// Integers within int32 range. A float number is accepted only when it is integral (3.0 reads as 3; 3.5
// is refused), since some writers print whole numbers with a decimal point.
bool ReadField(const Json& object, std::string_view key, std::int32_t& field);
bool ReadField(const Json& object, std::string_view key, bool& field);
bool ReadField(const Json& object, std::string_view key, std::string& field);
// Any combination of the known strength and weakness bits.
bool ReadField(const Json& object, std::string_view key, StrengthsAndWeaknesses& field);

// The number `value` as an int32, by the same rule as ReadField for int32.
std::optional<std::int32_t> JsonToInt32(const Json& value);

template <typename E>
concept SavedEnum = std::is_enum_v<E> && requires {
  EnumTraits<E>::values;
};

// The member of E whose number `value` holds, or nothing.
template <SavedEnum E>
std::optional<E> JsonToEnum(const Json& value) {
  const std::optional<std::int32_t> number = JsonToInt32(value);
  if (!number) return std::nullopt;
  return EnumFromInt<E>(*number);
}

// Only numbers of members of the enumeration are read.
template <SavedEnum E>
requires(!std::same_as<E, StrengthsAndWeaknesses>) bool ReadField(const Json& object, std::string_view key,
                                                                  E& field) {
  if (!object.is_object()) return false;
  const auto it = object.find(key);
  if (it == object.end()) return false;
  const std::optional<E> value = JsonToEnum<E>(*it);
  if (!value) return false;
  field = *value;
  return true;
}

// The element of `object` under `key` when it is an array; nullptr otherwise.
const Json* FindArray(const Json& object, std::string_view key);

template <SavedEnum E>
Json EnumToJson(E value) {
  return Json(ToInt(value));
}

// Reads the array under `key` into `list`, keeping only numbers of members of E, each once, in array order.
// Returns false, leaving `list` alone, when the key is missing or does not hold an array.
template <SavedEnum E>
bool ReadEnumList(const Json& object, std::string_view key, std::vector<E>& list) {
  const Json* array = FindArray(object, key);
  if (array == nullptr) return false;
  list.clear();
  for (const Json& element : *array) {
    const std::optional<E> value = JsonToEnum<E>(element);
    if (value && std::find(list.begin(), list.end(), *value) == list.end()) list.push_back(*value);
  }
  return true;
}

template <SavedEnum E>
Json EnumListToJson(const std::vector<E>& list) {
  Json array = Json::array();
  for (E value : list) array.push_back(ToInt(value));
  return array;
}

// Texts a record can be loaded from: anything that is a string, but not a parsed value.
template <typename T>
concept JsonText =
    std::convertible_to<const T&, std::string_view> && !std::same_as<std::remove_cvref_t<T>, Json>;

}  // namespace sprigel
