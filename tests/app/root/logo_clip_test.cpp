// The logo clip composed from its pictures: each frame looks as the whole logo drawn at that moment,
// and the pictures, rasterised on the first start, come from the art cache on the next.

#include "app/root/logo_clip.hpp"

#include "engine/assets/svg_rasterizer.hpp"
#include "port/log_capture.hpp"
#include "port/port_test_support.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace sprigel {
namespace {

namespace fs = std::filesystem;

// The logo at `t` seconds as one drawing: what every frame must look like.
std::string WholeLogoSvg(double t) {
  // The clip's moments come from the same function, so the comparison tests how the parts are
  // drawn and placed, not whether the timing itself is right.
  const LogoMoment m = LogoMomentAt(t);
  // The raw string needs its own `svg` delimiter: the drawing contains `)"`, as in `url(#sky)"`,
  // which would end a plain one. Positions are written to a tenth of a pixel, and scales and
  // opacities to three decimals, so the drawing can differ from the exact moment by that rounding.
  return fmt::format(
      R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="960" height="540" viewBox="0 0 960 540">
  <defs>
    <radialGradient id="sky" cx="0.5" cy="0.45" r="0.7">
      <stop offset="0" stop-color="#FFFDF4"/><stop offset="1" stop-color="#F6E7C4"/>
    </radialGradient>
    <clipPath id="ground"><rect x="0" y="0" width="960" height="344"/></clipPath>
    <linearGradient id="shine" x1="0" x2="1"><stop offset="0" stop-color="#FFFFFF" stop-opacity="0"/>
      <stop offset="0.5" stop-color="#FFFFFF" stop-opacity="0.8"/><stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/>
    </linearGradient>
  </defs>
  <rect width="960" height="540" fill="url(#sky)"/>
  <g clip-path="url(#ground)" stroke="#3B2A1E" stroke-width="5" stroke-linejoin="round" stroke-linecap="round">
    <g transform="translate(480 {bulbY:.1f})">
      <g transform="rotate({sway:.2f} 0 -62) translate(0 -62) scale({leaves:.3f}) translate(0 62)">
        <path d="M0 -60 C-30 -90 -70 -110 -80 -160 C-40 -150 -10 -120 0 -60 Z" fill="#5AAE3E"/>
        <path d="M0 -60 C30 -90 70 -110 80 -160 C40 -150 10 -120 0 -60 Z" fill="#6DBF4B"/>
        <path d="M0 -60 C-12 -110 -8 -160 0 -200 C8 -160 12 -110 0 -60 Z" fill="#7FD35A"/>
      </g>
      <path d="M0 -66 C60 -66 92 -20 88 22 C84 64 40 92 0 118 C-40 92 -84 64 -88 22 C-92 -20 -60 -66 0 -66 Z"
            fill="#F4F0FA"/>
      <path d="M-84 0 C-74 -48 -40 -66 0 -66 C40 -66 74 -48 84 0 C50 -18 -50 -18 -84 0 Z" fill="#B86BC7"/>
      <circle cx="-28" cy="20" r="7" fill="#3B2A1E" stroke="none"/>
      <circle cx="28" cy="20" r="7" fill="#3B2A1E" stroke="none"/>
      <path d="M-16 42 C-8 52 8 52 16 42" fill="none"/>
      <circle cx="-48" cy="40" r="11" fill="#F2A7B5" stroke="none" opacity="0.7"/>
      <circle cx="48" cy="40" r="11" fill="#F2A7B5" stroke="none" opacity="0.7"/>
    </g>
  </g>
  <g stroke="#3B2A1E" stroke-width="5" stroke-linejoin="round" opacity="{hatShow:.3f}"
     transform="translate(480 {hatY:.1f})">
    <path d="M-46 10 C-49 -24 -38 -62 0 -64 C38 -62 49 -24 46 10 Z" fill="#4A3A3A"/>
    <path d="M-47 -6 C-22 0 22 0 47 -6 L47 6 C22 12 -22 12 -47 6 Z" fill="#A0525A"/>
    <path d="M-72 4 C-66 16 -44 24 0 24 C44 24 66 16 72 4 C66 -2 58 2 52 6 C38 12 -38 12 -52 6 C-58 2 -66 -2 -72 4 Z"
          fill="#4A3A3A"/>
  </g>
  <path d="M300 352 C360 318 600 318 660 352 Z" fill="#7A5234" stroke="#3B2A1E" stroke-width="5" stroke-linejoin="round"/>
  <g opacity="{name:.3f}" transform="translate(480 {nameY:.1f})">
    <g fill="none" stroke="#3F7D3A" stroke-width="17" stroke-linecap="round" stroke-linejoin="round"
       transform="translate(-180 0) scale(0.95)">
      <path d="M40 -52 C30 -62 6 -62 4 -46 C2 -30 44 -32 42 -14 C40 2 12 4 2 -8"/>
      <g transform="translate(66 0)"><path d="M0 -60 L0 40"/><path d="M0 -44 C10 -64 48 -64 48 -30 C48 4 10 4 0 -16"/></g>
      <g transform="translate(140 0)"><path d="M0 -60 L0 0"/><path d="M0 -36 C8 -58 26 -62 40 -56"/></g>
      <g transform="translate(196 0)"><path d="M0 -60 L0 0"/><circle cx="0" cy="-90" r="3" stroke-width="14"/></g>
      <g transform="translate(226 0)"><path d="M44 -44 C34 -64 0 -64 0 -32 C0 -2 34 0 44 -20"/>
        <path d="M44 -60 L44 22 C44 48 8 50 -2 34"/></g>
      <g transform="translate(298 0)"><path d="M2 -30 L46 -30 C46 -58 6 -64 2 -34 C-2 -4 30 4 46 -10"/></g>
      <g transform="translate(364 0)"><path d="M0 -104 L0 -10 C0 0 8 4 16 0"/></g>
    </g>
  </g>
  <g transform="translate({shineX:.1f} 362) skewX(-18)" opacity="{shineAlpha:.3f}">
    <rect x="0" y="0" width="70" height="130" fill="url(#shine)"/>
  </g>
</svg>)svg",
      fmt::arg("bulbY", m.bulbY), fmt::arg("sway", m.sway), fmt::arg("leaves", m.leaves),
      fmt::arg("hatShow", m.hatShow), fmt::arg("hatY", m.hatY), fmt::arg("name", m.name),
      fmt::arg("nameY", m.nameY), fmt::arg("shineX", m.shineX),
      fmt::arg("shineAlpha", m.shining ? 1.0f : 0.0f));
}

