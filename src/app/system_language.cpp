/*
 * Works out the device's language from environment variables and maps it to the code used in the
 * text tables' file names. A locale name is first reduced to a SystemLanguage, and LangCodeFor
 * then turns that into a code, with English for whatever has no table of its own.
 */
#include "app/system_language.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace sprigel {

namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

}  // namespace

SystemLanguage SystemLanguageFromLocale(std::string_view localeName) {
  // language[_territory][.codeset][@modifier]; BCP 47 tags use '-' instead of '_'.
  const std::string name = Lower(localeName.substr(0, localeName.find_first_of(".@")));
  if (name.empty() || name == "c" || name == "posix") return SystemLanguage::Unknown;
  const std::size_t cut = name.find_first_of("_-");
  const std::string language = name.substr(0, cut);
  const std::string rest = cut == std::string::npos ? std::string() : name.substr(cut + 1);

  if (language == "en") return SystemLanguage::English;
  if (language == "ca") return SystemLanguage::Catalan;
  if (language == "zh") {
    if (rest.empty()) return SystemLanguage::Chinese;
    // "zh-Hant-TW" leaves "hant-tw" and "zh_HK.UTF-8" leaves "hk", both Traditional; "zh_CN" falls
    // through to Simplified.
    if (rest.starts_with("hant") || rest == "tw" || rest == "hk" || rest == "mo") {
      return SystemLanguage::ChineseTraditional;
    }
    return SystemLanguage::ChineseSimplified;
  }
  if (language == "fr") return SystemLanguage::French;
  if (language == "de") return SystemLanguage::German;
  if (language == "it") return SystemLanguage::Italian;
  if (language == "ja") return SystemLanguage::Japanese;
  if (language == "ko") return SystemLanguage::Korean;
  if (language == "pt") return SystemLanguage::Portuguese;
  if (language == "ru") return SystemLanguage::Russian;
  if (language == "es") return SystemLanguage::Spanish;
  // Other means a named language without an entry here, unlike Unknown, which means no language
  // was named.
  return SystemLanguage::Other;
}

SystemLanguage SystemLanguageFromEnvironment() {
  if (const char* list = std::getenv("LANGUAGE"); list != nullptr && list[0] != '\0') {
    const std::string_view entries(list);
    // LANGUAGE is a colon-separated priority list and its first entry counts: "de:en" gives
    // German.
    const SystemLanguage first = SystemLanguageFromLocale(entries.substr(0, entries.find(':')));
    if (first != SystemLanguage::Unknown) return first;
  }
  // The first non-empty variable decides, even if it names no language: LC_ALL=C gives Unknown
  // although LANG is fr_FR.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && value[0] != '\0') return SystemLanguageFromLocale(value);
  }
  return SystemLanguage::Unknown;
}

std::string LangCodeFor(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::Catalan:
      return "ca";
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::ChineseTraditional:
      // The codes follow the table names, not ISO 639: Chinese is "cn" in all three variants and
      // Japanese is "jp".
      return "cn";
    case SystemLanguage::French:
      return "fr";
    case SystemLanguage::German:
      return "de";
    case SystemLanguage::Italian:
      return "it";
    case SystemLanguage::Japanese:
      return "jp";
    case SystemLanguage::Portuguese:
      return "pt";
    case SystemLanguage::Russian:
      return "ru";
    case SystemLanguage::Spanish:
      return "es";
    // Korean, Other and Unknown end up here along with English.
    default:
      return "en";
  }
}

}  // namespace sprigel
