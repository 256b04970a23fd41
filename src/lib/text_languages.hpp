#pragma once

// The codes of the languages the game is written in, in the order the settings list them. Each has
// its table "texts-" + code among the game's texts.

#include <array>
#include <string_view>

namespace sprigel {

inline constexpr std::array<std::string_view, 10> kTextLanguages = {"en", "es", "it", "pt", "fr",
                                                                    "de", "cn", "jp", "ca", "ru"};

}  // namespace sprigel
