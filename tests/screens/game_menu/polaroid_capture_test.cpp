// The snapshot's scaling: bilinear, channel by channel, with the edges held.

#include "screens/game_menu/polaroid_capture.hpp"

#include "engine/render/image.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace sprigel {
namespace {

TEST(PolaroidResize, KeepsASameSizedPictureAndBlendsEachChannelOnItsOwnWhenScaling) {
  engine::Image two(2, 1);
  two.Set(0, 0, 0xFF000000u);  // opaque black
  two.Set(1, 0, 0x80FF40C0u);  // half-transparent colour
  const engine::Image same = Resize(two, 2, 1);
  EXPECT_EQ(same.At(0, 0), two.At(0, 0));
  EXPECT_EQ(same.At(1, 0), two.At(1, 0));

  // Four columns sample at -0.25 (held at the edge), 0.25, 0.75 and 1.25 (held) of the source.
  const engine::Image wide = Resize(two, 4, 1);
  EXPECT_EQ(wide.At(0, 0), 0xFF000000u);
  EXPECT_EQ(wide.At(3, 0), 0x80FF40C0u);
  auto channel = [](std::uint32_t argb, int shift) { return static_cast<int>((argb >> shift) & 0xFF); };
  struct Expected {
    int x;
    int a, r, g, b;
  };
  for (const Expected& e : {Expected{1, 223, 64, 16, 48}, Expected{2, 160, 191, 48, 144}}) {
    const std::uint32_t got = wide.At(e.x, 0);
    EXPECT_NEAR(channel(got, 24), e.a, 1) << "column " << e.x;
    EXPECT_NEAR(channel(got, 16), e.r, 1) << "column " << e.x;
    EXPECT_NEAR(channel(got, 8), e.g, 1) << "column " << e.x;
    EXPECT_NEAR(channel(got, 0), e.b, 1) << "column " << e.x;
  }
  // Rows blend as columns do; nothing is read past the last row or column.
  const engine::Image tall = Resize(two, 1, 3);
  EXPECT_EQ(tall.width(), 1);
  EXPECT_EQ(tall.At(0, 0), tall.At(0, 2));
}

TEST(PolaroidResize, AnEmptyPictureGivesPlainPaper) {
  const engine::Image out = Resize(engine::Image(), 3, 3);
  EXPECT_EQ(out.width(), 3);
  EXPECT_EQ(out.At(1, 1), out.At(0, 0));
  EXPECT_EQ(out.At(0, 0) >> 24, 0xFFu);
}

}  // namespace
}  // namespace sprigel
