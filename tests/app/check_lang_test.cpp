/*
 * Checks the steps from a device's settings to a language code: a system language to its code, a
 * locale name to a system language, and the locale variables to a system language. The first test
 * feeds CheckLang through a replaced language source; the last one changes the real process
 * environment, so a guard object puts it back after each use.
 */
#include "app/global.hpp"
#include "app/system_language.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace sprigel {
namespace {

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
    // Each row starts from reset state, so the language source of the row before cannot answer for
    // this one.
    Global::ResetState();
    GlobalServices services;
    // The init capture makes a copy named like the binding, as C++17 does not let a lambda capture
    // a structured binding directly.
    services.systemLanguage = [language = language] { return language; };
    Global::SetServices(std::move(services));
    EXPECT_EQ(Global::CheckLang(), code) << ToString(language);
  }
  Global::ResetState();
}

TEST(CheckLang, TheSystemLanguageComesFromTheLocaleName) {
  // Case, encoding and an "@" suffix do not matter. For Chinese the region or script decides: TW,
  // HK and Hant give traditional, CN and Hans simplified, a bare "zh" neither. A real but unlisted
  // language such as nl is Other, while "C", "POSIX" and an empty name are Unknown.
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
    // All four variables are handled, not just those in `values`: one left out is unset, so the
    // machine's own locale cannot decide a test.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
      const char* old = std::getenv(name);
      // An empty optional records "was not set", which differs from "set to an empty string"; the
      // destructor needs this to choose between setenv and unsetenv.
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
      const auto it = values.find(name);
      if (it == values.end()) {
        unsetenv(name);
      } else {
        setenv(name, it->second.c_str(), 1);
      }
    }
  }
  ~LocaleEnvironment() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }
  // A copy would put the old values back a second time, possibly while another guard is in force.
  LocaleEnvironment(const LocaleEnvironment&) = delete;
  LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

TEST(CheckLang, TheEnvironmentIsReadInTheUsualOrder) {
  struct Case {
    std::map<std::string, std::string> env;
    SystemLanguage expected;
  };
  // Each of the other variables beats LANG, but an empty LC_ALL is passed over and LANG still
  // counts. LANGUAGE is a list whose first entry wins: "fr:en" gives French.
  const Case cases[] = {
      {{{"LANG", "ru_RU.UTF-8"}}, SystemLanguage::Russian},
      {{{"LANG", "ru_RU.UTF-8"}, {"LC_MESSAGES", "it_IT.UTF-8"}}, SystemLanguage::Italian},
      {{{"LANG", "ru_RU.UTF-8"}, {"LC_ALL", "ja_JP.UTF-8"}}, SystemLanguage::Japanese},
      {{{"LANG", "ru_RU.UTF-8"}, {"LANGUAGE", "fr:en"}}, SystemLanguage::French},
      {{{"LANG", "ca_ES.UTF-8"}, {"LC_ALL", ""}}, SystemLanguage::Catalan},
      {{}, SystemLanguage::Unknown},
  };
  for (const Case& c : cases) {
    LocaleEnvironment env(c.env);
    EXPECT_EQ(SystemLanguageFromEnvironment(), c.expected) << ToString(c.expected);
  }
  // Without a language source, CheckLang reads the environment.
  Global::ResetState();
  // The guard needs a name: a temporary would restore the variables at the end of this statement,
  // before CheckLang reads them.
  LocaleEnvironment env(std::map<std::string, std::string>{{"LANG", "es_ES.UTF-8"}});
  EXPECT_EQ(Global::CheckLang(), "es");
}

}  // namespace
}  // namespace sprigel
