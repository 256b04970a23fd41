/*
 * Builds art sets in memory and checks the recipes and hashes that come out. Drawings go in as SVG
 * text and composites as a JSON manifest whose templates are expanded into named recipes, listed
 * by Recipes together with the plain drawings. A manifest is taken whole or not at all, and the
 * content hash depends on both the drawings and the scale.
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
  // A list variable uses the same text in the name and the layers, while an object variable puts
  // its key in the name and its value in the layers: m = sad gives "cara_2_sad" but draws
  // "ojos_s". Two values of f times two of m make four faces.
  ASSERT_TRUE(art.AddCompositesText(R"({"composites": [
      {"name": "cara_{f}_{m}", "vars": {"f": ["1", "2"], "m": {"happy": "h", "sad": "s"}},
       "layers": ["forma_{f}", {"drawing": "ojos_{m}", "offset": [2, 3]}], "pivot": [0.5, 0.25]}]})",
                                    &error))
      << error;
  const auto recipes = art.Recipes();
  ASSERT_EQ(recipes.size(), 8u);  // 4 drawings + 4 faces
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
      R"({"composites": [{"name": "ok", "layers": ["a"]}, {"name": "x", "layers": ["a"], "pivot": [1]}]})"};
  // The last manifest starts with a valid composite, so a size of 0 shows that entries read before
  // the error are not kept either.
  for (const char* text : bad) {
    ArtSet art;
    std::string error;
    EXPECT_FALSE(art.AddCompositesText(text, &error)) << text;
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(art.size(), 0u) << text;
  }
}

TEST(ArtSetTest, HashFollowsContentAndScale) {
  ArtSet a, b;
  a.AddDrawing("x", kSvg);
  // One trailing space draws nothing different but still changes the hash, which follows the text
  // and not the picture.
  b.AddDrawing("x", std::string(kSvg) + " ");
  EXPECT_NE(a.ContentHash(1.0), b.ContentHash(1.0));
  EXPECT_NE(a.ContentHash(1.0), a.ContentHash(2.0));
  ArtSet c;
  c.AddDrawing("x", kSvg);
  // Separate sets with equal content must agree, or a cache keyed by the hash would never hit.
  EXPECT_EQ(a.ContentHash(1.5), c.ContentHash(1.5));
}

}  // namespace
}  // namespace sprigel::engine
