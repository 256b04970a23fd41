/*
 * Checks how the game picks its language, from the locale name up to a complete first run. Tables
 * drive the tests: system language to code, locale name to system language, and environment to
 * either. `LocaleEnvironment` fixes the locale variables for one scope, and `Global::ResetState`
 * clears the process-wide state between cases, so that no case sees the services or language of
 * the one before.
 */
#include "app/global.hpp"
#include "app/startup_fixture.hpp"
#include "app/system_language.hpp"
#include "lib/textos.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace sprigel {
namespace {

// Three Chinese values share "cn", while Korean, though a recognised language, ends in "en" like
// Other and Unknown.
TEST(CheckLang, EveryOfferedLanguageAndTheRestFallBackToEnglish) {
  const std::pair<SystemLanguage, const char*> table[] = {
      {SystemLanguage::Catalan, "ca"},
      {SystemLanguage::Chinese, "cn"},
      {SystemLanguage::ChineseSimplified, "cn"},
      {SystemLanguage::ChineseTraditional, "cn"},
      {SystemLanguage::French, "fr"},
      {SystemLanguage::German, "de"},
      {SystemLanguage::Italian, "it"},
      {SystemLanguage::Japanese, "jp"},
      {SystemLanguage::Portuguese, "pt"},
      {SystemLanguage::Russian, "ru"},
      {SystemLanguage::Spanish, "es"},
      {SystemLanguage::Korean, "en"},
      {SystemLanguage::English, "en"},
      {SystemLanguage::Other, "en"},
      {SystemLanguage::Unknown, "en"},
  };
  for (const auto& [language, code] : table) {
    Global::ResetState();
    GlobalServices services;
    // The init-capture copies the structured binding into the closure; capturing the binding by
    // its plain name is not allowed before C++20.
    services.systemLanguage = [language = language] { return language; };
    Global::SetServices(std::move(services));
    EXPECT_EQ(Global::CheckLang(), code) << ToString(language);
  }
  // Drops the last row's language source, which would otherwise answer in place of the environment
  // in later tests.
  Global::ResetState();
}

TEST(CheckLang, TheSystemLanguageComesFromTheLocaleName) {
  // The rows fix how a name is read: encoding and modifier do not count, nor does case ("ES_es").
  // For Chinese the region or script decides: CN and Hans give simplified, TW, HK and Hant
  // traditional, and a bare "zh" the general value. A real language outside the enum is Other
  // ("nl_NL"), whereas "C" and "POSIX" name no language and are Unknown.
  const std::pair<const char*, SystemLanguage> table[] = {
      {"ca_ES.UTF-8", SystemLanguage::Catalan},
      {"zh", SystemLanguage::Chinese},
      {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
      {"zh-Hans", SystemLanguage::ChineseSimplified},
      {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
      {"zh_HK", SystemLanguage::ChineseTraditional},
      {"zh-Hant-TW", SystemLanguage::ChineseTraditional},
      {"fr_CA", SystemLanguage::French},
      {"de_DE.UTF-8", SystemLanguage::German},
      {"it_IT@euro", SystemLanguage::Italian},
      {"ja_JP.eucJP", SystemLanguage::Japanese},
      {"ko_KR.UTF-8", SystemLanguage::Korean},
      {"pt_BR", SystemLanguage::Portuguese},
      {"ru_RU.KOI8-R", SystemLanguage::Russian},
      {"ES_es", SystemLanguage::Spanish},
      {"en_GB.UTF-8", SystemLanguage::English},
      {"nl_NL", SystemLanguage::Other},
      {"C", SystemLanguage::Unknown},
      {"POSIX", SystemLanguage::Unknown},
      {"C.UTF-8", SystemLanguage::Unknown},
      {"", SystemLanguage::Unknown},
  };
  for (const auto& [name, language] : table) {
    EXPECT_EQ(SystemLanguageFromLocale(name), language) << name;
  }
}

// Sets the locale variables for the scope of a test and puts the old values back.
class LocaleEnvironment {
 public:
  explicit LocaleEnvironment(const std::map<std::string, std::string>& values) {
    // All four variables are handled, not just those in `values`: one left as the machine had it
    // could outrank the one under test.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
      const char* old = std::getenv(name);
      // The text is copied at once because a later `setenv` or `unsetenv` may invalidate the
      // pointer from `getenv`.
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
      const auto it = values.find(name);
      if (it == values.end()) {
        unsetenv(name);
      } else {
        setenv(name, it->second.c_str(), 1);
      }
    }
  }
  // A variable that was not set before is removed again rather than set to an empty text, which is
  // a different state.
  ~LocaleEnvironment() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }
  // A copy would restore the same variables a second time, possibly after another scope had
  // changed them.
  LocaleEnvironment(const LocaleEnvironment&) = delete;
  LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

 private:
  // Holds an entry for each of the four names once constructed; `nullopt` means the variable did
  // not exist.
  std::map<std::string, std::optional<std::string>> saved_;
};

TEST(CheckLang, TheEnvironmentIsReadInTheUsualOrder) {
  struct Case {
    std::map<std::string, std::string> env;
    SystemLanguage expected;
  };
  // LC_MESSAGES, LC_ALL and LANGUAGE are each set against LANG and win. LANGUAGE may list several
  // languages, and the first counts: "fr:en" gives French.
  const Case cases[] = {
      {{{"LANG", "ru_RU.UTF-8"}}, SystemLanguage::Russian},
      {{{"LANG", "ru_RU.UTF-8"}, {"LC_MESSAGES", "it_IT.UTF-8"}}, SystemLanguage::Italian},
      {{{"LANG", "ru_RU.UTF-8"}, {"LC_ALL", "ja_JP.UTF-8"}}, SystemLanguage::Japanese},
      {{{"LANG", "ru_RU.UTF-8"}, {"LANGUAGE", "fr:en"}}, SystemLanguage::French},
      {{{"LANG", "ca_ES.UTF-8"}, {"LC_ALL", ""}}, SystemLanguage::Catalan},
      {{}, SystemLanguage::Unknown},
  };
  for (const Case& c : cases) {
    // Destroyed at the end of each pass, so the old values are back before the next row saves
    // them.
    LocaleEnvironment env(c.env);
    EXPECT_EQ(SystemLanguageFromEnvironment(), c.expected) << ToString(c.expected);
  }
  // Without a language source, CheckLang reads the environment.
  Global::ResetState();
  LocaleEnvironment env(std::map<std::string, std::string>{{"LANG", "es_ES.UTF-8"}});
  EXPECT_EQ(Global::CheckLang(), "es");
}

// Locale names as systems set them, for each of the ten languages and a few the game does not offer.
struct LocaleCase {
  const char* locale;
  // The code `CheckLang` must return, which is "en" for a language that is not offered.
  const char* lang;
};
// Order matters to the first-run test, which takes the first row for a language: "en" has to meet
// "en_US.UTF-8" before the Korean and Dutch rows that also expect "en". Each offered language
// needs at least one row.
const LocaleCase kLocales[] = {
    {"en_US.UTF-8", "en"}, {"en_GB", "en"},       {"es_ES.UTF-8", "es"}, {"es_MX", "es"},
    {"it_IT.UTF-8", "it"}, {"it_CH", "it"},       {"pt_BR.UTF-8", "pt"}, {"pt_PT@euro", "pt"},
    {"fr_FR.UTF-8", "fr"}, {"fr_BE", "fr"},       {"de_DE.UTF-8", "de"}, {"de_AT", "de"},
    {"de_CH.UTF-8", "de"}, {"zh_CN.UTF-8", "cn"}, {"zh_SG", "cn"},       {"zh_TW.UTF-8", "cn"},
    {"ja_JP.UTF-8", "jp"}, {"ja_JP", "jp"},       {"ca_ES.UTF-8", "ca"}, {"ca_ES@valencia", "ca"},
    {"ca_AD", "ca"},       {"ru_RU.UTF-8", "ru"}, {"ru_UA", "ru"},       {"ko_KR.UTF-8", "en"},
    {"nl_NL.UTF-8", "en"}, {"C.UTF-8", "en"},     {"POSIX", "en"},
};

TEST(CheckLang, EachLanguageComesFromTheLocaleVariables) {
  // Each variable is tried alone, as `LocaleEnvironment` unsets the others: 3 variables by 27
  // locales make 81 checks.
  for (const char* variable : {"LANG", "LC_MESSAGES", "LC_ALL"}) {
    for (const LocaleCase& c : kLocales) {
      LocaleEnvironment env(std::map<std::string, std::string>{{variable, c.locale}});
      Global::ResetState();
      EXPECT_EQ(Global::CheckLang(), c.lang) << variable << "=" << c.locale;
    }
  }
  Global::ResetState();
}

using CheckLangFirstRun = testing::StartupTest;

// A first run on a system in each language: the record takes the language and the game reads in it.
TEST_F(CheckLangFirstRun, TheGameStartsInTheLanguageOfTheSystem) {
  for (std::string_view lang : Global::availableLangs) {
    const auto locale = std::find_if(std::begin(kLocales), std::end(kLocales),
                                     [&](const LocaleCase& c) { return c.lang == lang; });
    ASSERT_NE(locale, std::end(kLocales)) << lang;
    LocaleEnvironment env(std::map<std::string, std::string>{{"LANG", locale->locale}});
    // Without a saved record each pass is a first run; otherwise the language stored by the
    // previous pass could be read back. Removing a file that does not exist is no error.
    std::filesystem::remove(folder.path() / "data.dta");
    Global::ResetState();
    GlobalServices services;  // no language source: the environment's locale serves
    services.dialogs = &dialogs;
    Global::SetServices(std::move(services));
    // `InitGlobals` reports its end through the callback, so the test runs on until `done` is set
    // before it reads any result.
    bool done = false;
    Global::InitGlobals([&] { done = true; });
    RunUntil(done);
    ASSERT_TRUE(done) << lang;
    EXPECT_EQ(Global::GameData->lang, lang);
    // Checked apart from the record, since the right code could be stored while the texts still
    // came from another table.
    EXPECT_EQ(Textos::Lang(), lang) << "LANG=" << locale->locale << " reads in another table";
    // Only the other languages must differ from the English wording, which shows that their own
    // text was loaded.
    if (lang != "en") {
      EXPECT_NE(Textos::getText("txtNewLife"), "New life") << lang;
    }
  }
}

}  // namespace
}  // namespace sprigel
