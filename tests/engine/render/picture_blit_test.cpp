#include "engine/render/picture_blit.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace sprigel::engine {
namespace {

constexpr std::uint32_t kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kGrey = 0xFF404040;

// The whole of a `width` × `height` source, or the part of it from (x, y), placed by `toTarget`.
PictureBlit Part(int width, int height, Affine2 toTarget, int x = 0, int y = 0) {
  PictureBlit blit;
  blit.x = x, blit.y = y, blit.width = width, blit.height = height;
  blit.toTarget = toTarget;
  return blit;
}

TEST(PictureBlitTest, MovedByWholePixelsEachTexelLandsOnOnePixelThroughTheClipAndOpacity) {
  // A 2 × 1 part (red, blue) cut from the middle of a larger source.
  Image source(4, 3, 0xFF00FF00);
  source.Set(1, 1, kRed);
  source.Set(2, 1, kBlue);
  Image target(6, 4, kGrey);
  PictureBlit blit = Part(2, 1, Affine2::TRS({3, 2}, 0, {1, 1}), 1, 1);
  DrawPictureOver(target, source, blit);
  EXPECT_EQ(target.At(3, 2), kRed);
  EXPECT_EQ(target.At(4, 2), kBlue);
  EXPECT_EQ(target.At(2, 2), kGrey);  // the source's green around the part is not drawn
  EXPECT_EQ(target.At(5, 2), kGrey);

  // Half opaque over grey: premultiplied source-over; the clip keeps the blue pixel out.
  target.Fill(kGrey);
  blit.opacity = 0.5f;
  blit.clip = {0, 0, 4, 4};
  DrawPictureOver(target, source, blit);
  EXPECT_EQ(target.At(3, 2), 0xFFA02020u);  // red: 0.5 × FF + 0.5 × 40; green, blue: 0.5 × 40
  EXPECT_EQ(target.At(4, 2), kGrey);
}

TEST(PictureBlitTest, TurnedAboutAPointTheTexelsFollow) {
  Image source(2, 1);
  source.Set(0, 0, kRed);
  source.Set(1, 0, kBlue);
  Image target(4, 4);
  // A quarter turn (clockwise on screen, y down) about the part's top-left corner, put at (2, 1).
  DrawPictureOver(target, source, Part(2, 1, Affine2::TRS({2, 1}, 90, {1, 1})));
  EXPECT_EQ(target.At(1, 1), kRed);
  EXPECT_EQ(target.At(1, 2), kBlue);
  EXPECT_EQ(target.At(2, 1), 0u);
}

TEST(PictureBlitTest, DrawnSmallerEachPixelAveragesTheTexelsItCovers) {
  // Black and white stripes one texel wide, drawn at a quarter of their size: an even grey, not
  // whichever stripe a single sample would hit.
  Image source(16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) source.Set(x, y, x % 2 == 0 ? 0xFFFFFFFF : 0xFF000000);
  Image target(4, 4);
  DrawPictureOver(target, source, Part(16, 16, Affine2::TRS({0, 0}, 0, {0.25f, 0.25f})));
  for (int x = 1; x < 3; ++x) {
    const Color c = target.GetPixel(x, 1);
    EXPECT_NEAR(c.r, 0.5f, 0.05f) << x;
    EXPECT_NEAR(c.a, 1.0f, 0.01f) << x;
  }
}

}  // namespace
}  // namespace sprigel::engine