const fs::path kLogoArt = LogoArtFolderIn(fs::path(SPRIGEL_SOURCE_DIR) / "assets");

// Draws one frame onto a new image of the clip's own size. `FrameAt` turns the time into a frame
// number, so two times within the same frame give the same picture.
engine::Image Frame(const engine::VideoClip& clip, double seconds) {
  engine::Image frame(clip.width(), clip.height());
  clip.Draw(frame, clip.FrameAt(seconds));
  return frame;
}

// Two measures because each misses something: a slight shift of colour everywhere raises the mean
// only, while a small part out of place hardly moves the mean but counts in `farShare`.
struct Difference {
  double mean = 0;      // per channel, 0..255
  double farShare = 0;  // of pixels with a channel more than 48 apart
};

// Both images must have the same size, as the loops run over `a` and read `b` at the same places.
// For a pixel 0xFF102030 against 0xFF104030 one channel differs, by 0x40 - 0x20 = 32: the sum
// grows by 32, which is 8 per channel for that pixel, and it is not counted as far because 32 is
// not above 48.
Difference Compare(const engine::Image& a, const engine::Image& b) {
  Difference d;
  std::size_t far = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      int worst = 0;
      for (int shift = 0; shift < 32; shift += 8) {
        // Each channel becomes an `int` before the subtraction; unsigned values would wrap round
        // when `b` is the larger.
        const int delta = std::abs(static_cast<int>((a.At(x, y) >> shift) & 0xFF) -
                                   static_cast<int>((b.At(x, y) >> shift) & 0xFF));
        d.mean += delta;
        worst = std::max(worst, delta);
      }
      // Judged by the worst channel, so a pixel counts once however many of its channels are off.
      if (worst > 48) ++far;
    }
  }
  const double pixels = static_cast<double>(a.width()) * a.height();
  // The sum covers four channels per pixel, hence the 4.
  d.mean /= pixels * 4.0;
  d.farShare = static_cast<double>(far) / pixels;
  return d;
}

