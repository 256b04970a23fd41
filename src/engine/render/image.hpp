#pragma once

// A picture in memory: premultiplied ARGB32, one std::uint32_t per pixel as
// 0xAARRGGBB (the layout of SDL_PIXELFORMAT_ARGB8888 and of cairo's ARGB32),
// rows top to bottom without padding. Each image has a unique id and a
// generation that grows on every change, so renderers know when to upload.

#include "engine/core/math.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace sprigel::engine {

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
  void MarkChanged() { ++generation_; }

  // Straight colour to premultiplied ARGB32, and back.
  static std::uint32_t Pack(Color straight);
  static Color Unpack(std::uint32_t premultiplied);

  // PNG through SDL2_image; false (and a log line) on failure.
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
  std::vector<std::uint32_t> pixels_;
  std::uint64_t id_;
  std::uint64_t generation_ = 0;
};

}  // namespace sprigel::engine
