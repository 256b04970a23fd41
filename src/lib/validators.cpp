#include "lib/validators.hpp"

// g++ 12 reports a false "maybe uninitialized" inside std::regex at -O2.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#include <string>

namespace sprigel {

bool Validators::IsEmail(std::optional<std::string_view> email) {
  if (!email) return false;
  static const std::regex pattern(std::string(MatchEmailPattern),
                                  std::regex::ECMAScript | std::regex::optimize);
  return std::regex_match(email->begin(), email->end(), pattern);
}

}  // namespace sprigel
