/*
 * Turns triangle lists into SDL draw calls, keeping an SDL texture for each Image and render
 * target by id. The constructor picks one of two styles by probing for a custom blend mode, and
 * uploads, colour conversion and the drawing path all follow that choice. A draw looks up or
 * uploads its texture, then goes out as clipped geometry on the premultiplied path, or as blits
 * mixed with geometry on the straight one. SetTarget also sets the clip that later draws obey, and
 * Present closes the frame counts that time the kicks and age the cached textures.
 */
#include "engine/platform/sdl/sdl_renderer.hpp"

#include "engine/render/render_texture.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

namespace sprigel::engine {

namespace {

constexpr std::uint64_t kKeepFrames = 300;  // unused textures live this many frames
// The staging buffer of straight-alpha uploads is kept between uploads up to this size (1 MB).
constexpr std::size_t kKeptStagingPixels = 256 * 1024;

// The range checks come before the cast because converting an out-of-range float to Uint8 is
// undefined. 0.5 gives 127.5 + 0.5 = 128.
Uint8 Byte(float v) {
  if (!(v > 0.0f)) return 0;  // NaN too
  if (v >= 1.0f) return 255;
  return static_cast<Uint8>(v * 255.0f + 0.5f);  // rounds as lround does for these values
}

bool IsGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && info.name != nullptr &&
         std::string_view(info.name).starts_with("opengl");
}

// Divides colour by alpha with rounding: channel 64 at alpha 128 gives (64 * 255 + 64) / 128 =
// 128. A channel larger than its alpha would pass 255 and spill into its neighbour, hence the cap.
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
  // Setting the mode is the test: a renderer that cannot do custom blending refuses it here,
  // before any texture has been made in the wrong style.
  if (SDL_SetRenderDrawBlendMode(renderer_, premultiplied) == 0) {
    style_ = AlphaStyle::Premultiplied;
    blend_ = premultiplied;
  } else {
    style_ = AlphaStyle::Straight;
    blend_ = SDL_BLENDMODE_BLEND;
    SDL_SetRenderDrawBlendMode(renderer_, blend_);
  }
  SetTarget(nullptr);
  // GL is checked first because the lookup only makes sense with a GL driver. The prefix test in
  // IsGl takes "opengles2" as well as "opengl". A null glFlush_ turns kicking off.
  if (IsGl(renderer_)) {
    if (void* f = SDL_GL_GetProcAddress("glFlush")) std::memcpy(&glFlush_, &f, sizeof glFlush_);
  }
}

// The SDL_Renderer must still exist here: destroying it frees its textures, and these handles
// would then dangle.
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
    // A render texture that changed size gets a new SDL texture, and what was drawn into the old
    // one is lost.
    if (entry.texture == nullptr || entry.width != target->width() || entry.height != target->height()) {
      if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
      entry.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                        std::max(1, target->width()), std::max(1, target->height()));
      // The requested size is stored, not the one raised to 1; otherwise a zero-sized target would
      // look changed and be rebuilt on every call.
      entry.width = target->width();
      entry.height = target->height();
      if (entry.texture == nullptr) spdlog::error("[Renderer] Render texture: {}", SDL_GetError());
      if (entry.texture != nullptr) SDL_SetTextureBlendMode(entry.texture, blend_);
    }
    // Decides where TextureFor takes the picture from: this target itself, or an upload of the
    // image's own pixels.
    entry.direct = !target->readBack();
    entry.lastUsed = frame_;
    texture = entry.texture;
  }
  // When the texture could not be made, target_ stays null, so that targetSize, ClipBounds and SDL
  // all agree on drawing to the screen.
  target_ = texture != nullptr ? target : nullptr;
  SDL_SetRenderTarget(renderer_, texture);
  if (target_ == nullptr) {
    // The game picture never spills into the letterbox bars.
    const IntRect vp = viewport();
    // Computed only here, after the switch because a clip belongs to the current target. A new
    // window or logical size reaches the clip with the next SetTarget(nullptr).
    const SDL_Rect clip{vp.x, vp.y, vp.width, vp.height};
    SDL_RenderSetClipRect(renderer_, &clip);
  } else {
    SDL_RenderSetClipRect(renderer_, nullptr);
  }
}

