#include "engine/platform/sdl/sdl_renderer.hpp"

#include "engine/render/render_texture.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace sprigel::engine {

namespace {

constexpr std::uint64_t kKeepFrames = 300;  // unused textures live this many frames

Uint8 Byte(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

std::uint32_t Unpremultiply(std::uint32_t p) {
  const std::uint32_t a = p >> 24;
  if (a == 0) return 0;
  if (a == 255) return p;
  auto ch = [&](int shift) {
    return std::min<std::uint32_t>(255, (((p >> shift) & 0xFF) * 255 + a / 2) / a);
  };
  return (a << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, IntSize logicalSize)
    : renderer_(renderer), logical_(logicalSize) {
  const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  if (SDL_SetRenderDrawBlendMode(renderer_, premultiplied) == 0) {
    style_ = AlphaStyle::Premultiplied;
    blend_ = premultiplied;
  } else {
    style_ = AlphaStyle::Straight;
    blend_ = SDL_BLENDMODE_BLEND;
    SDL_SetRenderDrawBlendMode(renderer_, blend_);
  }
  SetTarget(nullptr);
}

SdlRenderer::~SdlRenderer() {
  for (auto& [id, t] : textures_) SDL_DestroyTexture(t.texture);
  for (auto& [id, t] : targets_) SDL_DestroyTexture(t.texture);
}

IntSize SdlRenderer::outputSize() const {
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {w, h};
}

IntRect SdlRenderer::viewport() const {
  return LetterboxRect(outputSize(), logical_);
}

void SdlRenderer::SetTarget(RenderTexture* target) {
  SDL_Texture* texture = nullptr;
  if (target != nullptr) {
    CachedTexture& entry = targets_[target->id()];
    if (entry.texture == nullptr || entry.width != target->width() || entry.height != target->height()) {
      if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
      entry.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                        std::max(1, target->width()), std::max(1, target->height()));
      entry.width = target->width();
      entry.height = target->height();
      if (entry.texture == nullptr) spdlog::error("[Renderer] Render texture: {}", SDL_GetError());
    }
    entry.lastUsed = frame_;
    texture = entry.texture;
  }
  target_ = texture != nullptr ? target : nullptr;
  SDL_SetRenderTarget(renderer_, texture);
  if (target_ == nullptr) {
    // The game picture never spills into the letterbox bars.
    const IntRect vp = viewport();
    const SDL_Rect clip{vp.x, vp.y, vp.width, vp.height};
    SDL_RenderSetClipRect(renderer_, &clip);
  } else {
    SDL_RenderSetClipRect(renderer_, nullptr);
  }
}

IntSize SdlRenderer::targetSize() const {
  if (target_ != nullptr) return {target_->width(), target_->height()};
  return outputSize();
}

void SdlRenderer::Clear(Color color) {
  const float a = std::clamp(color.a, 0.0f, 1.0f);
  // The target holds premultiplied pixels.
  SDL_SetRenderDrawColor(renderer_, Byte(color.r * a), Byte(color.g * a), Byte(color.b * a), Byte(a));
  SDL_RenderClear(renderer_);
}

bool SdlRenderer::Upload(CachedTexture& entry, const Image& image) {
  if (entry.texture == nullptr || entry.width != image.width() || entry.height != image.height()) {
    if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
    entry.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                      image.width(), image.height());
    if (entry.texture == nullptr) {
      spdlog::error("[Renderer] Texture {}x{}: {}", image.width(), image.height(), SDL_GetError());
      return false;
    }
    entry.width = image.width();
    entry.height = image.height();
    SDL_SetTextureBlendMode(entry.texture, blend_);
    SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
  }
  const std::uint32_t* pixels = image.pixels();
  if (style_ == AlphaStyle::Straight) {
    const std::size_t n = static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height());
    staging_.resize(n);
    std::transform(pixels, pixels + n, staging_.begin(), Unpremultiply);
    pixels = staging_.data();
  }
  SDL_UpdateTexture(entry.texture, nullptr, pixels, image.stride());
  entry.generation = image.generation();
  ++stats_.textureUploads;
  return true;
}

