#pragma once

// A text field: UTF-8 drawn with the font chain (so every language of the
// game shows), a size in canvas units, a colour, an alignment in its
// rectangle and optional wrapping (CJK text wraps between any two
// characters). The text is drawn into a cached picture at the screen's pixel
// size only when the text, the size or the wrapping width change; colour and
// alpha only tint it.

#include "engine/assets/text_shaper.hpp"
#include "engine/ui/graphic.hpp"

#include <memory>
#include <string>

namespace sprigel::engine::ui {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

class Text final : public Graphic {
 public:
  Text() = default;
  explicit Text(std::string text) : Text() { text_ = std::move(text); }

  const std::string& text() const { return text_; }
  void SetText(std::string t) { text_ = std::move(t); }
  int fontSize() const { return fontSize_; }
  void SetFontSize(int s) { fontSize_ = s > 0 ? s : 1; }
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a) { alignment_ = a; }
  // Wraps at the rectangle's width; otherwise lines break only at "\n".
  bool wrap() const { return wrap_; }
  void SetWrap(bool v) { wrap_ = v; }
  // Picks the largest size in [min, max] whose text fits the rectangle.
  bool bestFit() const { return bestFit_; }
  void SetBestFit(bool v, int minSize = 10, int maxSize = 40);
  // The size drawn: fontSize, or the best fit.
  int drawnFontSize();

  // The size the text asks for in canvas units: width unwrapped, height wrapped at the rectangle's width.
  float preferredWidth();
  float preferredHeight();
  // The width of some text at this field's size, in canvas units.
  float WidthOf(std::string_view text);

  // The cached picture (nullptr without fonts or text); drawn at the canvas' current scale.
  const engine::Image* picture() { return Prepare() ? picture_.get() : nullptr; }
  // How many times the picture was drawn anew.
  int renderCount() const { return renderCount_; }

  void Populate(UiDrawContext& context) override;

 private:
  float CanvasScale() const;
  // Lays out at `fontSize` canvas units; false without fonts.
  bool LayoutAt(std::string_view text, int fontSize, float wrapWidth, TextLayout& out, float& pixelsPerUnit);
  int BestFitSize();
  // `size` grown by the canvas's text scale.
  int ScaledSize(int size) const;
  bool Prepare();

  std::string text_;
  int fontSize_ = 30;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool wrap_ = true;
  bool bestFit_ = false;
  int minSize_ = 10;
  int maxSize_ = 40;

  std::shared_ptr<engine::Image> picture_;
  std::string cachedText_;
  int cachedPixels_ = -1;
  int cachedWrap_ = -1;
  TextAlign cachedAlign_ = TextAlign::Left;
  float picturePixelsPerUnit_ = 1.0f;
  int renderCount_ = 0;
};

}  // namespace sprigel::engine::ui
