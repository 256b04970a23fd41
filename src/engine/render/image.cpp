/*
 * Holds premultiplied pixels and converts them to and from straight colours, picture files and SDL
 * surfaces. Pixels can leave memory through ReleasePixels or DropPixels while packed_ can restore
 * them, and EnsurePixels is the way back. Changes end in MarkChanged, which forgets the packed
 * source and moves the generation on. Both loaders meet in FromSurface, while SavePng writes what
 * EncodePng returns.
 */
#include "engine/render/image.hpp"

#include "engine/render/png_writer.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace sprigel::engine {

namespace {
// Ids start at 1. Relaxed order is enough, because the ids only have to differ between threads and
// order no other memory.
std::uint64_t NextImageId() {
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}
// Rounds to nearest after clamping, so 0.5 becomes 127.5 and then 128.
std::uint32_t Channel(float v) {
  return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

Image::Image() : id_(NextImageId()) {}

// Negative sizes become 0. The pixel count reads width_ and height_, so those must stay declared
// before pixels_.
Image::Image(int width, int height, std::uint32_t fill)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill),
      id_(NextImageId()) {}

// A copy is a picture of its own: new id, generation 0 and no packed source, so it stays resident.
// Copying a released image unpacks the source too.
Image::Image(const Image& other) : width_(other.width_), height_(other.height_), id_(NextImageId()) {
  if (other.EnsurePixels()) {
    pixels_ = other.pixels_;
  } else {
    // Zeros keep the buffer at width times height, so At and Set stay in range.
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
  }
}

// Unlike the copy constructor this keeps id_, so the generation has to grow for the new content to
// be noticed.
Image& Image::operator=(const Image& other) {
  if (this != &other) {
    width_ = other.width_;
    height_ = other.height_;
    if (other.EnsurePixels()) {
      pixels_ = other.pixels_;
    } else {
      pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
    }
    // The old packed source and released state go before MarkChanged, whose EnsurePixels would
    // otherwise unpack the old picture over the copied one.
    packed_.reset();
    opaqueBits_.clear();
    released_ = false;
    MarkChanged();
  }
  return *this;
}

void Image::MarkChanged() {
  // Changed pixels are no longer the packed ones.
  EnsurePixels();
  // Only after EnsurePixels, since a released image has no other source for its pixels.
  packed_.reset();
  ++generation_;
}

void Image::ReleasePixels() const {
  if (!releasable()) return;
  const std::size_t n = pixels_.size();
  // Rounded up to whole words: 100 texels take 2, and texel 70 is bit 6 of word 1.
  opaqueBits_.assign((n + 63) / 64, 0);
  for (std::size_t i = 0; i < n; ++i) {
    if ((pixels_[i] >> 24) == 0xFF) opaqueBits_[i >> 6] |= std::uint64_t{1} << (i & 63);
  }
  // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
  std::vector<std::uint32_t>().swap(pixels_);
  released_ = true;
}

void Image::DropPixels() const {
  if (!releasable()) return;
  std::vector<std::uint32_t>().swap(pixels_);
  // Empty bits on a released image tell OpaqueAt to unpack first.
  std::vector<std::uint64_t>().swap(opaqueBits_);
  released_ = true;
}

bool Image::EnsurePixels() const {
  if (!released_) return true;
  if (packed_ == nullptr) return false;  // only a moved-from image
  // Unpacks into a local buffer, so a failure leaves the released state and its opaque bits as
  // they were.
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
  if (!packed_->Unpack(pixels.data())) {
    spdlog::error("[Image] Cannot unpack the pixels of a {}x{} image", width_, height_);
    return false;
  }
  pixels_ = std::move(pixels);
  std::vector<std::uint64_t>().swap(opaqueBits_);
  released_ = false;
  return true;
}

void Image::Fill(std::uint32_t argb) {
  // A released image has an empty vector, and filling that would write nothing.
  EnsurePixels();
  std::fill(pixels_.begin(), pixels_.end(), argb);
  MarkChanged();
}

// Nothing of the old picture is kept, so a released image is not unpacked for it.
void Image::Resize(int width, int height, std::uint32_t fill) {
  packed_.reset();
  released_ = false;
  std::vector<std::uint64_t>().swap(opaqueBits_);
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill);
  MarkChanged();
}

