/*
 * Applies the shared reading and printing rules of the saved records. ParseJson enforces the size
 * limits while the text is being parsed. The ReadField overloads then look a key up, check its
 * type and range, and assign only once the checks have passed, so a refused value never leaves a
 * half-changed field. Integers and flag sets go through JsonToInt32, which keeps one number rule
 * for both.
 */
#include "data/json_fields.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace sprigel {

namespace {

// Doubles below this magnitude round to a finite float.
const double kFloatRoundLimit = std::ldexp(2.0 - std::ldexp(1.0, -24), 127);

// The result points into `object` and is good only while that stays unchanged. A value that is not
// an object behaves like one without the key.
const Json* Find(const Json& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  const auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text) {
  // Returning false from the callback only drops a value and parsing goes on, so this flag
  // remembers the refusal and rejects the whole text at the end.
  bool refused = false;
  // One key count per open object, innermost last, so a nested object does not add to its parent's
  // count.
  std::vector<std::size_t> keysPerObject;
  const Json::parser_callback_t limits = [&](int depth, Json::parse_event_t event, Json& /*parsed*/) {
    if (refused) return false;
    switch (event) {
      case Json::parse_event_t::object_start:
      case Json::parse_event_t::array_start:
        // The outermost object or array starts at depth 0, so 64 levels pass and the 65th is
        // refused.
        if (depth >= kMaxJsonDepth) {
          refused = true;
          return false;
        }
        if (event == Json::parse_event_t::object_start) keysPerObject.push_back(0);
        return true;
      case Json::parse_event_t::object_end:
        if (!keysPerObject.empty()) keysPerObject.pop_back();
        return true;
      case Json::parse_event_t::key:
        // Counts before comparing: key 4096 passes and key 4097 is refused. A repeated key counts
        // each time.
        if (!keysPerObject.empty() && ++keysPerObject.back() > kMaxJsonObjectKeys) {
          refused = true;
          return false;
        }
        return true;
      default:
        return true;
    }
  };
  try {
    Json value = Json::parse(text.begin(), text.end(), limits, /*allow_exceptions=*/false);
    // A syntax error gives a discarded value, but a value dropped by the callback is not reported
    // as an error, so both checks are needed.
    if (refused || value.is_discarded()) return std::nullopt;
    return value;
  } catch (const std::exception&) {
    // Allocation failures and anything else the parser may raise: the text is not usable.
    return std::nullopt;
  }
}

std::string PrintJson(const Json& value) {
  return value.dump(JsonStyle::pretty ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

// Widening 0.1f directly would print as 0.10000000149011612. Printing the float's shortest digits
// and reading them back as a double gives 0.1. NaN and infinities become null, which the float
// ReadField refuses.
Json FloatToJson(float value) {
  if (!std::isfinite(value)) return Json(nullptr);
  char buffer[32];
  const auto printed = std::to_chars(buffer, buffer + sizeof buffer, value);
  double shortest = value;
  if (printed.ec == std::errc{}) std::from_chars(buffer, printed.ptr, shortest);
  return Json(shortest);
}

std::optional<std::int32_t> JsonToInt32(const Json& value) {
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  // Must come before the signed test, which is also true for unsigned numbers:
  // 18446744073709551615 read as int64 would turn into -1 and pass.
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(kMax)) return std::nullopt;
    return static_cast<std::int32_t>(number);
  }
  if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    if (number < kMin || number > kMax) return std::nullopt;
    return static_cast<std::int32_t>(number);
  }
  if (value.is_number_float()) {
    const double number = value.get<double>();
    if (!std::isfinite(number) || std::trunc(number) != number) return std::nullopt;
    // Both limits are exact as doubles, so 2147483648.0 is refused here, before a cast whose
    // result would be undefined.
    if (number < static_cast<double>(kMin) || number > static_cast<double>(kMax)) return std::nullopt;
    return static_cast<std::int32_t>(number);
  }
  return std::nullopt;
}

bool ReadField(const Json& object, std::string_view key, float& field) {
  const Json* value = Find(object, key);
  if (value == nullptr || !value->is_number()) return false;
  const double number = value->get<double>();
  // The limit lies halfway between the largest float and 2^128. Doubles just above the largest
  // float still round down to it; from the limit on they would become infinite.
  if (!std::isfinite(number) || std::fabs(number) >= kFloatRoundLimit) return false;
  field = static_cast<float>(number);
  return true;
}

bool ReadField(const Json& object, std::string_view key, std::int32_t& field) {
  const Json* value = Find(object, key);
  if (value == nullptr) return false;
  const std::optional<std::int32_t> number = JsonToInt32(*value);
  if (!number) return false;
  field = *number;
  return true;
}

bool ReadField(const Json& object, std::string_view key, bool& field) {
  const Json* value = Find(object, key);
  if (value == nullptr || !value->is_boolean()) return false;
  field = value->get<bool>();
  return true;
}

bool ReadField(const Json& object, std::string_view key, std::string& field) {
  const Json* value = Find(object, key);
  if (value == nullptr || !value->is_string()) return false;
  field = value->get_ref<const std::string&>();
  return true;
}

bool ReadField(const Json& object, std::string_view key, StrengthsAndWeaknesses& field) {
  const Json* value = Find(object, key);
  if (value == nullptr) return false;
  const std::optional<std::int32_t> bits = JsonToInt32(*value);
  if (!bits || !IsValidFlags(*bits)) return false;
  field = static_cast<StrengthsAndWeaknesses>(*bits);
  return true;
}

const Json* FindArray(const Json& object, std::string_view key) {
  const Json* value = Find(object, key);
  return value != nullptr && value->is_array() ? value : nullptr;
}

}  // namespace sprigel
