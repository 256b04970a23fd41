#pragma once

// Checks of user-typed values.

#include <optional>
#include <string_view>

namespace sprigel {

class Validators {
 public:
  // A local part of word characters and hyphens, possibly dotted, an at sign,
  // then either four dotted numbers 0..255 or dotted labels ending in a
  // top-level label of 2 to 4 letters.
  static constexpr std::string_view MatchEmailPattern =
      R"(^[\w-]+(\.[\w-]+)*@(((25[0-5]|2[0-4][0-9]|[01]?[0-9]{1,2})\.){3}(25[0-5]|2[0-4][0-9]|[01]?[0-9]{1,2})|([\w-]+\.)+[A-Za-z]{2,4})$)";

  // False for none; otherwise whether `email` matches MatchEmailPattern.
  static bool IsEmail(std::optional<std::string_view> email);
};

}  // namespace sprigel
