/*
 * Lays out a text field, renders it in white into a cached picture and emits that picture as one
 * tinted quad. Font sizes in canvas units become whole pixels through the canvas scale, and
 * measured pixels are divided back into units by the ratio LayoutAt returns. Drawing runs from
 * Populate to Prepare, which settles the font size, compares its inputs with the cached ones and
 * renders on a mismatch. Measuring also goes through LayoutAt but leaves the picture alone.
 */
#include "engine/ui/text.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"

#include <algorithm>
#include <cmath>

namespace sprigel::engine::ui {

namespace {

TextAlign Horizontal(TextAnchor a) {
  switch (a) {
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter:
      return TextAlign::Center;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
      return TextAlign::Right;
    default:
      return TextAlign::Left;
  }
}

// 0 top, 1 middle, 2 bottom.
int Vertical(TextAnchor a) {
  // Relies on TextAnchor listing rows of three from upper to lower: MiddleRight is 5, and 5 / 3
  // gives 1.
  return static_cast<int>(a) / 3;
}

}  // namespace

void Text::SetBestFit(bool v, int minSize, int maxSize) {
  bestFit_ = v;
  // LayoutAt divides by the size, so it must be at least 1; the maximum is then raised to the
  // minimum, so (0, -5) becomes 1 to 1.
  minSize_ = std::max(1, minSize);
  maxSize_ = std::max(minSize_, maxSize);
}

float Text::CanvasScale() const {
  const Canvas* c = canvas();
  const float s = c != nullptr ? c->scaleFactor() : 1.0f;
  return s > 1e-3f ? s : 1.0f;
}

bool Text::LayoutAt(std::string_view text, int size, float wrapWidth, TextLayout& out, float& pixelsPerUnit) {
  const float scale = CanvasScale();
  const int pixels = std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
  FontSet* fonts = UiSystem::Of(engine()).Fonts(pixels);
  if (fonts == nullptr) return false;
  // Uses the rounded pixel size, not the raw scale: size 15 at scale 1.1 gives 16.5, rounds to 17,
  // and the ratio is 17 / 15.
  pixelsPerUnit = static_cast<float>(pixels) / static_cast<float>(size);
  // Zero stands for no wrapping, so a very narrow positive width is raised to 1 pixel.
  const int maxWidth =
      wrapWidth > 0.0f ? std::max(1, static_cast<int>(std::floor(wrapWidth * pixelsPerUnit))) : 0;
  out = TextShaper(*fonts).Layout(text, maxWidth);
  return true;
}

int Text::ScaledSize(int size) const {
  const Canvas* c = canvas();
  const float s = c != nullptr ? c->textScale() : 1.0f;
  return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * s)));
}

