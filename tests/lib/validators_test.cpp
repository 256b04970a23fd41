/*
 * Runs a table of addresses through Validators::IsEmail, after a separate check that an absent
 * value is refused.
 */
#include "lib/validators.hpp"

#include <gtest/gtest.h>

namespace sprigel {
namespace {

TEST(Validators, IsEmail) {
  EXPECT_FALSE(Validators::IsEmail(std::nullopt));
  const struct {
    const char* email;
    bool valid;
  } cases[] = {
      {"nabo@huerto.es", true},
      {"first.last-name@mail.garden.info", true},
      {"under_score@x-y.co", true},
      {"sprout@10.0.0.255", true},
      {"sprout@256.1.1.1", false},
      {"sprout@1.2.3", false},
      {"", false},
      {"no-at-sign.com", false},
      {"two@@signs.com", false},
      {".dot@start.com", false},
      {"dot.@end.com", false},
      {"a@b.c", false},
      {"a@b.toolong", false},
      {"a@nodot", false},
      {"a b@c.com", false},
  };
  // The address is streamed into the message because a failure in any row is reported from this
  // same line.
  for (const auto& c : cases) EXPECT_EQ(Validators::IsEmail(c.email), c.valid) << c.email;
}

}  // namespace
}  // namespace sprigel
