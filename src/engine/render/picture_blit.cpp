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
  if (x < 0 || y < 0 || x >= blit.width || y >= blit.height) return {};
  return Channels(source.At(blit.x + x, blit.y + y));
}

// Bilinear, at a point of the part's own pixel coordinates.
Texel Sample(const Image& source, const PictureBlit& blit, Vec2 at) {
  const float u = at.x - 0.5f, v = at.y - 0.5f;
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
    out = (out << 8) | static_cast<std::uint32_t>(std::lround(value));
  }
  return out;
}

}  // namespace

void DrawPictureOver(Image& target, const Image& source, const PictureBlit& blit) {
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
    return static_cast<int>(std::clamp(v, static_cast<float>(lo), static_cast<float>(hi)));
  };
  const int x0 =
      bound(std::floor(minX) - 1.0f, std::max(0, blit.clip.x0), std::min(target.width(), blit.clip.x1));
  const int x1 = bound(std::ceil(maxX) + 1.0f, x0, std::min(target.width(), blit.clip.x1));
  const int y0 =
      bound(std::floor(minY) - 1.0f, std::max(0, blit.clip.y0), std::min(target.height(), blit.clip.y1));
  const int y1 = bound(std::ceil(maxY) + 1.0f, y0, std::min(target.height(), blit.clip.y1));
  if (x0 >= x1 || y0 >= y1) return;

  // Moved by whole pixels only: each texel lands on one pixel.
  if (m.a == 1.0f && m.b == 0.0f && m.c == 0.0f && m.d == 1.0f && m.tx == std::floor(m.tx) &&
      m.ty == std::floor(m.ty)) {
    const int dx = static_cast<int>(m.tx), dy = static_cast<int>(m.ty);
    for (int py = y0; py < y1; ++py) {
      for (int px = x0; px < x1; ++px) {
        Texel t = TexelAt(source, blit, px - dx, py - dy);
        if (t[0] <= 0.0f) continue;
        for (float& channel : t) channel *= blit.opacity;
        target.Set(px, py, Over(t, target.At(px, py)));
      }
    }
    target.MarkChanged();
    return;
  }

  const Affine2 back = m.Inverse();
  // Drawn smaller, a pixel covers several texels: as many samples as it spans, up to 4 × 4.
  const float shrink = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
  const int samples =
      shrink >= 1.0f ? 1 : std::min(4, static_cast<int>(std::ceil(1.0f / std::max(shrink, 0.25f))));
  const float weight = blit.opacity / static_cast<float>(samples * samples);
  for (int py = y0; py < y1; ++py) {
    for (int px = x0; px < x1; ++px) {
      Texel sum{};
      for (int sy = 0; sy < samples; ++sy) {
        for (int sx = 0; sx < samples; ++sx) {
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
