#include "lib/conversion.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace sprigel {
namespace {

TEST(Conversion, DecodesEscapes) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"plain text", "plain text"},
      {R"(Ni\u00f1o \u00D1)", "Niño Ñ"},
      {R"(\u0041\u0041 and \u0041)", "AA and A"},
      {R"(\u65e5\u672c)", "日本"},
      {R"(\ud83c\udf31 sprout)", "\xF0\x9F\x8C\xB1 sprout"},  // a surrogate pair is one character
      {R"(lone \ud83c!)", "lone \xEF\xBF\xBD!"},
      // An upper-case U marks an escape but only the lower-case form is replaced.
      {R"(\U0041 \u0041)", R"(\U0041 A)"},
      {R"(\U0042)", R"(\U0042)"},
      {R"(short \u41)", R"(short \u41)"},
      {"ya es ñ", "ya es ñ"},
  };
  for (const auto& c : cases) EXPECT_EQ(Conversion::convertFromUnicode(c.in), c.out) << c.in;
}

TEST(Conversion, NonHexEscapeIsAnError) {
  for (const char* in : {R"(\uZZZZ)", R"(ok \u00e9 then \u12G4)", R"(\Uxyz1)"}) {
    EXPECT_THROW(Conversion::convertFromUnicode(in), std::invalid_argument) << in;
  }
}

}  // namespace
}  // namespace sprigel