// Binary search, which assumes that whatever fits at one size also fits at smaller ones. From 10
// to 40 it tries 25, then 33 if that fits or 17 if not. The minimum is returned even when nothing
// fits, and only the maximum grows with the text scale.
int Text::BestFitSize() {
  const Rect r = rectTransform().rect();
  int lo = minSize_, hi = std::max(minSize_, ScaledSize(maxSize_)), best = minSize_;
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    TextLayout layout;
    float ppu = 1.0f;
    if (!LayoutAt(text_, mid, wrap_ ? r.width : 0.0f, layout, ppu)) return ScaledSize(fontSize_);
    const bool fits = static_cast<float>(layout.height) / ppu <= r.height + 0.5f &&
                      static_cast<float>(layout.width) / ppu <= r.width + 0.5f;
    if (fits) {
      best = mid;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  return best;
}

int Text::drawnFontSize() {
  return bestFit_ ? BestFitSize() : ScaledSize(fontSize_);
}

float Text::preferredWidth() {
  TextLayout layout;
  float ppu = 1.0f;
  if (text_.empty() || !LayoutAt(text_, ScaledSize(fontSize_), 0.0f, layout, ppu)) return 0.0f;
  return static_cast<float>(layout.width) / ppu;
}

float Text::preferredHeight() {
  TextLayout layout;
  float ppu = 1.0f;
  if (text_.empty() ||
      !LayoutAt(text_, ScaledSize(fontSize_), wrap_ ? rectTransform().rect().width : 0.0f, layout, ppu))
    return 0.0f;
  return static_cast<float>(layout.height) / ppu;
}

float Text::WidthOf(std::string_view text) {
  TextLayout layout;
  float ppu = 1.0f;
  if (text.empty() || !LayoutAt(text, ScaledSize(fontSize_), 0.0f, layout, ppu)) return 0.0f;
  return static_cast<float>(layout.width) / ppu;
}

bool Text::Prepare() {
  if (text_.empty()) return false;
  // The pixel size is compared below, so with best fit on the search runs even when the picture is
  // reused.
  const int size = drawnFontSize();
  const float scale = CanvasScale();
  const int pixels = std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
  const float width = rectTransform().rect().width;
  const int wrapPixels = wrap_ ? std::max(1, static_cast<int>(std::floor(width * scale))) : 0;
  const TextAlign align = Horizontal(alignment_);
  if (picture_ && cachedText_ == text_ && cachedPixels_ == pixels && cachedWrap_ == wrapPixels &&
      cachedAlign_ == align) {
    return true;
  }
  TextLayout layout;
  float ppu = 1.0f;
  if (!LayoutAt(text_, size, wrap_ ? width : 0.0f, layout, ppu)) return false;
  FontSet* fonts = UiSystem::Of(engine()).Fonts(pixels);
  const engine::Image rendered = TextShaper(*fonts).Render(layout, Color::White(), align);
  // Copied into the same picture, so the renderer refreshes one texture instead of making another.
  if (picture_) {
    *picture_ = rendered;
  } else {
    picture_ = std::make_shared<engine::Image>(rendered);
  }
  cachedText_ = text_;
  cachedPixels_ = pixels;
  cachedWrap_ = wrapPixels;
  cachedAlign_ = align;
  picturePixelsPerUnit_ = ppu;
  ++renderCount_;
  return true;
}

void Text::Populate(UiDrawContext& context) {
  if (!Prepare() || picture_->empty()) return;
  const Rect r = rectTransform().rect();
  // The picture is not stretched to the rectangle: one 120 wide, centred in 100, starts 10 left of
  // the edge.
  const float w = static_cast<float>(picture_->width()) / picturePixelsPerUnit_;
  const float h = static_cast<float>(picture_->height()) / picturePixelsPerUnit_;
  float x = r.x;
  switch (Horizontal(alignment_)) {
    case TextAlign::Center:
      x = r.x + (r.width - w) * 0.5f;
      break;
    case TextAlign::Right:
      x = r.xMax() - w;
      break;
    case TextAlign::Left:
      break;
  }
  float y = r.yMax() - h;
  if (Vertical(alignment_) == 1) y = r.y + (r.height - h) * 0.5f;
  if (Vertical(alignment_) == 2) y = r.y;
  // Whole pixels keep the glyphs sharp when nothing is rotated.
  const Affine2& m = transform().localToWorldMatrix();
  std::array<Vec2, 4> c = {m.Apply({x, y}), m.Apply({x, y + h}), m.Apply({x + w, y + h}),
                           m.Apply({x + w, y})};
  if (m.b == 0.0f && m.c == 0.0f) {
    // One shift, taken from the bottom-left corner, moves all four corners, so the quad keeps its
    // size: 10.3 moves everything by -0.3.
    const Vec2 snap{std::round(c[0].x) - c[0].x, std::round(c[0].y) - c[0].y};
    for (Vec2& p : c) p += snap;
  }
  EmitQuad(context, picture_.get(), c, UvRect{}, drawColor());
}

}  // namespace sprigel::engine::ui
