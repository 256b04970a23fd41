/*
 * Splits UTF-8 text into runs of one font each, breaks it into lines and paints the lines into an
 * image. Analyse decodes the text and picks a font for each character; MakeRuns joins neighbours
 * with the same font and measures them. Measuring, line breaking and the final runs all go through
 * these two, so their widths agree. Runs name fonts by index, so a layout must be rendered with
 * the same font chain that made it.
 */
#include "text_shaper.hpp"

#include "engine/assets/utf8.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace sprigel::engine {

namespace {

// A newline is not among these, as it ends a paragraph instead. A no-break space is not either, so
// it is not trimmed from the end of a line.
bool IsSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == 0x3000;
}

// The two vectors run in parallel: font[i] is the chain index for cps[i].
struct Glyphs {
  std::vector<CodePoint> cps;
  std::vector<int> font;  // per code point
};

Glyphs Analyse(const FontSet& fonts, std::string_view text) {
  Glyphs g{DecodeUtf8(text), {}};
  g.font.reserve(g.cps.size());
  // Text that opens with a space or an unknown character starts with the first font, so the chain
  // must not be empty.
  int previous = 0;
  for (const auto& cp : g.cps) {
    // A space stays in the run before it when that font has it (an ideographic space may need another
    // font); a character no font has stays there too, as a missing-glyph box.
    const bool keepsRun =
        IsSpace(cp.value) && TTF_GlyphIsProvided32(fonts.font(static_cast<std::size_t>(previous)), cp.value);
    // With Latin in font 0 and Han in font 2, a Han character, a space and "a" get 2, 2, 0 when
    // font 2 has the space: two runs rather than three.
    int f = keepsRun ? previous : fonts.FontFor(cp.value);
    if (f < 0) f = previous;
    g.font.push_back(f);
    previous = f;
  }
  return g;
}

// Empty text and text the font cannot measure both count as zero wide.
int SizeOf(const FontSet& fonts, int font, const std::string& text) {
  int w = 0, h = 0;
  if (text.empty() || TTF_SizeUTF8(fonts.font(static_cast<std::size_t>(font)), text.c_str(), &w, &h) != 0)
    return 0;
  return w;
}

// Runs of the code points [begin, end), measured, starting at x = 0.
std::vector<TextRun> MakeRuns(const FontSet& fonts, std::string_view text, const Glyphs& g, std::size_t begin,
                              std::size_t end) {
  std::vector<TextRun> runs;
  int x = 0;
  for (std::size_t i = begin; i < end;) {
    std::size_t j = i;
    while (j < end && g.font[j] == g.font[i]) ++j;
    // Each run starts where the one before it ends: runs 20 and 16 wide lie at x = 0 and x = 20.
    TextRun run{g.font[i], {}, x, 0};
    for (std::size_t k = i; k < j; ++k) {
      if (g.cps[k].value == 0xFFFD) {
        // Encoded anew rather than copied, since the source bytes behind a replacement character
        // need not be valid UTF-8.
        AppendUtf8(run.text, 0xFFFD);
      } else {
        run.text.append(text.substr(g.cps[k].offset, g.cps[k].length));
      }
    }
    run.width = SizeOf(fonts, run.font, run.text);
    x += run.width;
    runs.push_back(std::move(run));
    i = j;
  }
  return runs;
}

// Measured as whole runs, the way they are drawn; the widths of two parts need not add up exactly
// to that of the whole.
int WidthOf(const FontSet& fonts, std::string_view text, const Glyphs& g, std::size_t begin,
            std::size_t end) {
  int w = 0;
  for (const auto& run : MakeRuns(fonts, text, g, begin, end)) w += run.width;
  return w;
}

}  // namespace

// Going through Layout leaves out newlines and the spaces trimmed from line ends. Each character
// is checked in the font its run was given, and reported once, in order of first appearance.
std::vector<char32_t> TextShaper::MissingGlyphs(std::string_view text) const {
  std::vector<char32_t> missing;
  for (const TextLine& line : Layout(text).lines) {
    for (const TextRun& run : line.runs) {
      TTF_Font* font = fonts_.font(static_cast<std::size_t>(run.font));
      for (const CodePoint& cp : DecodeUtf8(run.text)) {
        if (TTF_GlyphIsProvided32(font, cp.value)) continue;
        if (std::find(missing.begin(), missing.end(), cp.value) == missing.end()) missing.push_back(cp.value);
      }
    }
  }
  return missing;
}

