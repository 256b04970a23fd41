/*
 * Feeds small JSON texts and hand-built values through ParseJson, ReadField, FloatToJson and
 * PrintJson and checks the results. ReadField returns whether it stored a value in its last
 * argument, so the tests check the return value together with the variable, which must keep its
 * old content after a refusal. The printing test switches the shared JsonStyle::pretty and has to
 * put it back.
 */
#include "data/json_fields.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace sprigel {
namespace {

// Both halves have equal length, so Nested(2) gives "[[]]", well-formed from one level up. A
// refusal of such text must come from its depth, not from a syntax error.
std::string Nested(std::size_t levels) {
  return std::string(levels, '[') + std::string(levels, ']');
}

TEST(JsonFields, ParseRefusesWhatIsNotUsableJson) {
  EXPECT_FALSE(ParseJson("").has_value());
  EXPECT_FALSE(ParseJson("{\"a\":").has_value());
  EXPECT_FALSE(ParseJson("not json").has_value());
  EXPECT_FALSE(ParseJson("{} trailing").has_value());
  EXPECT_FALSE(ParseJson(Nested(100000)).has_value());
  EXPECT_FALSE(ParseJson(Nested(kMaxJsonDepth + 1)).has_value());
  EXPECT_TRUE(ParseJson(Nested(kMaxJsonDepth - 1)).has_value());

  std::string many = "{";
  // Running to i <= kMaxJsonObjectKeys yields one key more than the limit, and the number in each
  // key keeps them distinct.
  for (std::size_t i = 0; i <= kMaxJsonObjectKeys; ++i)
    many += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":0";
  EXPECT_FALSE(ParseJson(many + "}").has_value());

  const auto parsed = ParseJson(R"({"a":[1,2,{"b":null}],"c":"x"})");
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(parsed->at("c"), "x");
}

TEST(JsonFields, ReadFieldsKeepTheFieldUnlessTheValueFits) {
  // The float and the integer read the same value independently. "3.0" fits both because it is
  // whole, 1.5 fits the float alone, and 2147483648 is one past the largest int32 yet fits a
  // float. 3.5e38 is a finite double above the largest float, about 3.4e38, so both refuse it.
  struct Case {
    const char* value;
    bool floatRead;
    float floatWant;
    bool intRead;
    std::int32_t intWant;
  };
  // Each field starts at 7 and keeps it when the value is refused.
  const Case cases[] = {
      {"1.5", true, 1.5F, false, 7},
      {"3.0", true, 3.0F, true, 3},
      {"-4", true, -4.0F, true, -4},
      {"2147483647", true, 2147483647.0F, true, std::numeric_limits<std::int32_t>::max()},
      {"-2147483648", true, -2147483648.0F, true, std::numeric_limits<std::int32_t>::min()},
      {"2147483648", true, 2147483648.0F, false, 7},
      {"18446744073709551615", true, 18446744073709551615.0F, false, 7},
      {"1e300", false, 7, false, 7},
      {"-1e300", false, 7, false, 7},
      {"3.5e38", false, 7, false, 7},
      {"true", false, 7, false, 7},
      {"\"5\"", false, 7, false, 7},
      {"null", false, 7, false, 7},
      {"[5]", false, 7, false, 7},
      {"{}", false, 7, false, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const Json object = Json::parse(std::string("{\"v\":") + c.value + "}");
    float f = 7;
    std::int32_t i = 7;
    EXPECT_EQ(ReadField(object, "v", f), c.floatRead);
    EXPECT_EQ(f, c.floatWant);
    EXPECT_EQ(ReadField(object, "v", i), c.intRead);
    EXPECT_EQ(i, c.intWant);
  }
}

TEST(JsonFields, FloatsRefuseNaNAndInfinity) {
  // JSON text cannot spell NaN or infinity, so this object is built in memory.
  Json object = Json::object();
  object["nan"] = std::numeric_limits<double>::quiet_NaN();
  object["inf"] = std::numeric_limits<double>::infinity();
  float f = 2;
  EXPECT_FALSE(ReadField(object, "nan", f));
  EXPECT_FALSE(ReadField(object, "inf", f));
  EXPECT_FALSE(ReadField(object, "missing", f));
  EXPECT_EQ(f, 2);
  // The largest float survives printing and reading back.
  object["max"] = FloatToJson(std::numeric_limits<float>::max());
  const auto reparsed = ParseJson(PrintJson(object["max"]));
  ASSERT_TRUE(reparsed.has_value());
  // The shortest decimal for the largest float, 3.4028235e38, lies slightly above its exact value,
  // so a range check on the unrounded double could wrongly refuse it.
  EXPECT_TRUE(ReadField(Json{{"v", *reparsed}}, "v", f));
  EXPECT_EQ(f, std::numeric_limits<float>::max());
}

TEST(JsonFields, BoolsTextsEnumsAndFlagsReadOnlyTheirOwnType) {
  const Json object = Json::parse(
      R"({"b":true,"n":1,"s":"hi","e":3,"big":999,"neg":-1,"half":2.5,"flags":40960,"badflags":65536})");
  bool b = false;
  EXPECT_TRUE(ReadField(object, "b", b));
  EXPECT_TRUE(b);
  EXPECT_FALSE(ReadField(object, "n", b));
  EXPECT_FALSE(ReadField(object, "s", b));

  std::string s = "keep";
  EXPECT_FALSE(ReadField(object, "n", s));
  EXPECT_EQ(s, "keep");
  EXPECT_TRUE(ReadField(object, "s", s));
  EXPECT_EQ(s, "hi");

  Hats hat = Hats::NO_HAT;
  EXPECT_TRUE(ReadField(object, "e", hat));
  EXPECT_EQ(hat, Hats::HAT_03_BowlerHat);
  for (const char* key : {"big", "neg", "half", "s", "missing"}) {
    EXPECT_FALSE(ReadField(object, key, hat)) << key;
  }
  EXPECT_EQ(hat, Hats::HAT_03_BowlerHat);

  RelationshipType rel = RelationshipType::Strangers;
  // The accepted range depends on the enumeration: -1 is refused as a hat but is a real
  // relationship.
  EXPECT_TRUE(ReadField(object, "neg", rel));
  EXPECT_EQ(rel, RelationshipType::Son);

  StrengthsAndWeaknesses flags = StrengthsAndWeaknesses::None;
  EXPECT_TRUE(ReadField(object, "flags", flags));
  EXPECT_EQ(flags, StrengthsAndWeaknesses::Sullen | StrengthsAndWeaknesses::Dissatisfied);
  // 40960 is 32768 + 8192, two defined bits; 65536 is the first bit above the low sixteen and is
  // refused.
  EXPECT_FALSE(ReadField(object, "badflags", flags));
  EXPECT_FALSE(ReadField(object, "neg", flags));
  EXPECT_EQ(flags, StrengthsAndWeaknesses::Sullen | StrengthsAndWeaknesses::Dissatisfied);

  // A value that is not an object has no keys.
  EXPECT_FALSE(ReadField(Json::array({1}), "b", b));
}

TEST(JsonFields, PrintingFollowsTheStyleAndShortestFloats) {
  Json object = Json::object();
  object["a"] = FloatToJson(0.1F);
  object["b"] = FloatToJson(50.0F);
  // The byte 0xFF cannot occur in UTF-8, so it is printed as U+FFFD, the bytes EF BF BD.
  object["c"] = std::string("\xff");
  EXPECT_EQ(PrintJson(object), "{\"a\":0.1,\"b\":50.0,\"c\":\"\xef\xbf\xbd\"}");
  JsonStyle::pretty = true;
  const std::string pretty = PrintJson(object);
  // Restored before the check, since later prints in the same process would otherwise come out
  // indented.
  JsonStyle::pretty = false;
  EXPECT_EQ(pretty, "{\n  \"a\": 0.1,\n  \"b\": 50.0,\n  \"c\": \"\xef\xbf\xbd\"\n}");
}

}  // namespace
}  // namespace sprigel
