#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

typedef struct _cairo cairo_t;
typedef struct _RsvgHandle RsvgHandle;

namespace sprigel::engine {

// One parsed SVG drawing. Each thread parses its own: librsvg handles are not shared across threads.
class SvgDrawing {
 public:
  // Parses `source`; nothing (and a reason in `error`) when it is not a drawing librsvg can read.
  static std::optional<SvgDrawing> Parse(std::string_view source, std::string* error = nullptr);

  SvgDrawing(SvgDrawing&&) noexcept;
  SvgDrawing& operator=(SvgDrawing&&) noexcept;
  ~SvgDrawing();

  // Size in the drawing's own pixels (reference pixels of the 1920×1080 canvas).
  double width() const { return width_; }
  double height() const { return height_; }
  // The pivot given by the root's data-pivot="x y" (0..1, x from the left, y from the bottom), if any.
  const std::optional<std::pair<float, float>>& pivot() const { return pivot_; }

  // Draws the drawing with its top-left corner at (x, y) scaled by `scale`, in the context's units.
  bool Render(cairo_t* cr, double x, double y, double scale, std::string* error = nullptr) const;

 private:
  struct HandleDeleter {
    void operator()(RsvgHandle* handle) const;
  };
  SvgDrawing() = default;

  std::unique_ptr<RsvgHandle, HandleDeleter> handle_;
  double width_ = 0;
  double height_ = 0;
  std::optional<std::pair<float, float>> pivot_;
};

// Reads the data-pivot attribute of the drawing's root element.
std::optional<std::pair<float, float>> ParseSvgPivot(std::string_view source);

}  // namespace sprigel::engine
