#pragma once

// A picture in memory: premultiplied ARGB32, one std::uint32_t per pixel as
// 0xAARRGGBB (the layout of SDL_PIXELFORMAT_ARGB8888 and of cairo's ARGB32),
// rows top to bottom without padding. Each image has a unique id and a
// generation that grows on every change, so renderers know when to upload.

#include "engine/core/math.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace sprigel::engine {

// An image's pixels kept packed elsewhere (an atlas page as read from the cache).
class PackedPixels {
 public:
  virtual ~PackedPixels() = default;
  // Writes the image's width × height pixels; false when they cannot be unpacked.
  virtual bool Unpack(std::uint32_t* pixels) const = 0;
};

class Image {
 public:
  Image();
  Image(int width, int height, std::uint32_t fill = 0);
  Image(const Image& other);
  Image& operator=(const Image& other);
  Image(Image&&) noexcept = default;
  Image& operator=(Image&&) noexcept = default;

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }
  int stride() const { return width_ * 4; }  // bytes per row
  std::uint32_t* pixels() { return pixels_.data(); }
  const std::uint32_t* pixels() const { return pixels_.data(); }
  std::uint32_t At(int x, int y) const { return pixels_[Index(x, y)]; }
  void Set(int x, int y, std::uint32_t argb) { pixels_[Index(x, y)] = argb; }
  void Fill(std::uint32_t argb);
  void Resize(int width, int height, std::uint32_t fill = 0);
  // The straight colour at a pixel.
  Color GetPixel(int x, int y) const { return Unpack(At(x, y)); }

  std::uint64_t id() const { return id_; }
  std::uint64_t generation() const { return generation_; }
  // Call after changing pixels so cached textures are refreshed.
  void MarkChanged();

  // A picture that lives as a texture: with its pixels packed elsewhere, they are let go once uploaded
  // (or until first needed) and unpacked again when a texture must be made anew. Which texels are
  // opaque is known all the while. The pixels may be read only while resident.
  void SetPacked(std::shared_ptr<const PackedPixels> packed) { packed_ = std::move(packed); }
  bool resident() const { return !released_; }
  bool releasable() const { return packed_ != nullptr && !released_; }
  // Nothing without packed pixels.
  void ReleasePixels() const;
  // The same without noting which texels are opaque: a picture that may never be drawn keeps nothing of
  // its pixels; asked about a texel, it unpacks them again (and notes them once let go next).
  void DropPixels() const;
  // False when the pixels could not be unpacked.
  bool EnsurePixels() const;
  // Whether the texel's alpha is 255.
  bool OpaqueAt(int x, int y) const {
    if (released_ && opaqueBits_.empty() && !EnsurePixels()) return false;
    if (!released_) return (At(x, y) >> 24) == 0xFF;
    const std::size_t i = Index(x, y);
    return ((opaqueBits_[i >> 6] >> (i & 63)) & 1u) != 0;
  }

  // Straight colour to premultiplied ARGB32, and back.
  static std::uint32_t Pack(Color straight);
  static Color Unpack(std::uint32_t premultiplied);

  // A PNG file (png_writer); false (and a log line) on failure.
  bool SavePng(const std::string& path) const;
  static std::optional<Image> LoadPng(const std::string& path);
  // A picture file's bytes (any format SDL2_image reads, told by content); nothing on failure.
  static std::optional<Image> DecodePng(std::span<const std::uint8_t> bytes);
  // The PNG file's bytes in memory; empty on failure.
  std::vector<std::uint8_t> EncodePng() const;

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
  }

  int width_ = 0;
  int height_ = 0;
  // Mutable: letting the pixels go and unpacking them again keeps the picture the same.
  mutable std::vector<std::uint32_t> pixels_;
  mutable std::vector<std::uint64_t> opaqueBits_;  // while released, one bit per texel
  mutable bool released_ = false;
  std::shared_ptr<const PackedPixels> packed_;
  std::uint64_t id_;
  std::uint64_t generation_ = 0;
};

}  // namespace sprigel::engine
