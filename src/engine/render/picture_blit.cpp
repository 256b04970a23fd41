/*
 * Composites a part of one picture onto another by walking target pixels and looking up the source
 * behind each. DrawPictureOver bounds the area the part can touch, then picks one of two paths. A
 * pure shift goes to DrawMoved, which works in whole numbers with one set of filter weights; other
 * maps are inverted and sampled in floats through Sample and Over. Both paths rely on
 * premultiplied colour, both leave pixels alone where the part is clear, and both mark the target
 * changed once at the end.
 */
#include "engine/render/picture_blit.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace sprigel::engine {

namespace {

using Texel = std::array<float, 4>;  // premultiplied a, r, g, b

Texel Channels(std::uint32_t argb) {
  return {static_cast<float>(argb >> 24), static_cast<float>((argb >> 16) & 0xFF),
          static_cast<float>((argb >> 8) & 0xFF), static_cast<float>(argb & 0xFF)};
}

// The part's texel at (x, y) of its own, clear outside it.
Texel TexelAt(const Image& source, const PictureBlit& blit, int x, int y) {
  // The limits are those of the part, not of the picture, so texels next to it in the source do
  // not bleed in at its edges.
  if (x < 0 || y < 0 || x >= blit.width || y >= blit.height) return {};
  return Channels(source.At(blit.x + x, blit.y + y));
}

// Bilinear, at a point of the part's own pixel coordinates.
Texel Sample(const Image& source, const PictureBlit& blit, Vec2 at) {
  // Texel centres lie at half coordinates, so (0.5, 0.5) gives texel (0, 0) unmixed. At x = 0, u
  // is -0.5 and the result is half texel 0 and half clear, which softens the edge.
  const float u = at.x - 0.5f, v = at.y - 0.5f;
  // A cast alone would round -0.5 towards zero and pick the wrong neighbour left of or above the
  // part.
  const float fu = std::floor(u), fv = std::floor(v);
  const int x = static_cast<int>(fu), y = static_cast<int>(fv);
  const float wx = u - fu, wy = v - fv;
  const Texel t00 = TexelAt(source, blit, x, y), t10 = TexelAt(source, blit, x + 1, y);
  const Texel t01 = TexelAt(source, blit, x, y + 1), t11 = TexelAt(source, blit, x + 1, y + 1);
  Texel out;
  for (std::size_t i = 0; i < 4; ++i) {
    const float top = t00[i] + (t10[i] - t00[i]) * wx;
    const float bottom = t01[i] + (t11[i] - t01[i]) * wx;
    out[i] = top + (bottom - top) * wy;
  }
  return out;
}

std::uint32_t Over(const Texel& src, std::uint32_t dst) {
  const Texel d = Channels(dst);
  const float keep = 1.0f - src[0] / 255.0f;
  std::uint32_t out = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const float value = std::clamp(src[i] + d[i] * keep, 0.0f, 255.0f);
    // Alpha comes first in a Texel, so four shifts leave it in the top byte. The clamp keeps each
    // rounded value within its 8 bits.
    out = (out << 8) | static_cast<std::uint32_t>(value + 0.5f);
  }
  return out;
}

// Premultiplied `src` over `dst`, each channel 0..255, in whole numbers.
std::uint32_t OverWhole(std::uint32_t src, std::uint32_t dst) {
  const std::uint32_t keep = 255u - (src >> 24);
  std::uint32_t out = 0;
  for (int shift = 24; shift >= 0; shift -= 8) {
    const std::uint32_t s = (src >> shift) & 0xFFu, d = (dst >> shift) & 0xFFu;
    // Adding 127 rounds the division to nearest. Half-covering white, 128, over white 255 gives
    // 128 + (255 * 127 + 127) / 255 = 255, so white stays white.
    out = (out << 8) | std::min(255u, s + (d * keep + 127u) / 255u);
  }
  return out;
}

