#pragma once

#include "engine/assets/art_set.hpp"
#include "engine/assets/svg_drawing.hpp"
#include "engine/render/image.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sprigel::engine {

// A rasterised sprite: premultiplied pixels and the pivot (0..1 from the bottom-left).
struct RasterSprite {
  Image image;
  std::pair<float, float> pivot{0.5f, 0.5f};
};

// SVG drawings to premultiplied ARGB32 images with librsvg and cairo. One rasteriser per thread: it keeps
// the drawings it parsed, and librsvg handles are not shared between threads.
class SvgRasterizer {
 public:
  // `drawings` (name → SVG source) must outlive the rasteriser.
  explicit SvgRasterizer(const std::map<std::string, std::string>& drawings) : sources_(drawings) {}

  // One drawing at `scale` (its own pixels × scale, rounded up).
  static std::optional<Image> Rasterize(std::string_view svg, double scale, std::string* error = nullptr);

  // A sprite's layers drawn in order on the canvas of the first, each at its offset.
  std::optional<RasterSprite> Rasterize(const SpriteRecipe& recipe, double scale,
                                        std::string* error = nullptr);

  // What a sprite will be without drawing it: its pixel size at `scale` and pivot. Nothing when a layer is
  // missing or unreadable.
  struct Measure {
    int width = 0, height = 0;
    std::pair<float, float> pivot{0.5f, 0.5f};
  };
  std::optional<Measure> MeasureSprite(const SpriteRecipe& recipe, double scale,
                                       std::string* error = nullptr);
  // Draws a measured sprite into `pixels` (premultiplied ARGB32 rows `strideBytes` apart, cleared), such as
  // its place on an atlas page.
  bool RasterizeInto(const SpriteRecipe& recipe, double scale, std::uint32_t* pixels, const Measure& size,
                     int strideBytes, std::string* error = nullptr);

  // Pixel size of a drawing of `width` × `height` own pixels at `scale`.
  static std::pair<int, int> PixelSize(double width, double height, double scale);

 private:
  const SvgDrawing* Drawing(const std::string& name, std::string* error);

  const std::map<std::string, std::string>& sources_;
  std::map<std::string, std::optional<SvgDrawing>> parsed_;
};

}  // namespace sprigel::engine
