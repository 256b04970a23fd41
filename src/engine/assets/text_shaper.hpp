#pragma once

#include "engine/assets/font_set.hpp"
#include "engine/core/math.hpp"
#include "engine/render/image.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace sprigel::engine {

// A piece of one line drawn with one font of the chain.
struct TextRun {
  int font = 0;
  std::string text;
  int x = 0;
  int width = 0;
};

struct TextLine {
  std::vector<TextRun> runs;
  int width = 0;
};

struct TextLayout {
  std::vector<TextLine> lines;
  int width = 0;   // of the widest line
  int height = 0;  // lines × lineHeight
  int lineHeight = 0;
};

enum class TextAlign { Left, Center, Right };

// Lays out UTF-8 text over a font chain: splits it into runs by the first font that has each character,
// measures them, wraps lines to a width (at spaces, and between any two CJK characters) and draws them.
class TextShaper {
 public:
  explicit TextShaper(const FontSet& fonts) : fonts_(fonts) {}

  // The runs of one line of text, without wrapping.
  std::vector<TextRun> SplitRuns(std::string_view text) const;
  int Measure(std::string_view text) const;
  // The characters of `text` that the font drawing them lacks (each once, in order): what would show
  // as a missing-glyph box. Line breaks are layout, not glyphs.
  std::vector<char32_t> MissingGlyphs(std::string_view text) const;

  // Lines no wider than `maxWidth` pixels (no wrapping when it is 0 or less); "\n" always breaks.
  // A word wider than the line is broken between characters.
  TextLayout Layout(std::string_view text, int maxWidth = 0) const;

  // Draws the layout in `color` onto a transparent premultiplied image of the layout's size.
  Image Render(const TextLayout& layout, const Color& color, TextAlign align = TextAlign::Left) const;

 private:
  const FontSet& fonts_;
};

}  // namespace sprigel::engine
