#pragma once

// The device's system language, read from the POSIX locale, and the game's language code for it.

#include "lib/enum_traits.hpp"

#include <string>
#include <string_view>

namespace sprigel {

#define SPRIGEL_SYSTEM_LANGUAGE(X)                                                                       \
  X(Unknown, 0)                                                                                          \
  X(English, 1)                                                                                          \
  X(Catalan, 2)                                                                                          \
  X(Chinese, 3) X(ChineseSimplified, 4) X(ChineseTraditional, 5) X(French, 6) X(German, 7) X(Italian, 8) \
      X(Japanese, 9) X(Korean, 10) X(Portuguese, 11) X(Russian, 12) X(Spanish, 13) X(Other, 14)
SPRIGEL_ENUM(SystemLanguage, SPRIGEL_SYSTEM_LANGUAGE)

// The language of a locale name such as "de_DE.UTF-8", "zh_TW", "zh-Hant" or "pt_BR@euro". "C",
// "POSIX" and the empty name give Unknown.
SystemLanguage SystemLanguageFromLocale(std::string_view localeName);

// The language of the user's environment: the first entry of LANGUAGE, else LC_ALL, LC_MESSAGES,
// LANG (the first that is set and not empty).
SystemLanguage SystemLanguageFromEnvironment();

// The game's code for a system language ("en" for any language the game does not offer).
std::string LangCodeFor(SystemLanguage language);

}  // namespace sprigel
