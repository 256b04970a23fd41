#pragma once

// The Renderer on an SDL_Renderer: the window's GPU renderer, or SDL's
// software renderer over a surface for headless runs. Textures are made from
// Images on first use and refreshed when an Image changes.
//
// Pixels in every target are premultiplied. Where the renderer takes custom
// blend modes, textures stay premultiplied and blend with (ONE,
// ONE_MINUS_SRC_ALPHA); the software renderer has none, so there textures are
// un-premultiplied on upload and blend with straight alpha, which leaves the
// same premultiplied result in the target.
//
// On a GL renderer the driver is told to start drawing ("kicked") twice a
// frame instead of only at Present. A software GL driver then rasterises the
// first parts of a frame on its worker threads while the rest is still being
// sent; a GPU driver just gets a few more submissions a frame. Triangles are
// also clipped to the target on the way (see TriangleClipper).

#include "engine/render/renderer.hpp"
#include "engine/render/triangle_clipper.hpp"

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace sprigel::engine {

enum class AlphaStyle { Premultiplied, Straight };

class SdlRenderer final : public Renderer {
 public:
  // Fewer triangles than this between kicks cost more in hand-overs than they gain.
  static constexpr std::uint64_t kMinKickTriangles = 1000;

  // Does not own `renderer`; the game picture keeps the aspect of `logicalSize`.
  SdlRenderer(SDL_Renderer* renderer, IntSize logicalSize);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  IntSize outputSize() const override;
  IntRect viewport() const override;
  void SetTarget(RenderTexture* target) override;
  IntSize targetSize() const override;
  void Clear(Color color) override;
  void DrawTriangles(const Image* texture, std::span<const Vertex> vertices,
                     std::span<const int> indices) override;
  Image ReadPixels(const IntRect* area = nullptr) override;
  void Present() override;
  // The GPU path interpolates and filters; the software path blits rects.
  bool CutsQuadsExactly() const override { return style_ == AlphaStyle::Premultiplied; }

  AlphaStyle alphaStyle() const { return style_; }
  IntSize logicalSize() const { return logical_; }
  void SetLogicalSize(IntSize size) { logical_ = size; }
  // Releases textures of images and targets not used for a while.
  void CollectUnused();
  std::size_t textureCount() const { return textures_.size() + targets_.size(); }
  SDL_Renderer* sdl() const { return renderer_; }

 private:
  struct CachedTexture {
    SDL_Texture* texture = nullptr;
    std::uint64_t generation = 0;
    int width = 0;
    int height = 0;
    std::uint64_t lastUsed = 0;
    // A target whose picture is drawn from the target itself (a render texture without read-back).
    bool direct = false;
  };
  SDL_Texture* TextureFor(const Image& image);
  bool Upload(CachedTexture& entry, const Image& image);
  // Software renderer: a textured axis-aligned quad of one colour goes as a
  // blit, far faster than its triangle filler.
  struct QuadBlit {
    SDL_Rect source;
    SDL_FRect target;
    int flip;
    Color color;
  };
  static std::optional<QuadBlit> PlanBlit(const Image& image, const Vertex* quad);
  void Blit(SDL_Texture* texture, const QuadBlit& blit);
  // Fills vertices_ from `vertices`, premultiplied where the style wants it.
  void Convert(std::span<const Vertex> vertices);
  // Where the GPU path clips triangles to.
  Rect ClipBounds() const;
  // Draws vertices_ (indices empty: as consecutive triples).
  bool Geometry(SDL_Texture* texture, std::span<const int> indices);
  // Hands what has been sent so far to the GL driver to draw.
  void Kick();

  SDL_Renderer* renderer_;
  IntSize logical_;
  AlphaStyle style_ = AlphaStyle::Straight;
  SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
  RenderTexture* target_ = nullptr;
  std::unordered_map<std::uint64_t, CachedTexture> textures_;
  std::unordered_map<std::uint64_t, CachedTexture> targets_;
  TriangleClipper clipper_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> pending_;
  std::vector<std::uint32_t> staging_;
  std::uint64_t frame_ = 0;
  using GlFlush = void (*)();
  GlFlush glFlush_ = nullptr;  // set on GL renderers only
  std::uint64_t sinceKick_ = 0;
  std::uint64_t kickEvery_ = kMinKickTriangles;
  std::uint64_t frameTriangles_ = 0;
};

}  // namespace sprigel::engine
