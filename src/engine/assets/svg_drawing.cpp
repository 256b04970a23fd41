/*
 * Reads SVG text through librsvg and draws it at a chosen place and scale. Parse makes the handle,
 * settles the drawing's size and takes the pivot from the source text, so a drawing it returns has
 * a positive, finite size of at most 65536 a side. Render relies on that size, and on the library
 * that Parse found open.
 */
#include "svg_drawing.hpp"

#include "engine/assets/svg_library.hpp"

#include <charconv>
#include <cmath>

namespace sprigel::engine {

void SvgDrawing::HandleDeleter::operator()(RsvgHandle* handle) const {
  // A handle was made, so the library is open.
  SvgLibrary::Get()->g_object_unref(handle);
}

// A moved-from drawing has no handle left: it can be destroyed or assigned to, but not rendered.
SvgDrawing::SvgDrawing(SvgDrawing&&) noexcept = default;
SvgDrawing& SvgDrawing::operator=(SvgDrawing&&) noexcept = default;
SvgDrawing::~SvgDrawing() = default;

std::optional<SvgDrawing> SvgDrawing::Parse(std::string_view source, std::string* error) {
  const SvgLibrary* svg = SvgLibrary::Get(error);
  if (svg == nullptr) return std::nullopt;
  GError* gerror = nullptr;
  RsvgHandle* raw =
      svg->rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(source.data()), source.size(), &gerror);
  if (raw == nullptr) {
    // The message is copied before the error that owns it is freed.
    if (error) *error = gerror ? gerror->message : "unreadable drawing";
    if (gerror) svg->g_error_free(gerror);
    return std::nullopt;
  }
  SvgDrawing drawing;
  // Owned from here on, so the early returns below release the handle.
  drawing.handle_.reset(raw);
  gdouble w = 0, h = 0;
  if (!svg->rsvg_handle_get_intrinsic_size_in_pixels(raw, &w, &h)) {
    // No width/height on the root: fall back to the extent of what is drawn.
    RsvgRectangle ink{}, logical{};
    if (!svg->rsvg_handle_get_geometry_for_element(raw, nullptr, &ink, &logical, nullptr)) {
      if (error) *error = "drawing has no size";
      return std::nullopt;
    }
    // The far edge counts from the origin, not from the ink: ink at x = 10 that is 90 wide gives a
    // width of 100.
    w = logical.x + logical.width;
    h = logical.y + logical.height;
  }
  // Written as a negation so that NaN, which fails every comparison, is refused as well.
  if (!(w > 0 && h > 0) || !std::isfinite(w) || !std::isfinite(h) || w > 65536 || h > 65536) {
    if (error) *error = "drawing has no usable size";
    return std::nullopt;
  }
  drawing.width_ = w;
  drawing.height_ = h;
  drawing.pivot_ = ParseSvgPivot(source);
  return drawing;
}

bool SvgDrawing::Render(cairo_t* cr, double x, double y, double scale, std::string* error) const {
  // The position is scaled along with the size: x = 10 and a width of 100 at scale 1.5 start at 15
  // and cover 150.
  RsvgRectangle viewport{x * scale, y * scale, width_ * scale, height_ * scale};
  const SvgLibrary* svg = SvgLibrary::Get();
  GError* gerror = nullptr;
  const bool ok = svg->rsvg_handle_render_document(handle_.get(), cr, &viewport, &gerror);
  if (!ok) {
    if (error) *error = gerror ? gerror->message : "drawing failed";
    if (gerror) svg->g_error_free(gerror);
  }
  return ok;
}

namespace {
// Takes the number off the front of `text`, so a second call reads the next one: "0.5 0.25" leaves
// " 0.25" after the first.
std::optional<float> ParseFloat(std::string_view& text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == ',')) text.remove_prefix(1);
  float value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || !std::isfinite(value)) return std::nullopt;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return value;
}
}  // namespace

std::optional<std::pair<float, float>> ParseSvgPivot(std::string_view source) {
  // Only the root element's attributes are looked at.
  const auto root = source.find("<svg");
  if (root == std::string_view::npos) return std::nullopt;
  const auto rootEnd = source.find('>', root);
  std::string_view tag =
      source.substr(root, rootEnd == std::string_view::npos ? source.npos : rootEnd - root);
  constexpr std::string_view kAttribute = "data-pivot=";
  const auto at = tag.find(kAttribute);
  if (at == std::string_view::npos) return std::nullopt;
  std::string_view rest = tag.substr(at + kAttribute.size());
  if (rest.empty() || (rest.front() != '"' && rest.front() != '\'')) return std::nullopt;
  const char quote = rest.front();
  rest.remove_prefix(1);
  // Without a closing quote the rest of the tag is read; whatever follows the second number is
  // ignored.
  rest = rest.substr(0, rest.find(quote));
  const auto x = ParseFloat(rest);
  const auto y = ParseFloat(rest);
  if (!x || !y) return std::nullopt;
  return std::pair{*x, *y};
}

}  // namespace sprigel::engine