// Half-transparent pure red gives alpha 128 and red 128, so 0x80800000.
std::uint32_t Image::Pack(Color c) {
  const float a = std::clamp(c.a, 0.0f, 1.0f);
  return (Channel(a) << 24) | (Channel(c.r * a) << 16) | (Channel(c.g * a) << 8) | Channel(c.b * a);
}

Color Image::Unpack(std::uint32_t p) {
  const float a = static_cast<float>((p >> 24) & 0xFF) / 255.0f;
  if (a <= 0.0f) return {0, 0, 0, 0};
  // Dividing by alpha undoes Pack; the limit of 1 catches a channel larger than its alpha.
  auto ch = [&](int shift) { return std::min(1.0f, static_cast<float>((p >> shift) & 0xFF) / 255.0f / a); };
  return {ch(16), ch(8), ch(0), a};
}

namespace {
// PNG holds straight alpha.
std::vector<std::uint32_t> StraightPixels(const std::vector<std::uint32_t>& pixels) {
  std::vector<std::uint32_t> straight(pixels.size());
  std::transform(pixels.begin(), pixels.end(), straight.begin(), [](std::uint32_t p) {
    const std::uint32_t a = p >> 24;
    if (a == 0) return std::uint32_t{0};
    if (a == 255) return p;
    auto ch = [&](int shift) {
      // Adding a / 2 rounds to nearest: channel 64 under alpha 128 gives 16384 / 128 = 128.
      return std::min<std::uint32_t>(255, (((p >> shift) & 0xFF) * 255 + a / 2) / a);
    };
    return (a << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
  });
  return straight;
}

}  // namespace

bool Image::SavePng(const std::string& path) const {
  const std::vector<std::uint8_t> png = EncodePng();
  if (png.empty()) {
    spdlog::error("[Image] SavePng {}: nothing to write", path);
    return false;
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    spdlog::error("[Image] SavePng {}: {}", path, std::strerror(errno));
    return false;
  }
  const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
  // Closing flushes buffered bytes, so a write error may show only here.
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed) spdlog::error("[Image] SavePng {}: the file could not be written whole", path);
  return written && closed;
}

std::vector<std::uint8_t> Image::EncodePng() const {
  if (empty()) return {};
  const std::vector<std::uint32_t> straight = StraightPixels(pixels_);
  return WritePng(straight, width_, height_);
}

namespace {
// Takes `loaded` over: its pixels as premultiplied ARGB32.
std::optional<Image> FromSurface(SDL_Surface* loaded) {
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  // Freed before the check, so a failed conversion does not leak the loaded surface.
  SDL_FreeSurface(loaded);
  if (argb == nullptr) return std::nullopt;
  Image image(argb->w, argb->h);
  SDL_LockSurface(argb);
  for (int y = 0; y < argb->h; ++y) {
    // Steps by pitch, as SDL may pad its rows.
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                             static_cast<std::ptrdiff_t>(y) * argb->pitch);
    for (int x = 0; x < argb->w; ++x) {
      const std::uint32_t p = row[x];
      const std::uint32_t a = p >> 24;
      // Premultiplies with rounding: channel 200 under alpha 128 gives 25727 / 255 = 100.
      auto ch = [&](int shift) { return (((p >> shift) & 0xFF) * a + 127) / 255; };
      image.Set(x, y, (a << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0));
    }
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  // Set leaves the generation alone, so the change is marked once for the whole picture.
  image.MarkChanged();
  return image;
}
}  // namespace

std::optional<Image> Image::LoadPng(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (loaded == nullptr) {
    spdlog::error("[Image] LoadPng {}: {}", path, IMG_GetError());
    return std::nullopt;
  }
  return FromSurface(loaded);
}

std::optional<Image> Image::DecodePng(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return std::nullopt;
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 makes SDL_image close the stream, on failure as well.
  SDL_Surface* loaded = stream == nullptr ? nullptr : IMG_Load_RW(stream, 1);
  if (loaded == nullptr) {
    spdlog::error("[Image] DecodePng: {}", IMG_GetError());
    return std::nullopt;
  }
  return FromSurface(loaded);
}

}  // namespace sprigel::engine