TEST(LogoClipTest, EveryMomentLooksAsTheWholeLogoDrawnThen) {
  testing::TempFolder cache;
  // The cache folder is new and empty, so the pictures are made from the art and not taken from an
  // earlier run.
  const auto clip = MakeLogoClip(kLogoArt, cache.path());
  ASSERT_NE(clip, nullptr);
  // Rounded, because the product of length and rate may fall just beside a whole number.
  EXPECT_EQ(clip->frameCount(), std::llround(kLogoClipSeconds * kLogoClipFps));
  // It starts on bare ground and ends with the hat on the grown turnip over its name.
  EXPECT_GT(LogoMomentAt(0.0).bulbY - 72.0f, 344.0f);
  const LogoMoment end = LogoMomentAt(kLogoClipSeconds);
  // At rest the hat sits 86 above the bulb's origin; y grows downwards, so higher up means a
  // smaller value.
  EXPECT_FLOAT_EQ(end.hatY, end.bulbY - 86.0f);
  EXPECT_FLOAT_EQ(end.leaves, 1.0f);
  EXPECT_FLOAT_EQ(end.name, 1.0f);
  EXPECT_FLOAT_EQ(end.hatShow, 1.0f);
  EXPECT_FALSE(end.shining);
  // The rise, the leaves unfolding (tiny, then past their size), the hat falling and landing, the
  // name fading in, the gleam crossing it, the last frame.
  for (double t : {0.0, 0.5, 0.8, 1.0, 1.3, 1.5, 1.9, 2.4, 3.3}) {
    SCOPED_TRACE(t);
    const engine::Image frame = Frame(*clip, t);
    // The clip shows whole frames, so the drawing is made for the moment of the frame and not for
    // `t`: frame n stands for n / `kLogoClipFps` seconds. Drawn at `t` itself, moving parts could
    // be off by up to a frame's travel.
    const double shown = static_cast<double>(clip->FrameAt(t)) / kLogoClipFps;
    // Scale 1.0 keeps the drawing at its own 960 by 540, which has to be the clip's size for the
    // comparison.
    const auto whole = engine::SvgRasterizer::Rasterize(WholeLogoSvg(shown), 1.0);
    ASSERT_TRUE(whole);
    const Difference d = Compare(frame, *whole);
    // Resampled edges differ by a shade, a few texels by more; a part out of place by one pixel
    // would put hundreds of pixels far apart.
    EXPECT_LT(d.mean, 0.2);
    // Of the 960 x 540 = 518400 pixels, 0.0005 is about 259, so fewer than 260 may be far apart.
    EXPECT_LT(d.farShare, 0.0005);
  }
}

// Both clips use the same cache folder, and the log tells which way the pictures came: the first
// start reports rasterising them, the second must not.
TEST(LogoClipTest, ThePicturesRasterisedOnTheFirstStartComeFromTheCacheOnTheNext) {
  testing::TempFolder cache;
  engine::Image first;
  {
    // Kept in a block of its own so that this capture is over before the second begins; the first
    // start's message must not turn up in the later check.
    testing::LogCapture log;
    // The clip is a temporary that ends with this statement. The frame is an image of its own and
    // stays valid.
    first = Frame(*MakeLogoClip(kLogoArt, cache.path()), 2.4);
    EXPECT_TRUE(log.Has("[SpriteLibrary] Rasterised 7 sprites"));
  }
  EXPECT_FALSE(fs::is_empty(cache.path()));
  testing::LogCapture log;
  const engine::Image next = Frame(*MakeLogoClip(kLogoArt, cache.path()), 2.4);
  EXPECT_FALSE(log.Has("[SpriteLibrary] Rasterised"));
  // Compared pixel for pixel with no tolerance: a picture read from the cache has to be the same
  // as the one just rasterised. `std::equal` takes the length from the first image, so the second
  // must be at least as large.
  EXPECT_TRUE(std::equal(first.pixels(), first.pixels() + first.width() * first.height(), next.pixels()));
}

// A clip is still made when its art folder doesn't exist; drawing it then leaves the target alone
// and the log names a picture that is absent.
TEST(LogoClipTest, WithoutItsPicturesTheFrameStaysAsItWas) {
  testing::TempFolder empty;
  testing::LogCapture log;
  const auto clip = MakeLogoClip(empty.path() / "logo", {});
  // Filled with a known value beforehand, so that anything drawn over the middle pixel checked
  // below would show.
  engine::Image frame(kLogoClipWidth, kLogoClipHeight, 0xFF000000);
  clip->Draw(frame, 10);
  EXPECT_EQ(frame.At(480, 270), 0xFF000000u);
  EXPECT_TRUE(log.Has("[Logo] No picture logo_sky"));
}

}  // namespace
}  // namespace sprigel