// Only moved, not turned nor scaled: every pixel takes the same share of the same four texels
// around it, so the filter's weights are worked out once, in 256ths.
void DrawMoved(Image& target, const Image& source, const PictureBlit& blit, PixelBox box) {
  // The half-pixel offsets of target and source centres cancel, leaving just the shift. With tx =
  // 10.25, ox is -10.25, fx is -11 and wx is 192, so pixel 11 takes 64/256 of texel 0 and 192/256
  // of texel 1.
  const float ox = -blit.toTarget.tx, oy = -blit.toTarget.ty;
  int fx = static_cast<int>(std::floor(ox)), fy = static_cast<int>(std::floor(oy));
  std::uint32_t wx = static_cast<std::uint32_t>(std::lround((ox - std::floor(ox)) * 256.0f));
  std::uint32_t wy = static_cast<std::uint32_t>(std::lround((oy - std::floor(oy)) * 256.0f));
  // A fraction that rounds up to a full 256 is the next texel whole. Carrying it over also lets a
  // shift a hair off a whole pixel take the unfiltered branch.
  if (wx == 256) wx = 0, ++fx;
  if (wy == 256) wy = 0, ++fy;
  const std::uint32_t alpha = static_cast<std::uint32_t>(std::lround(std::min(blit.opacity, 1.0f) * 256.0f));
  auto texel = [&](int x, int y) -> std::uint32_t {
    if (x < 0 || y < 0 || x >= blit.width || y >= blit.height) return 0;
    return source.At(blit.x + x, blit.y + y);
  };
  for (int py = box.y0; py < box.y1; ++py) {
    for (int px = box.x0; px < box.x1; ++px) {
      const int x = px + fx, y = py + fy;
      std::uint32_t src = 0;
      if (wx == 0 && wy == 0) {
        src = texel(x, y);
        if (alpha != 256 && src != 0) {
          std::uint32_t faded = 0;
          for (int shift = 24; shift >= 0; shift -= 8)
            faded = (faded << 8) | ((((src >> shift) & 0xFFu) * alpha + 128u) >> 8);
          src = faded;
        }
      } else {
        const std::uint32_t t00 = texel(x, y), t10 = texel(x + 1, y);
        const std::uint32_t t01 = texel(x, y + 1), t11 = texel(x + 1, y + 1);
        if ((t00 | t10 | t01 | t11) == 0) continue;
        for (int shift = 24; shift >= 0; shift -= 8) {
          auto c = [shift](std::uint32_t t) { return (t >> shift) & 0xFFu; };
          const std::uint32_t top = c(t00) * (256u - wx) + c(t10) * wx;
          const std::uint32_t bottom = c(t01) * (256u - wx) + c(t11) * wx;
          // The two weights bring 16 bits, the shift drops 8 and alpha adds 8, so the next line
          // rounds with half of 65536 and shifts by 16. A full 255 at alpha 256 comes back as 255.
          const std::uint32_t value = ((top * (256u - wy) + bottom * wy) >> 8) * alpha;  // 2^24ths
          src = (src << 8) | ((value + (1u << 15)) >> 16);
        }
      }
      if ((src >> 24) == 0) continue;
      // An opaque pixel replaces the target outright, which is what blending would give, without
      // reading it.
      target.Set(px, py, (src >> 24) == 255 ? src : OverWhole(src, target.At(px, py)));
    }
  }
  target.MarkChanged();
}

}  // namespace

void DrawPictureOver(Image& target, const Image& source, const PictureBlit& blit) {
  // Written as a negated comparison so that a NaN opacity is turned away too.
  if (blit.width <= 0 || blit.height <= 0 || !(blit.opacity > 0.0f) || target.empty()) return;
  const Affine2& m = blit.toTarget;
  // The target pixels the part can touch: its corners' box, one pixel wider for the filter.
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (const Vec2 corner : {Vec2{0.0f, 0.0f}, Vec2{static_cast<float>(blit.width), 0.0f},
                            Vec2{0.0f, static_cast<float>(blit.height)},
                            Vec2{static_cast<float>(blit.width), static_cast<float>(blit.height)}}) {
    const Vec2 p = m.Apply(corner);
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  auto bound = [](float v, int lo, int hi) {
    // Clamped while still a float, because casting a value outside the range of int is undefined.
    return static_cast<int>(std::clamp(v, static_cast<float>(lo), static_cast<float>(hi)));
  };
  const int x0 =
      bound(std::floor(minX) - 1.0f, std::max(0, blit.clip.x0), std::min(target.width(), blit.clip.x1));
  const int x1 = bound(std::ceil(maxX) + 1.0f, x0, std::min(target.width(), blit.clip.x1));
  const int y0 =
      bound(std::floor(minY) - 1.0f, std::max(0, blit.clip.y0), std::min(target.height(), blit.clip.y1));
  const int y1 = bound(std::ceil(maxY) + 1.0f, y0, std::min(target.height(), blit.clip.y1));
  if (x0 >= x1 || y0 >= y1) return;

  // Compared exactly: the slightest turn or scale needs the general path, since DrawMoved uses
  // only the translation.
  if (m.a == 1.0f && m.b == 0.0f && m.c == 0.0f && m.d == 1.0f) {
    DrawMoved(target, source, blit, {x0, y0, x1, y1});
    return;
  }

  const Affine2 back = m.Inverse();
  // Drawn smaller, a pixel covers several texels: as many samples as it spans, up to 4 × 4.
  const float shrink = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
  // The root of the determinant is the average scale along a side. At 0.4 a pixel spans 2.5
  // texels, giving 3 × 3 samples; at 0.25 and below it stays at 4 × 4.
  const int samples =
      shrink >= 1.0f ? 1 : std::min(4, static_cast<int>(std::ceil(1.0f / std::max(shrink, 0.25f))));
  // Averages the samples and applies the opacity in one factor: 3 × 3 samples at opacity 0.5 weigh
  // 1/18 each.
  const float weight = blit.opacity / static_cast<float>(samples * samples);
  for (int py = y0; py < y1; ++py) {
    for (int px = x0; px < x1; ++px) {
      Texel sum{};
      for (int sy = 0; sy < samples; ++sy) {
        for (int sx = 0; sx < samples; ++sx) {
          // Samples sit at the centres of an even grid in the pixel: one falls on 0.5, two on 0.25
          // and 0.75.
          const Vec2 at{
              static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / static_cast<float>(samples),
              static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / static_cast<float>(samples)};
          const Texel t = Sample(source, blit, back.Apply(at));
          for (std::size_t i = 0; i < 4; ++i) sum[i] += t[i];
        }
      }
      if (sum[0] <= 0.0f) continue;
      for (float& channel : sum) channel *= weight;
      target.Set(px, py, Over(sum, target.At(px, py)));
    }
  }
  target.MarkChanged();
}

}  // namespace sprigel::engine
