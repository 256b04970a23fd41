/*
 * Checks two small records by filling them, writing them to JSON text, comparing that with a
 * literal and reading the text back. Round trips are compared as text, so one string comparison
 * covers every field written. Partial JSON then shows which value each absent field takes, and bad
 * image names show that loading can leave a field as it was.
 */
#include "data/collectable_item_data.hpp"
#include "data/polaroid_data.hpp"

#include <gtest/gtest.h>

#include <string>

namespace sprigel {
namespace {

TEST(CollectableItemData, ResetJsonFormAndConstructorsWithoutReset) {
  CollectableItemData item;
  item.itemType = CollectableItemType::Potion;
  item.active = item.consumed = true;
  item.timeActivation = item.posX = item.posY = 3;
  item.Reset();
  EXPECT_EQ(item.itemType, CollectableItemType::Apple);
  EXPECT_FALSE(item.active || item.consumed);
  // Each was set to 3, so a Reset that missed one would leave a sum of 3 or more.
  EXPECT_EQ(item.timeActivation + item.posX + item.posY, 0);

  item.itemType = CollectableItemType::Mushroom;
  item.active = true;
  // These values are exact in binary, so they print as 12.5, 40.25 and -2.5 with no rounding
  // digits.
  item.timeActivation = 12.5F;
  item.posX = 40.25F;
  item.posY = -2.5F;
  const std::string text = item.ToJsonString();
  EXPECT_EQ(
      text,
      R"({"itemType":3,"active":true,"timeActivation":12.5,"posX":40.25,"posY":-2.5,"consumed":false})");
  EXPECT_EQ(CollectableItemData(text).ToJsonString(), text);

  const CollectableItemData surprise(R"({"itemType":4,"consumed":true})");
  EXPECT_EQ(surprise.itemType, CollectableItemType::Surprise);
  EXPECT_TRUE(surprise.consumed);
  EXPECT_FALSE(surprise.active);
  EXPECT_EQ(surprise.posX + surprise.posY, 0);

  // Without "itemType" an item built from JSON is a bottle, one loaded into a record keeps its type.
  EXPECT_EQ(CollectableItemData(Json::object()).itemType, CollectableItemType::Bottle);
  CollectableItemData apple;
  apple.LoadFromJson(R"({"posX":1})");
  EXPECT_EQ(apple.itemType, CollectableItemType::Apple);
  EXPECT_EQ(apple.posX, 1);
}

TEST(PolaroidData, ResetJsonFormAndConstructorsWithoutReset) {
  PolaroidData polaroid;
  EXPECT_EQ(polaroid.relationshipType, RelationshipType::Dead);
  EXPECT_EQ(polaroid.ToJsonString(), R"({"gameMode":0,"relationshipType":101,"time":0.0,"url":""})");

  polaroid.gameMode = GameMode::Mission;
  polaroid.relationshipType = RelationshipType::Romantic;
  polaroid.time = 17.75F;
  polaroid.url = "1766500000.jpg";
  const std::string text = polaroid.ToJsonString();
  EXPECT_EQ(text, R"({"gameMode":1,"relationshipType":5,"time":17.75,"url":"1766500000.jpg"})");
  EXPECT_EQ(PolaroidData(text).ToJsonString(), text);

  // Building from JSON has its own fallback: a missing relationship gives Enemies, while default
  // construction and Reset give Dead.
  const PolaroidData onlyUrl(R"({"url":"1.jpg"})");
  EXPECT_EQ(onlyUrl.url, "1.jpg");
  EXPECT_EQ(onlyUrl.gameMode, GameMode::FreeLife);
  EXPECT_EQ(onlyUrl.relationshipType, RelationshipType::Enemies);
  EXPECT_EQ(onlyUrl.time, 0);

  polaroid.Reset();
  EXPECT_EQ(polaroid.relationshipType, RelationshipType::Dead);
  EXPECT_TRUE(polaroid.url.empty());
}

TEST(PolaroidData, ImageNamesThatLeaveTheSnapshotFolderAreRefused) {
  for (const char* url : {"../data.dta", "/etc/passwd", "a/b.jpg", "..", "c:evil.jpg", "x\\y.jpg", ""}) {
    PolaroidData polaroid;
    // The preset name makes a refusal visible, since a refused url must leave the field untouched
    // and not clear it.
    polaroid.url = "keep.jpg";
    polaroid.LoadFromJson(Json{{"url", url}});
    EXPECT_EQ(polaroid.url, "keep.jpg") << url;
  }
  PolaroidData polaroid;
  polaroid.LoadFromJson(R"({"url":"1766500000.jpg"})");
  EXPECT_EQ(polaroid.url, "1766500000.jpg");
}

}  // namespace
}  // namespace sprigel
