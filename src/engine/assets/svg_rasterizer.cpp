/*
 * Draws SVG onto premultiplied pixels in memory that cairo does not own. The size is settled
 * first, then the pixels are set aside, and DrawInto lets cairo write straight into them. For
 * recipes this is split into MeasureSprite and RasterizeInto, so a caller can choose the place in
 * between; both need the same recipe and scale. The two share the drawings kept in parsed_, so a
 * drawing used by several sprites is parsed once.
 */
#include "svg_rasterizer.hpp"

#include "engine/assets/svg_library.hpp"

#include <cmath>
#include <memory>

namespace sprigel::engine {

namespace {

// Made only once a drawing was parsed, so the library is open.
struct CairoDeleter {
  void operator()(cairo_surface_t* s) const { SvgLibrary::Get()->cairo_surface_destroy(s); }
  void operator()(cairo_t* cr) const { SvgLibrary::Get()->cairo_destroy(cr); }
};

// Draws with `draw` straight into `pixels` (premultiplied ARGB32 rows `strideBytes` apart, cairo's
// ARGB32); false when there is no surface to draw on.
template <typename Draw>
bool DrawInto(std::uint32_t* pixels, int width, int height, int strideBytes, Draw&& draw) {
  const SvgLibrary* cairo = SvgLibrary::Get();
  if (cairo == nullptr) return false;
  std::unique_ptr<cairo_surface_t, CairoDeleter> surface(cairo->cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(pixels), CAIRO_FORMAT_ARGB32, width, height, strideBytes));
  // cairo reports failure through an error surface rather than null, so the status has to be
  // asked; the deleter releases that one as well.
  if (cairo->cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return false;
  std::unique_ptr<cairo_t, CairoDeleter> cr(cairo->cairo_create(surface.get()));
  const bool ok = draw(cr.get());
  // Drawing still pending must reach `pixels` before the caller reads them.
  cairo->cairo_surface_flush(surface.get());
  return ok;
}

}  // namespace

// 33 at scale 1.25 is 41.25 and takes 42 pixels, so no partly covered edge is cut off. A drawing
// that scales to almost nothing still gets one pixel.
std::pair<int, int> SvgRasterizer::PixelSize(double width, double height, double scale) {
  // A hair below a whole pixel is float noise, not another row.
  auto px = [&](double v) { return std::max(1, static_cast<int>(std::ceil(v * scale - 1e-6))); };
  return {px(width), px(height)};
}

std::optional<Image> SvgRasterizer::Rasterize(std::string_view svg, double scale, std::string* error) {
  if (!(scale > 0.0) || !std::isfinite(scale)) {
    if (error) *error = "scale must be positive";
    return std::nullopt;
  }
  auto drawing = SvgDrawing::Parse(svg, error);
  if (!drawing) return std::nullopt;
  const auto [w, h] = PixelSize(drawing->width(), drawing->height(), scale);
  Image image(w, h);
  if (!DrawInto(image.pixels(), w, h, image.stride(),
                [&](cairo_t* cr) { return drawing->Render(cr, 0, 0, scale, error); }))
    return std::nullopt;
  image.MarkChanged();
  return image;
}

// The pointer leads into a map node, which stays put as more drawings are added, so it holds for
// the rasteriser's lifetime.
const SvgDrawing* SvgRasterizer::Drawing(const std::string& name, std::string* error) {
  auto it = parsed_.find(name);
  if (it == parsed_.end()) {
    auto source = sources_.find(name);
    if (source == sources_.end()) {
      if (error) *error = "no drawing named " + name;
      return nullptr;
    }
    std::string why;
    // A failed parse is kept as an empty entry and not tried again. Its reason is told this once;
    // later calls for the name get the general message below.
    it = parsed_.emplace(name, SvgDrawing::Parse(source->second, &why)).first;
    if (!it->second && error) *error = name + ": " + why;
  } else if (!it->second && error) {
    *error = name + ": unreadable drawing";
  }
  return it->second ? &*it->second : nullptr;
}

std::optional<SvgRasterizer::Measure> SvgRasterizer::MeasureSprite(const SpriteRecipe& recipe, double scale,
                                                                   std::string* error) {
  if (recipe.layers.empty() || !(scale > 0.0) || !std::isfinite(scale)) {
    if (error) *error = recipe.name + ": nothing to draw";
    return std::nullopt;
  }
  const SvgDrawing* first = nullptr;
  // Only the first layer sets the size, but all are parsed here, so a missing or unreadable one
  // shows up before any space is taken for the sprite.
  for (const auto& layer : recipe.layers) {
    const SvgDrawing* drawing = Drawing(layer.drawing, error);
    if (drawing == nullptr) return std::nullopt;
    if (first == nullptr) first = drawing;
  }
  const auto [w, h] = PixelSize(first->width(), first->height(), scale);
  // The recipe's own pivot wins, then that of the first drawing, then the centre.
  return Measure{w, h, recipe.pivot.value_or(first->pivot().value_or(std::pair{0.5f, 0.5f}))};
}

bool SvgRasterizer::RasterizeInto(const SpriteRecipe& recipe, double scale, std::uint32_t* pixels,
                                  const Measure& size, int strideBytes, std::string* error) {
  // Tells the two failures apart: when the callback ran, Drawing or Render has already filled
  // `error`; when it did not, nobody has.
  bool drew = false;
  const bool ok = DrawInto(pixels, size.width, size.height, strideBytes, [&](cairo_t* cr) {
    drew = true;
    for (const auto& layer : recipe.layers) {
      const SvgDrawing* drawing = Drawing(layer.drawing, error);
      // Layers drawn before the failing one stay in `pixels`, so after false the contents are not
      // a finished sprite.
      if (drawing == nullptr || !drawing->Render(cr, layer.offsetX, layer.offsetY, scale, error))
        return false;
    }
    return true;
  });
  if (!drew && error) *error = recipe.name + ": no surface to draw on";
  return ok;
}

std::optional<RasterSprite> SvgRasterizer::Rasterize(const SpriteRecipe& recipe, double scale,
                                                     std::string* error) {
  const auto size = MeasureSprite(recipe, scale, error);
  if (!size) return std::nullopt;
  RasterSprite sprite{Image(size->width, size->height), size->pivot};
  if (!RasterizeInto(recipe, scale, sprite.image.pixels(), *size, sprite.image.stride(), error))
    return std::nullopt;
  sprite.image.MarkChanged();
  return sprite;
}

}  // namespace sprigel::engine
