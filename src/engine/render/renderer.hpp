#pragma once

// The drawing backend. Everything the engine draws is textured or coloured
// triangles in target pixels (x right, y down). Colours are straight; a
// backend that blends premultiplied pixels premultiplies them itself.

#include "engine/core/math.hpp"
#include "engine/render/image.hpp"

#include <cstdint>
#include <span>

namespace sprigel::engine {

class RenderTexture;

struct Vertex {
  Vec2 position;  // target pixels
  Color color;
  Vec2 uv;  // 0..1 over the texture; ignored without one
};

struct IntRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  constexpr bool operator==(const IntRect&) const = default;
};

struct RenderStats {
  std::uint64_t triangles = 0;
  std::uint64_t batches = 0;
  std::uint64_t textureUploads = 0;
};

class Renderer {
 public:
  virtual ~Renderer() = default;

  // Pixels of the screen target (the window's drawable size, HiDPI included).
  virtual IntSize outputSize() const = 0;
  // Where the fixed-aspect game picture sits on the screen (letterboxing).
  virtual IntRect viewport() const = 0;
  // nullptr draws to the screen.
  virtual void SetTarget(RenderTexture* target) = 0;
  virtual IntSize targetSize() const = 0;
  // Clears the current target (the whole screen, bars included).
  virtual void Clear(Color color) = 0;
  // Triangles with an optional texture page; indices may be empty (a plain list).
  virtual void DrawTriangles(const Image* texture, std::span<const Vertex> vertices,
                             std::span<const int> indices) = 0;
  // The pixels of the current target (or a part of it), premultiplied ARGB32.
  virtual Image ReadPixels(const IntRect* area = nullptr) = 0;
  // Shows the finished frame.
  virtual void Present() = 0;
  // Whether an axis-aligned quad drawn as pieces (texture coordinates
  // interpolated at the cuts) looks as the whole quad does, up to rounding: true for a GPU
  // that interpolates and filters; a backend that blits rects would not.
  virtual bool CutsQuadsExactly() const { return false; }

  const RenderStats& stats() const { return stats_; }
  void ResetStats() { stats_ = {}; }

 protected:
  RenderStats stats_;
};

// The largest rectangle of the given aspect centred in `output`.
IntRect LetterboxRect(IntSize output, IntSize logical);

}  // namespace sprigel::engine