// Newlines do not split anything here or in Measure; only Layout gives them meaning.
std::vector<TextRun> TextShaper::SplitRuns(std::string_view text) const {
  const Glyphs g = Analyse(fonts_, text);
  return MakeRuns(fonts_, text, g, 0, g.cps.size());
}

int TextShaper::Measure(std::string_view text) const {
  const Glyphs g = Analyse(fonts_, text);
  return WidthOf(fonts_, text, g, 0, g.cps.size());
}

TextLayout TextShaper::Layout(std::string_view text, int maxWidth) const {
  const Glyphs g = Analyse(fonts_, text);
  const std::size_t n = g.cps.size();
  TextLayout layout;
  layout.lineHeight = fonts_.lineHeight();

  // Lines as code point ranges; trailing spaces are kept out of the line.
  std::vector<std::pair<std::size_t, std::size_t>> lines;
  auto addLine = [&](std::size_t begin, std::size_t end) {
    while (end > begin && IsSpace(g.cps[end - 1].value)) --end;
    lines.emplace_back(begin, end);
  };

  std::size_t paragraph = 0;
  // The end itself counts as a start, so empty text gives one empty line and "a\n" gives two.
  while (paragraph <= n) {
    std::size_t paragraphEnd = paragraph;
    while (paragraphEnd < n && g.cps[paragraphEnd].value != U'\n') ++paragraphEnd;
    if (maxWidth <= 0) {
      addLine(paragraph, paragraphEnd);
    } else {
      // Segments: the places a line may end.
      std::vector<std::size_t> breaks;
      char32_t lastInk = 0;  // the last character before i that is not a space
      // A break at i means that a new line may start with character i.
      for (std::size_t i = paragraph + 1; i < paragraphEnd; ++i) {
        const char32_t prev = g.cps[i - 1].value, cur = g.cps[i].value;
        if (!IsSpace(prev)) lastInk = prev;
        // A spaced "!" or "»" stays with its word, and a spaced "«" with the next.
        const bool afterSpace =
            IsSpace(prev) && !IsSpace(cur) && !IsNoBreakBefore(cur) && !IsNoBreakAfter(lastInk);
        // Lets a line end between two characters with no space there, when at least one of them is
        // of the wide kind.
        const bool wide = (IsWideBreakable(prev) || IsWideBreakable(cur)) && !IsSpace(prev) &&
                          !IsSpace(cur) && !IsNoBreakBefore(cur) && !IsNoBreakAfter(prev);
        if (afterSpace || wide) breaks.push_back(i);
      }
      // The paragraph's end closes the last segment, so it passes through the same fitting as the
      // others.
      breaks.push_back(paragraphEnd);

      std::size_t lineStart = paragraph, segmentStart = paragraph;
      int lineWidth = 0;  // of [lineStart, segmentStart), spaces included
      for (std::size_t b : breaks) {
        std::size_t trimmed = b;
        while (trimmed > segmentStart && IsSpace(g.cps[trimmed - 1].value)) --trimmed;
        // Spaces at the end of a segment are left out of the fit, since addLine drops them if the
        // line ends here.
        const int inkWidth = WidthOf(fonts_, text, g, segmentStart, trimmed);
        // With a limit of 100, words 40 wide and spaces of 5: the second word ends at 45 + 40 = 85
        // and fits, the third would end at 90 + 40 = 130, so the line closes before it. The first
        // test keeps an empty line from being closed.
        if (lineStart < segmentStart && lineWidth + inkWidth > maxWidth) {
          addLine(lineStart, segmentStart);
          lineStart = segmentStart;
          lineWidth = 0;
        }
        if (lineStart == segmentStart && inkWidth > maxWidth) {
          // A word wider than the line: as many characters per line as fit, at least one.
          std::size_t i = segmentStart;
          // Five characters of 20 at a limit of 50 become lines of two and two, with one left
          // over.
          while (i < trimmed) {
            std::size_t j = i + 1;
            while (j < trimmed && WidthOf(fonts_, text, g, i, j + 1) <= maxWidth) ++j;
            // Even here closing punctuation does not start a line, nor opening punctuation end one.
            while (j > i + 1 && j < trimmed &&
                   (IsNoBreakBefore(g.cps[j].value) || IsNoBreakAfter(g.cps[j - 1].value))) {
              // Stops at one character past i, so that every line cut here takes at least one and
              // the loop moves on.
              --j;
            }
            if (j < trimmed) {
              addLine(i, j);
              i = j;
            } else {
              // The piece left over is not closed as a line, so the next word may still follow it.
              lineStart = i;
              break;
            }
          }
          // Measured up to b, with the trailing spaces, because the next segment starts after
          // them.
          lineWidth = WidthOf(fonts_, text, g, lineStart, b);
        } else {
          lineWidth += WidthOf(fonts_, text, g, segmentStart, b);
        }
        segmentStart = b;
      }
      addLine(lineStart, paragraphEnd);
    }
    // Steps over the newline.
    paragraph = paragraphEnd + 1;
  }

  for (const auto& [begin, end] : lines) {
    TextLine line;
    line.runs = MakeRuns(fonts_, text, g, begin, end);
    for (const auto& run : line.runs) line.width = std::max(line.width, run.x + run.width);
    layout.width = std::max(layout.width, line.width);
    layout.lines.push_back(std::move(line));
  }
  layout.height = static_cast<int>(layout.lines.size()) * layout.lineHeight;
  return layout;
}

}  // namespace sprigel::engine