// For the screen this is the whole output, letterbox bars included, unlike viewport().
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
    // Straight alpha filtered linearly darkens edges towards transparent black; the
    // software target samples nearest.
    SDL_SetTextureScaleMode(entry.texture,
                            style_ == AlphaStyle::Premultiplied ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  }
  // An earlier upload may have released the pixels, so they are brought back before pixels() is
  // called.
  if (!image.EnsurePixels()) return false;
  const std::uint32_t* pixels = image.pixels();
  if (style_ == AlphaStyle::Straight) {
    // The conversion reads width * height pixels in one run and is uploaded with the image's
    // stride, so it relies on rows without padding.
    const std::size_t n = static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height());
    staging_.resize(n);
    std::transform(pixels, pixels + n, staging_.begin(), Unpremultiply);
    pixels = staging_.data();
  }
  SDL_UpdateTexture(entry.texture, nullptr, pixels, image.stride());
  // TextureFor compares this with the image's generation to see whether the texture is stale.
  entry.generation = image.generation();
  ++stats_.textureUploads;
  // The texture holds the picture now: what is packed elsewhere need not stay in memory twice.
  if (staging_.size() > kKeptStagingPixels) std::vector<std::uint32_t>().swap(staging_);
  image.ReleasePixels();
  return true;
}

SDL_Texture* SdlRenderer::TextureFor(const Image& image) {
  if (image.empty()) return nullptr;
  // A render texture that is not read back is drawn from its target, as last filmed.
  if (const auto target = targets_.find(image.id());
      target != targets_.end() && target->second.direct && target->second.texture != nullptr) {
    target->second.lastUsed = frame_;
    return target->second.texture;
  }
  auto [it, added] = textures_.try_emplace(image.id());
  CachedTexture& entry = it->second;
  // A new entry is uploaded whatever its generation, since its initial 0 says nothing about the
  // image.
  if ((added || entry.generation != image.generation() || entry.texture == nullptr) &&
      !Upload(entry, image)) {
    textures_.erase(it);
    return nullptr;
  }
  entry.lastUsed = frame_;
  return entry.texture;
}

// Works on whatever vertices_ holds, so Convert must run first. A failed call is logged and leaves
// the counters alone.
bool SdlRenderer::Geometry(SDL_Texture* texture, std::span<const int> indices) {
  const int vertexCount = static_cast<int>(vertices_.size());
  const int indexCount = static_cast<int>(indices.size());
  if (SDL_RenderGeometry(renderer_, texture, vertices_.data(), vertexCount,
                         indices.empty() ? nullptr : indices.data(), indexCount) != 0) {
    spdlog::warn("[Renderer] Geometry: {}", SDL_GetError());
    return false;
  }
  // 12 vertices without indices count as 4 triangles; 6 indices count as 2.
  const auto triangles = static_cast<std::uint64_t>((indices.empty() ? vertexCount : indexCount) / 3);
  stats_.triangles += triangles;
  ++stats_.batches;
  sinceKick_ += triangles;
  frameTriangles_ += triangles;
  // Checked after a whole batch, so a batch is never split and a large one may overshoot the
  // threshold.
  if (glFlush_ != nullptr && sinceKick_ >= kickEvery_) Kick();
  return true;
}

void SdlRenderer::Kick() {
  SDL_RenderFlush(renderer_);  // SDL's own queue first, then the driver's
  glFlush_();
  sinceKick_ = 0;
}

