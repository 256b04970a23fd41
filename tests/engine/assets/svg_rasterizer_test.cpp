/*
 * Rasterises small SVG strings and checks single pixels, pivots and error texts. The static
 * Rasterize draws one SVG at a scale, while a SvgRasterizer object holds named drawings and stacks
 * the layers of a recipe on one canvas. ParseSvgPivot reads the anchor from the root element.
 * Failures give an empty result and, where the caller passes a string, a reason.
 */
#include "engine/assets/svg_rasterizer.hpp"

#include <gtest/gtest.h>

namespace sprigel::engine {
namespace {

constexpr const char* kTwoHalves = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">
  <rect x="0" y="0" width="10" height="10" fill="#FF0000"/>
  <rect x="10" y="0" width="10" height="10" fill="#0000FF" fill-opacity="0.5"/></svg>)";

TEST(SvgRasterizerTest, PixelsAtScaleArePremultipliedArgb) {
  auto image = SvgRasterizer::Rasterize(kTwoHalves, 2.0);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width(), 40);
  EXPECT_EQ(image->height(), 20);
  // At scale 2, pixel (5, 10) is drawing point (2.5, 5) in the red half and pixel (30, 10) is (15,
  // 5) in the blue one.
  EXPECT_EQ(image->At(5, 10), 0xFFFF0000u);
  const std::uint32_t half = image->At(30, 10);  // 50 % blue, premultiplied
  // Half of 255 is 127.5, so the tolerance of 1 accepts rounding either way. Unpremultiplied blue
  // would be 255 and fail.
  EXPECT_NEAR(static_cast<int>(half >> 24), 128, 1);
  EXPECT_NEAR(static_cast<int>(half & 0xFF), 128, 1);
  // Shift and mask take red and green together, so one comparison covers both.
  EXPECT_EQ((half >> 8) & 0xFFFF, 0u);
}

TEST(SvgRasterizerTest, UnreadableDrawingsSayWhy) {
  for (const char* bad :
       {"", "<svg", "plain text", R"(<svg xmlns="http://www.w3.org/2000/svg" width="0" height="5"/>)"}) {
    std::string error;
    EXPECT_FALSE(SvgRasterizer::Rasterize(bad, 1.0, &error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
  // A scale of 0 is refused even for a good drawing, here without asking for the reason.
  EXPECT_FALSE(SvgRasterizer::Rasterize(kTwoHalves, 0.0));
}

TEST(SvgRasterizerTest, LayersDrawInOrderOnTheFirstCanvas) {
  const std::map<std::string, std::string> drawings = {
      {"base", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" data-pivot="0.5 0.1">
                  <rect width="10" height="10" fill="#FF0000"/></svg>)"},
      {"dot", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">
                 <rect width="4" height="4" fill="#0000FF"/></svg>)"}};
  SvgRasterizer rasterizer(drawings);
  // The 4x4 dot at offset (3, 3) covers pixels 3 to 6 on both axes, so (5, 5) is blue and (1, 1)
  // stays red.
  auto onTop = rasterizer.Rasterize({"a", {{"base"}, {"dot", 3, 3}}, std::nullopt}, 1.0);
  ASSERT_TRUE(onTop);
  EXPECT_EQ(onTop->image.width(), 10);
  EXPECT_EQ(onTop->image.At(5, 5), 0xFF0000FFu);  // the later layer covers the earlier
  EXPECT_EQ(onTop->image.At(1, 1), 0xFFFF0000u);
  EXPECT_FLOAT_EQ(onTop->pivot.second, 0.1f);  // the first drawing's pivot

  // With the order turned round the 10x10 base is cut to the dot's 4x4 canvas and hides the dot.
  // The recipe's own pivot is used instead of one from a drawing.
  auto below = rasterizer.Rasterize({"b", {{"dot", 0, 0}, {"base"}}, std::pair{0.0f, 1.0f}}, 1.0);
  ASSERT_TRUE(below);
  EXPECT_EQ(below->image.width(), 4);  // the first layer's canvas
  EXPECT_EQ(below->image.At(2, 2), 0xFFFF0000u);
  EXPECT_FLOAT_EQ(below->pivot.first, 0.0f);

  std::string error;
  EXPECT_FALSE(rasterizer.Rasterize({"c", {{"base"}, {"nothing"}}, std::nullopt}, 1.0, &error));
  // The error has to name the absent layer, so that a broken recipe can be traced.
  EXPECT_NE(error.find("nothing"), std::string::npos);
}

TEST(SvgRasterizerTest, PivotAttributeOfTheRootOnly) {
  // A comma, a space or both may separate the numbers, and a nested element's pivot is ignored.
  EXPECT_EQ(ParseSvgPivot(R"(<svg width="1" data-pivot="0.25, 0.75"><g data-pivot="1 1"/></svg>)"),
            (std::pair{0.25f, 0.75f}));
  EXPECT_FALSE(ParseSvgPivot(R"(<svg width="1"><g data-pivot="1 1"/></svg>)"));
  EXPECT_FALSE(ParseSvgPivot(R"(<svg data-pivot="x y"/>)"));
}

}  // namespace
}  // namespace sprigel::engine
