/*
 * Rasterises triangles on the CPU into packed 8-bit images, so render tests can look at pixels
 * without a GPU. SetTarget chooses the picture, and Clear, DrawTriangles and ReadPixels reach it
 * through Current, which falls back to the screen when no target is set. DrawTriangles records the
 * call first and then passes its triangles in order to FillTriangle, which blends them over what
 * is already there. Later triangles therefore cover earlier ones, and there is no depth test.
 */
#include "engine/render/software_renderer.hpp"

#include <algorithm>
#include <cmath>

namespace sprigel::engine::testing {

namespace {

// Colour already multiplied by alpha, channels 0..1. In this form one formula blends colour and
// alpha alike.
struct Premul {
  float r, g, b, a;
};

// Alpha sits in the top byte, then red, green and blue: 0x80800000 reads as half-covered red, r
// and a both 128/255.
Premul FromPacked(std::uint32_t p) {
  return {static_cast<float>((p >> 16) & 0xFF) / 255.0f, static_cast<float>((p >> 8) & 0xFF) / 255.0f,
          static_cast<float>(p & 0xFF) / 255.0f, static_cast<float>(p >> 24) / 255.0f};
}

// Clamping comes before the shifts because a channel above 255 would spill into its neighbour's
// bits. Halves round away from zero: 0.5 becomes 127.5 and is stored as 128.
std::uint32_t ToPacked(Premul c) {
  auto ch = [](float v) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  };
  return (ch(c.a) << 24) | (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
}

// Twice the signed area of a, b, p: zero on the line through a and b, with the sign telling the
// side. For a (0, 0), b (10, 0), p (0, 5) it is 50.
float EdgeFn(Vec2 a, Vec2 b, Vec2 p) {
  return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

}  // namespace

SoftwareRenderer::SoftwareRenderer(IntSize output, IntSize logical)
    : screen_(output.width, output.height), logical_(logical) {}

IntRect SoftwareRenderer::viewport() const {
  // One missing dimension is enough to turn letterboxing off and use the whole output.
  if (logical_.width <= 0 || logical_.height <= 0) return {0, 0, screen_.width(), screen_.height()};
  return LetterboxRect(outputSize(), logical_);
}

// Pictures are keyed by the target's address and created on first use. A target whose size has
// changed gets its picture resized here, before anything is drawn or read.
Image& SoftwareRenderer::Current() {
  if (target_ == nullptr) return screen_;
  Image& img = targets_[target_];
  if (img.width() != target_->width() || img.height() != target_->height()) {
    img.Resize(target_->width(), target_->height());
  }
  return img;
}

IntSize SoftwareRenderer::targetSize() const {
  if (target_ == nullptr) return outputSize();
  return {target_->width(), target_->height()};
}

void SoftwareRenderer::Clear(Color color) {
  ++clears;
  Current().Fill(Image::Pack(color));
}

void SoftwareRenderer::DrawTriangles(const Image* texture, std::span<const Vertex> vertices,
                                     std::span<const int> indices) {
  // Vertices and indices are copied, so a test can inspect them after the caller's spans are gone.
  // The texture is kept only as a pointer.
  calls.push_back({texture, {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}});
  Image& dst = Current();
  // Without indices, consecutive vertices form the triangles. Leftovers are dropped: 8 indices
  // make 2 triangles.
  const std::size_t count = indices.empty() ? vertices.size() / 3 : indices.size() / 3;
  for (std::size_t t = 0; t < count; ++t) {
    auto at = [&](std::size_t k) -> const Vertex& {
      return indices.empty() ? vertices[3 * t + k] : vertices[static_cast<std::size_t>(indices[3 * t + k])];
    };
    FillTriangle(dst, texture, at(0), at(1), at(2));
  }
  // Counts what was submitted, including triangles that turn out degenerate or off the target.
  stats_.triangles += count;
  stats_.batches += 1;
}

void SoftwareRenderer::FillTriangle(Image& dst, const Image* texture, const Vertex& a, const Vertex& b,
                                    const Vertex& c) {
  // The area keeps its sign. Dividing the edge values by it gives positive weights inside the
  // triangle for both windings.
  const float area = EdgeFn(a.position, b.position, c.position);
  if (std::fabs(area) < 1e-9f) return;
  const float minX = std::min({a.position.x, b.position.x, c.position.x});
  const float maxX = std::max({a.position.x, b.position.x, c.position.x});
  const float minY = std::min({a.position.y, b.position.y, c.position.y});
  const float maxY = std::max({a.position.y, b.position.y, c.position.y});
  // The bounding box is cut to the picture. A triangle wholly outside leaves an empty range, for
  // example maxX -3 gives x0 = 0 and x1 = -3, and the loops do nothing.
  const int x0 = std::max(0, static_cast<int>(std::floor(minX)));
  const int x1 = std::min(dst.width() - 1, static_cast<int>(std::ceil(maxX)));
  const int y0 = std::max(0, static_cast<int>(std::floor(minY)));
  const int y1 = std::min(dst.height() - 1, static_cast<int>(std::ceil(maxY)));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      // Either winding; a pixel centre on a shared edge may be filled twice.
      const float w0 = EdgeFn(b.position, c.position, p) / area;
      const float w1 = EdgeFn(c.position, a.position, p) / area;
      // Taken as the remainder, so the three weights sum to one. w0 belongs to a, w1 to b and w2
      // to c.
      const float w2 = 1.0f - w0 - w1;
      if (w0 < 0.0f || w1 < 0.0f || w2 < 0.0f) continue;
      const Color col{
          a.color.r * w0 + b.color.r * w1 + c.color.r * w2, a.color.g * w0 + b.color.g * w1 + c.color.g * w2,
          a.color.b * w0 + b.color.b * w1 + c.color.b * w2, a.color.a * w0 + b.color.a * w1 + c.color.a * w2};
      // The tint is interpolated straight and multiplied by alpha here: {1, 0.5, 0, 0.5} becomes
      // {0.5, 0.25, 0, 0.5}.
      Premul src{col.r * col.a, col.g * col.a, col.b * col.a, col.a};
      if (texture != nullptr && !texture->empty()) {
        const float u = a.uv.x * w0 + b.uv.x * w1 + c.uv.x * w2;
        const float v = a.uv.y * w0 + b.uv.y * w1 + c.uv.y * w2;
        // Nearest texel by truncation. The clamp matters at u = 1, which would otherwise give the
        // column just past the last one.
        const int tx =
            std::clamp(static_cast<int>(u * static_cast<float>(texture->width())), 0, texture->width() - 1);
        const int ty =
            std::clamp(static_cast<int>(v * static_cast<float>(texture->height())), 0, texture->height() - 1);
        const Premul t = FromPacked(texture->At(tx, ty));
        // The premultiplied texel times the straight tint.
        src = {t.r * col.r * col.a, t.g * col.g * col.a, t.b * col.b * col.a, t.a * col.a};
      }
      const Premul d = FromPacked(dst.At(x, y));
      // Premultiplied "over": source alpha 0.5 on an opaque pixel gives 0.5 + 1 * 0.5, so the
      // pixel stays opaque.
      const float k = 1.0f - src.a;
      dst.Set(x, y, ToPacked({src.r + d.r * k, src.g + d.g * k, src.b + d.b * k, src.a + d.a * k}));
    }
  }
  dst.MarkChanged();
}

Image SoftwareRenderer::ReadPixels(const IntRect* area) {
  const Image& src = Current();
  IntRect r{0, 0, src.width(), src.height()};
  if (area != nullptr) r = *area;
  Image out(r.width, r.height);
  for (int y = 0; y < r.height; ++y) {
    for (int x = 0; x < r.width; ++x) {
      const int sx = r.x + x, sy = r.y + y;
      // Pixels of the area outside the picture are not copied and keep the value the new image
      // gave them. The result has the requested size even when the area hangs over an edge.
      if (sx >= 0 && sy >= 0 && sx < src.width() && sy < src.height()) out.Set(x, y, src.At(sx, sy));
    }
  }
  return out;
}

}  // namespace sprigel::engine::testing
