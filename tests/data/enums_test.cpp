/*
 * Pins enum names, numbers and list sizes. The conversions back return an optional, so a number
 * such as 2 for Interactions gives no value, while negative numbers can be valid.
 */
#include "data/enums.hpp"

#include <gtest/gtest.h>

namespace sprigel {
namespace {

TEST(Enums, NamesAndNumbersMatchTheSaves) {
  EXPECT_EQ(ToString(RelationshipType::BestFriends), "BestFriends");
  EXPECT_EQ(ToString(Reactions::NULL_), "NULL");
  EXPECT_EQ(ToInt(Hats::HAT_56_Propelle), 56);
  EXPECT_EQ(EnumTraits<Hats>::values.size(), 57u);
  EXPECT_EQ(EnumTraits<ObjectiveType>::values.size(), 35u);
  EXPECT_EQ(EnumFromInt<RelationshipType>(-2), RelationshipType::Brother);
  EXPECT_FALSE(EnumFromInt<Interactions>(2).has_value());
  EXPECT_EQ(EnumFromName<Stages>("Youth"), Stages::Youth);
}

}  // namespace
}  // namespace sprigel
