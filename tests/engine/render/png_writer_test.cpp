// The game's PNG files read back as they were written, through the same decoder the game loads
// pictures with, opaque (RGB) or not (RGBA).

#include "engine/render/png_writer.hpp"

#include "engine/render/image.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace sprigel::engine {
namespace {

TEST(PngWriter, OpaqueAndTranslucentPicturesReadBackPixelForPixel) {
  for (const bool opaque : {true, false}) {
    Image picture(37, 11);
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        const float alpha = opaque ? 1.0f : static_cast<float>((x * 7 + y * 13) % 256) / 255.0f;
        const Color colour{static_cast<float>(x * 6) / 255.0f, static_cast<float>(255 - y * 20) / 255.0f,
                           static_cast<float>((x ^ y) * 5) / 255.0f, alpha};
        picture.Set(x, y, Image::Pack(colour));
      }
    }
    const std::vector<std::uint8_t> png = picture.EncodePng();
    ASSERT_FALSE(png.empty());
    // Colour type 2 (RGB) for an opaque picture, 6 (RGBA) otherwise.
    EXPECT_EQ(png[25], opaque ? 2 : 6);
    const std::optional<Image> back = Image::DecodePng(png);
    ASSERT_TRUE(back.has_value()) << (opaque ? "opaque" : "translucent");
    ASSERT_EQ(back->width(), picture.width());
    ASSERT_EQ(back->height(), picture.height());
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        // Premultiplied channels may move by one through the straight colours of the file.
        for (int shift = 0; shift < 32; shift += 8) {
          const int got = static_cast<int>((back->At(x, y) >> shift) & 0xFF);
          const int want = static_cast<int>((picture.At(x, y) >> shift) & 0xFF);
          ASSERT_NEAR(got, want, opaque ? 0 : 1) << x << "," << y << (opaque ? " opaque" : " translucent");
        }
      }
    }
  }
}

TEST(PngWriter, NothingIsWrittenForAnEmptyOrShortPicture) {
  EXPECT_TRUE(Image().EncodePng().empty());
  const std::vector<std::uint32_t> three(3, 0xFF000000u);
  EXPECT_TRUE(WritePng(three, 2, 2).empty());
  EXPECT_TRUE(WritePng(three, 0, 3).empty());
}

}  // namespace
}  // namespace sprigel::engine
