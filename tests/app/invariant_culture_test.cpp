#include "app/invariant_culture.hpp"

#include "data/json_fields.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale>
#include <sstream>
#include <string>
#include <thread>

namespace sprigel {
namespace {

// What a thread sees when it prints and reads a number.
struct NumberForms {
  std::string printed;   // printf
  std::string streamed;  // a new output stream
  double parsed = 0;     // strtod of "2.5"
  double streamParsed = 0;
  std::string json;
};

NumberForms Observe() {
  NumberForms forms;
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f", 0.5);
  forms.printed = buffer;
  std::ostringstream out;
  out << 0.5;
  forms.streamed = out.str();
  forms.parsed = std::strtod("2.5", nullptr);
  std::istringstream in("2.5");
  in >> forms.streamParsed;
  forms.json = PrintJson(Json{{"v", FloatToJson(0.5f)}});
  return forms;
}

TEST(InvariantCulture, DecimalPointOnEveryThreadUnderACommaLocale) {
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
    GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed";
  }
  std::locale::global(std::locale("de_DE.UTF-8"));
  // The locale is really in force: the C library writes a comma.
  char before[32];
  std::snprintf(before, sizeof before, "%.1f", 0.5);
  EXPECT_STREQ(before, "0,5");

  UseInvariantCulture();
  const NumberForms onMain = Observe();
  NumberForms worker;
  std::thread([&] { worker = Observe(); }).join();
  for (const NumberForms* forms : std::initializer_list<const NumberForms*>{&onMain, &worker}) {
    EXPECT_EQ(forms->printed, "0.5");
    EXPECT_EQ(forms->streamed, "0.5");
    EXPECT_DOUBLE_EQ(forms->parsed, 2.5);
    EXPECT_DOUBLE_EQ(forms->streamParsed, 2.5);
    EXPECT_EQ(forms->json, R"({"v":0.5})");
  }
  // The rest of the locale stays the user's.
  EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), "de_DE.UTF-8");

  std::setlocale(LC_ALL, "C");
  std::locale::global(std::locale::classic());
}

}  // namespace
}  // namespace sprigel