namespace sprigel::engine {

Image TextShaper::Render(const TextLayout& layout, const Color& color, TextAlign align) const {
  // Text with nothing to show still gives an image of one pixel or more a side.
  Image image(std::max(1, layout.width), std::max(1, layout.height));
  const float alpha = std::clamp(color.a, 0.0f, 1.0f);
  const float r = std::clamp(color.r, 0.0f, 1.0f), g = std::clamp(color.g, 0.0f, 1.0f),
              b = std::clamp(color.b, 0.0f, 1.0f);
  // Glyphs are drawn in white because only their alpha is used; the colour comes in at the blend
  // below.
  const SDL_Color white{255, 255, 255, 255};
  for (std::size_t l = 0; l < layout.lines.size(); ++l) {
    const TextLine& line = layout.lines[l];
    int offset = 0;
    // No line is wider than the layout, so the offset is not negative: a line of 60 in a layout of
    // 100 moves by 20 when centred, by 40 to the right.
    if (align == TextAlign::Center) offset = (layout.width - line.width) / 2;
    if (align == TextAlign::Right) offset = layout.width - line.width;
    const int top = static_cast<int>(l) * layout.lineHeight;
    for (const TextRun& run : line.runs) {
      if (run.text.empty()) continue;
      TTF_Font* font = fonts_.font(static_cast<std::size_t>(run.font));
      SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, run.text.c_str(), white);
      if (rendered == nullptr) continue;
      SDL_Surface* surface = rendered;
      // The loop below takes alpha from the top eight bits, so other formats are converted first.
      // After this only `surface` is left to free.
      if (rendered->format->format != SDL_PIXELFORMAT_ARGB8888) {
        surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(rendered);
        if (surface == nullptr) continue;
      }
      // Runs of different fonts share the line's baseline.
      const int y0 = top + (fonts_.ascent() - TTF_FontAscent(font));
      const int x0 = offset + run.x;
      SDL_LockSurface(surface);
      for (int y = 0; y < surface->h; ++y) {
        const int ty = y0 + y;
        // Parts of a glyph that reach outside the image are cut off.
        if (ty < 0 || ty >= image.height()) continue;
        // Rows lie `pitch` bytes apart, which may be more than the width needs, so the step is
        // made in bytes.
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                   static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
          const int tx = x0 + x;
          if (tx < 0 || tx >= image.width()) continue;
          const float coverage = static_cast<float>(row[x] >> 24) / 255.0f * alpha;
          if (coverage <= 0.0f) continue;
          // Source over what is there (both premultiplied).
          const std::uint32_t dst = image.At(tx, ty);
          const float keep = 1.0f - coverage;
          // White at coverage 0.5 over opaque black gives 127.5, rounded to 128, in each colour,
          // while alpha gives 127.5 + 127.5 = 255. The cap keeps a channel from spilling into the
          // one above it.
          auto channel = [&](int shift, float src) {
            const float d = static_cast<float>((dst >> shift) & 0xFF);
            return static_cast<std::uint32_t>(
                       std::lround(std::min(255.0f, src * 255.0f * coverage + d * keep)))
                   << shift;
          };
          // Alpha goes in as a full source, so the colours come out multiplied by the same
          // coverage.
          image.Set(tx, ty, channel(24, 1.0f) | channel(16, r) | channel(8, g) | channel(0, b));
        }
      }
      SDL_UnlockSurface(surface);
      SDL_FreeSurface(surface);
    }
  }
  image.MarkChanged();
  return image;
}

}  // namespace sprigel::engine