// Returns nothing for a quad that a plain rectangle copy would not reproduce, such as one with a
// colour gradient or a rotation; DrawTriangles then sends it as triangles. `q` must point to four
// vertices.
std::optional<SdlRenderer::QuadBlit> SdlRenderer::PlanBlit(const Image& image, const Vertex* q) {
  const Color c = q[0].color;
  float x0 = q[0].position.x, x1 = x0, y0 = q[0].position.y, y1 = y0;
  for (int i = 1; i < 4; ++i) {
    if (!(q[i].color == c)) return std::nullopt;
    x0 = std::min(x0, q[i].position.x);
    x1 = std::max(x1, q[i].position.x);
    y0 = std::min(y0, q[i].position.y);
    y1 = std::max(y1, q[i].position.y);
  }
  if (x0 == x1 || y0 == y1) return std::nullopt;
  // Every corner on the rectangle, u following x only and v following y only.
  float uLeft = -1.0f, uRight = -1.0f, vTop = -1.0f, vBottom = -1.0f;
  for (int i = 0; i < 4; ++i) {
    const Vec2 p = q[i].position;
    // Exact comparison works because the bounds are copies of corner values. A diamond with
    // corners (0,1), (1,0), (2,1), (1,2) fails at (1,0): on the top edge, but neither left nor
    // right.
    const bool left = p.x == x0, right = p.x == x1, top = p.y == y0, bottom = p.y == y1;
    if (!(left || right) || !(top || bottom)) return std::nullopt;
    float& u = left ? uLeft : uRight;
    float& v = top ? vTop : vBottom;
    if ((u >= 0.0f && u != q[i].uv.x) || (v >= 0.0f && v != q[i].uv.y)) return std::nullopt;
    u = q[i].uv.x;
    v = q[i].uv.y;
  }
  if (uLeft < 0.0f || uRight < 0.0f || vTop < 0.0f || vBottom < 0.0f) return std::nullopt;
  const float w = static_cast<float>(image.width());
  const float h = static_cast<float>(image.height());
  // On an image 64 wide, u from 0.25 to 0.75 gives x 16 and width 32. Running from 0.75 to 0.25
  // gives the same source, plus a horizontal flip.
  const SDL_Rect src{static_cast<int>(std::lround(std::min(uLeft, uRight) * w)),
                     static_cast<int>(std::lround(std::min(vTop, vBottom) * h)),
                     static_cast<int>(std::lround(std::abs(uRight - uLeft) * w)),
                     static_cast<int>(std::lround(std::abs(vBottom - vTop) * h))};
  // A span under half a texel rounds to zero and is left to the triangle path.
  if (src.w <= 0 || src.h <= 0) return std::nullopt;
  const int flip = (uLeft > uRight ? SDL_FLIP_HORIZONTAL : 0) | (vTop > vBottom ? SDL_FLIP_VERTICAL : 0);
  return QuadBlit{src, SDL_FRect{x0, y0, x1 - x0, y1 - y0}, flip, c};
}

void SdlRenderer::Blit(SDL_Texture* texture, const QuadBlit& blit) {
  SDL_SetTextureColorMod(texture, Byte(blit.color.r), Byte(blit.color.g), Byte(blit.color.b));
  SDL_SetTextureAlphaMod(texture, Byte(blit.color.a));
  if (SDL_RenderCopyExF(renderer_, texture, &blit.source, &blit.target, 0.0, nullptr,
                        static_cast<SDL_RendererFlip>(blit.flip)) == 0) {
    stats_.triangles += 2;
    ++stats_.batches;
  }
  // The modulation sits on the cached texture, not on the call, so it is reset before another draw
  // uses that texture.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
}

void SdlRenderer::Convert(std::span<const Vertex> vertices) {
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
}

Rect SdlRenderer::ClipBounds() const {
  // A quarter pixel inside the target: no pixel centre is lost, and no cut
  // vertex rounds out of the driver's viewport.
  constexpr float kInset = 0.25f;
  // A 1280x720 target gives 0.25, 0.25, 1279.5, 719.5; the outermost pixel centres, at 0.5, stay
  // inside.
  const IntRect area = target_ != nullptr ? IntRect{0, 0, target_->width(), target_->height()} : viewport();
  return {static_cast<float>(area.x) + kInset, static_cast<float>(area.y) + kInset,
          std::max(0.0f, static_cast<float>(area.width) - 2.0f * kInset),
          std::max(0.0f, static_cast<float>(area.height) - 2.0f * kInset)};
}

