/*
 * Parses and prints JSON for the saved records and reads single fields with type and range checks.
 * ParseJson goes over the text twice, first to enforce the limits and then to build the value. The
 * ReadField overloads look a key up through Find, test the value and assign only at the end, so a
 * refused value never half-changes a field. JsonToInt32 holds the integer rule that the int32 and
 * flag readers share.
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

// The returned pointer points into `object`, so it is valid only while that value lives unchanged.
// A value that is not an object counts as having no keys.
const Json* Find(const Json& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  const auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

// Stops the parse at the first container nested deeper than kMaxJsonDepth or object with more
// than kMaxJsonObjectKeys keys, and at the first syntax error.
class JsonLimitsCheck final : public nlohmann::json_sax<Json> {
 public:
  // Scalar values don't matter to the limits. Returning true lets the parser go on; false from a
  // callback ends the parse, which is how the limits take effect.
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  // Each open object gets its own key count, so keys of a nested object don't count towards the
  // outer one.
  bool start_object(std::size_t) override {
    keysPerObject_.push_back(0);
    return Enter();
  }
  // A key always belongs to the innermost open object, whose count is at the back; arrays need no
  // entry because they have no keys. The 4096th key passes and the 4097th stops the parse.
  bool key(string_t&) override { return ++keysPerObject_.back() <= kMaxJsonObjectKeys; }
  bool end_object() override {
    keysPerObject_.pop_back();
    --depth_;
    return true;
  }
  bool start_array(std::size_t) override { return Enter(); }
  bool end_array() override {
    --depth_;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }

 private:
  // Compares before counting: the 64th nested container sees 63 and passes, the 65th sees 64 and
  // is refused.
  bool Enter() { return depth_++ < kMaxJsonDepth; }

  int depth_ = 0;
  std::vector<std::size_t> keysPerObject_;
};

}  // namespace

std::optional<Json> ParseJson(std::string_view text) {
  // The limits are checked in a pass of their own that builds nothing, so that the value is then
  // built by the plain parser: the parser with a callback rescans whole containers and turns a
  // long list of small objects into quadratic work.
  JsonLimitsCheck limits;
  try {
    if (!Json::sax_parse(text.begin(), text.end(), &limits)) return std::nullopt;
    // With exceptions off, a failed parse comes back as a discarded value, hence the test below.
    Json value = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) return std::nullopt;
    return value;
  } catch (const std::exception&) {
    // Allocation failures and anything else the parser may raise: the text is not usable.
    return std::nullopt;
  }
}

std::string PrintJson(const Json& value) {
  return value.dump(JsonStyle::pretty ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

Json FloatToJson(float value) {
  // JSON has no NaN or infinity. The null written instead is not a number, so ReadField leaves the
  // field alone when it is read back.
  if (!std::isfinite(value)) return Json(nullptr);
  char buffer[32];
  // Printing the float and reading the digits back as a double gives the double nearest to the
  // short text. Widening 0.1f directly would print as 0.10000000149011612.
  const auto printed = std::to_chars(buffer, buffer + sizeof buffer, value);
  double shortest = value;
  if (printed.ec == std::errc{}) std::from_chars(buffer, printed.ptr, shortest);
  return Json(shortest);
}

std::optional<std::int32_t> JsonToInt32(const Json& value) {
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  // Unsigned goes first because the library's is_number_integer is true for unsigned numbers too.
  // Read as int64, 18446744073709551615 would turn into -1 and pass the range test.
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
    // A double holds both int32 limits exactly, so this comparison is exact and the cast below
    // cannot overflow.
    if (number < static_cast<double>(kMin) || number > static_cast<double>(kMax)) return std::nullopt;
    return static_cast<std::int32_t>(number);
  }
  return std::nullopt;
}

bool ReadField(const Json& object, std::string_view key, float& field) {
  const Json* value = Find(object, key);
  if (value == nullptr || !value->is_number()) return false;
  const double number = value->get<double>();
  // The limit lies half a float step above the largest float, so a double slightly over that
  // maximum still rounds down to it, while anything that would round to infinity is refused.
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
  // A number with an unknown bit is refused as a whole; the known bits are not picked out of it.
  if (!bits || !IsValidFlags(*bits)) return false;
  field = static_cast<StrengthsAndWeaknesses>(*bits);
  return true;
}

const Json* FindArray(const Json& object, std::string_view key) {
  const Json* value = Find(object, key);
  return value != nullptr && value->is_array() ? value : nullptr;
}

}  // namespace sprigel
