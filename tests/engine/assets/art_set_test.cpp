/*
 * Gives an ArtSet drawings and manifest texts from memory, then checks what it derives from them:
 * recipes, page groups and a content hash. No drawing is rasterised, so one empty SVG serves
 * wherever a drawing is needed. Every test builds its own sets, and nothing carries over between
 * them.
 */
#include "engine/assets/art_set.hpp"

#include <gtest/gtest.h>

namespace sprigel::engine {
namespace {

const char* kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"/>)";

TEST(ArtSetTest, CompositeTemplatesExpandEveryCombination) {
  ArtSet art;
  for (const char* name : {"forma_1", "forma_2", "ojos_h", "ojos_s"}) art.AddDrawing(name, kSvg);
  std::string error;
  // A list variable puts the same value in the name and the layers. An object variable puts its
  // key in the name and its value in the layers, so f = 2 with m = sad gives cara_2_sad, drawn
  // from forma_2 and ojos_s.
  ASSERT_TRUE(art.AddCompositesText(R"({"composites": [
      {"name": "cara_{f}_{m}", "vars": {"f": ["1", "2"], "m": {"happy": "h", "sad": "s"}},
       "layers": ["forma_{f}", {"drawing": "ojos_{m}", "offset": [2, 3]}], "pivot": [0.5, 0.25]}]})",
                                    &error))
      << error;
  const auto recipes = art.Recipes();
  ASSERT_EQ(recipes.size(), 8u);  // 4 drawings + 4 faces
  // Found by name, so the test does not depend on the order of the recipes.
  const auto it =
      std::find_if(recipes.begin(), recipes.end(), [](const auto& r) { return r.name == "cara_2_sad"; });
  ASSERT_NE(it, recipes.end());
  ASSERT_EQ(it->layers.size(), 2u);
  EXPECT_EQ(it->layers[0].drawing, "forma_2");
  EXPECT_EQ(it->layers[1].drawing, "ojos_s");
  EXPECT_DOUBLE_EQ(it->layers[1].offsetY, 3.0);
  ASSERT_TRUE(it->pivot);
  EXPECT_FLOAT_EQ(it->pivot->second, 0.25f);
}

TEST(ArtSetTest, MalformedManifestsAreRefusedWhole) {
  const char* bad[] = {
      "not json",
      R"({"sprites": []})",
      R"({"composites": [{"name": "x"}]})",
      R"({"composites": [{"name": "x", "layers": [3]}]})",
      R"({"composites": [{"name": "x_{v}", "vars": {"v": []}, "layers": ["a"]}]})",
      R"({"composites": [{"name": "ok", "layers": ["a"]}, {"name": "x", "layers": ["a"], "pivot": [1]}]})",
      R"({"pageGroups": "menu_*", "composites": [{"name": "ok", "layers": ["a"]}]})",
      R"({"pageGroups": [[]], "composites": [{"name": "ok", "layers": ["a"]}]})",
      R"({"pageGroups": [["menu_*", 3]], "composites": [{"name": "ok", "layers": ["a"]}]})"};
  for (const char* text : bad) {
    ArtSet art;
    std::string error;
    EXPECT_FALSE(art.AddCompositesText(text, &error)) << text;
    EXPECT_FALSE(error.empty());
    // Four of the texts set a sound composite, "ok", beside one broken part; the set must still
    // end up empty.
    EXPECT_EQ(art.size(), 0u) << text;
  }
}

TEST(ArtSetTest, PageGroupsTakeEachSpriteByItsFirstMatchingPattern) {
  ArtSet art;
  ASSERT_TRUE(art.AddCompositesText(
      R"({"pageGroups": [["menu_*", "hud_save"], ["hud_*"], ["*_verano*"]], "composites": []})"));
  // hud_save also fits "hud_*", but group 0 lists it first. suelo_otono fits nothing and gets 3,
  // the number of groups. xmenu_logo shows that a pattern must match from the start of the name.
  const std::pair<const char*, std::size_t> cases[] = {
      {"menu_logo", 0},    {"hud_save", 0},    {"hud_banner", 1},     {"nube_1_verano_cara", 2},
      {"suelo_verano", 2}, {"suelo_otono", 3}, {"cara_1_1_happy", 3}, {"xmenu_logo", 3}};
  for (const auto& [name, group] : cases) EXPECT_EQ(art.PageGroupOf(name), group) << name;

  // Regrouping changes what the pages hold, so a cache made before must not answer.
  ArtSet plain, grouped;
  // Both sets hold the same drawing, which leaves the grouping as the only difference between the
  // hashes.
  plain.AddDrawing("x", kSvg);
  grouped.AddDrawing("x", kSvg);
  ASSERT_TRUE(grouped.AddCompositesText(R"({"pageGroups": [["x"]], "composites": []})"));
  EXPECT_NE(plain.ContentHash(1.0), grouped.ContentHash(1.0));
}

TEST(ArtSetTest, HashFollowsContentAndScale) {
  ArtSet a, b;
  a.AddDrawing("x", kSvg);
  // One trailing space changes the text but not the picture, and the hash must still differ.
  b.AddDrawing("x", std::string(kSvg) + " ");
  EXPECT_NE(a.ContentHash(1.0), b.ContentHash(1.0));
  EXPECT_NE(a.ContentHash(1.0), a.ContentHash(2.0));
  ArtSet c;
  c.AddDrawing("x", kSvg);
  // Two separate sets with equal content agree, so the hash can identify art across objects.
  EXPECT_EQ(a.ContentHash(1.5), c.ContentHash(1.5));
}

}  // namespace
}  // namespace sprigel::engine