SDL_Texture* SdlRenderer::TextureFor(const Image& image) {
  if (image.empty()) return nullptr;
  auto [it, added] = textures_.try_emplace(image.id());
  CachedTexture& entry = it->second;
  if ((added || entry.generation != image.generation() || entry.texture == nullptr) &&
      !Upload(entry, image)) {
    textures_.erase(it);
    return nullptr;
  }
  entry.lastUsed = frame_;
  return entry.texture;
}

void SdlRenderer::DrawTriangles(const Image* texture, std::span<const Vertex> vertices,
                                std::span<const int> indices) {
  if (vertices.empty()) return;
  SDL_Texture* sdlTexture = texture != nullptr ? TextureFor(*texture) : nullptr;
  if (texture != nullptr && sdlTexture == nullptr) return;
  vertices_.resize(vertices.size());
  const bool premultiply = style_ == AlphaStyle::Premultiplied;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Vertex& v = vertices[i];
    const float a = std::clamp(v.color.a, 0.0f, 1.0f);
    const float k = premultiply ? a : 1.0f;
    vertices_[i] =
        SDL_Vertex{SDL_FPoint{v.position.x, v.position.y},
                   SDL_Color{Byte(v.color.r * k), Byte(v.color.g * k), Byte(v.color.b * k), Byte(a)},
                   SDL_FPoint{v.uv.x, v.uv.y}};
  }
  const int vertexCount = static_cast<int>(vertices_.size());
  const int indexCount = static_cast<int>(indices.size());
  if (SDL_RenderGeometry(renderer_, sdlTexture, vertices_.data(), vertexCount,
                         indices.empty() ? nullptr : indices.data(), indexCount) != 0) {
    spdlog::warn("[Renderer] Geometry: {}", SDL_GetError());
    return;
  }
  stats_.triangles += static_cast<std::uint64_t>((indices.empty() ? vertexCount : indexCount) / 3);
  ++stats_.batches;
}

Image SdlRenderer::ReadPixels(const IntRect* area) {
  const IntSize size = targetSize();
  SDL_Rect rect{0, 0, size.width, size.height};
  if (area != nullptr) {
    const int x0 = std::clamp(area->x, 0, size.width);
    const int y0 = std::clamp(area->y, 0, size.height);
    const int x1 = std::clamp(area->x + area->width, x0, size.width);
    const int y1 = std::clamp(area->y + area->height, y0, size.height);
    rect = {x0, y0, x1 - x0, y1 - y0};
  }
  Image image(rect.w, rect.h);
  if (image.empty()) return image;
  // Reading covers the whole target, whatever the clip.
  SDL_Rect clip{};
  const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
  if (clipped) SDL_RenderGetClipRect(renderer_, &clip);
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_ARGB8888, image.pixels(), image.stride()) != 0) {
    spdlog::error("[Renderer] ReadPixels: {}", SDL_GetError());
  }
  if (clipped) SDL_RenderSetClipRect(renderer_, &clip);
  image.MarkChanged();
  return image;
}

void SdlRenderer::Present() {
  SDL_RenderPresent(renderer_);
  ++frame_;
  if (frame_ % 60 == 0) CollectUnused();
}

void SdlRenderer::CollectUnused() {
  auto sweep = [this](std::unordered_map<std::uint64_t, CachedTexture>& map) {
    for (auto it = map.begin(); it != map.end();) {
      if (frame_ > it->second.lastUsed + kKeepFrames) {
        SDL_DestroyTexture(it->second.texture);
        it = map.erase(it);
      } else {
        ++it;
      }
    }
  };
  sweep(textures_);
  sweep(targets_);
}

}  // namespace sprigel::engine