void SdlRenderer::DrawTriangles(const Image* texture, std::span<const Vertex> vertices,
                                std::span<const int> indices) {
  if (vertices.empty()) return;
  SDL_Texture* sdlTexture = texture != nullptr ? TextureFor(*texture) : nullptr;
  // A texture that could not be supplied drops the draw instead of filling the shape with plain
  // colour.
  if (texture != nullptr && sdlTexture == nullptr) return;
  if (style_ == AlphaStyle::Premultiplied) {
    // GPU path: triangles crossing the edge would send the driver down its slow clipping path.
    const TriangleClipper::Result clipped = clipper_.Clip(vertices, indices, ClipBounds());
    if (clipped.vertices.empty()) return;
    Convert(clipped.vertices);
    Geometry(sdlTexture, clipped.indices);
    return;
  }
  Convert(vertices);
  // Fewer than six indices cannot hold a quad. Empty indices, meaning consecutive triples, must
  // also leave here, as the loop below reads only indices.
  if (sdlTexture == nullptr || indices.size() < 6) {
    Geometry(sdlTexture, indices);
    return;
  }
  // Software renderer: blit the quads (b, b+1, b+2, b, b+2, b+3) that allow it, in drawing order.
  pending_.clear();
  std::size_t i = 0;
  for (; i + 6 <= indices.size(); i += 6) {
    const int* t = indices.data() + i;
    const int b = t[0];
    // Matches groups such as 20, 21, 22, 20, 22, 23. The bounds test on b comes first because
    // PlanBlit reads four vertices from there.
    const bool quadShape = b >= 0 && static_cast<std::size_t>(b) + 4 <= vertices.size() && t[1] == b + 1 &&
                           t[2] == b + 2 && t[3] == b && t[4] == b + 2 && t[5] == b + 3;
    const auto blit = quadShape ? PlanBlit(*texture, &vertices[static_cast<std::size_t>(b)]) : std::nullopt;
    if (!blit) {
      pending_.insert(pending_.end(), t, t + 6);
      continue;
    }
    if (!pending_.empty()) Geometry(sdlTexture, pending_);  // what came before is drawn first
    pending_.clear();
    Blit(sdlTexture, *blit);
  }
  // Takes the rest that is not a full group of six: of 15 indices, the last 3.
  pending_.insert(pending_.end(), indices.begin() + static_cast<std::ptrdiff_t>(i), indices.end());
  if (!pending_.empty()) Geometry(sdlTexture, pending_);
}

Image SdlRenderer::ReadPixels(const IntRect* area) {
  const IntSize size = targetSize();
  SDL_Rect rect{0, 0, size.width, size.height};
  if (area != nullptr) {
    // Cuts the area to the target: x -10 and width 50 on a target 100 wide gives x 0 and width 40.
    // Using x0 as the lower limit for x1 keeps the width from going negative, and an area wholly
    // outside yields an empty image.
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
  // Puts back the clip SetTarget chose, or later draws could reach the letterbox bars.
  if (clipped) SDL_RenderSetClipRect(renderer_, &clip);
  image.MarkChanged();
  return image;
}

void SdlRenderer::Present() {
  SDL_RenderPresent(renderer_);
  // Kicks at about a third and two thirds of a frame like the last one.
  kickEvery_ = std::max(kMinKickTriangles, frameTriangles_ / 3);
  frameTriangles_ = 0;
  sinceKick_ = 0;
  ++frame_;
  if (frame_ % 60 == 0) CollectUnused();
}

void SdlRenderer::CollectUnused() {
  auto sweep = [this](std::unordered_map<std::uint64_t, CachedTexture>& map) {
    for (auto it = map.begin(); it != map.end();) {
      // With sweeps every 60 frames, a texture last used in frame 10 is old enough from frame 311
      // and goes at frame 360.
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
