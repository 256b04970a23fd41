/*
 * Finds system fonts through fontconfig and opens them with SDL_ttf as an ordered fallback list.
 * The chain of faces goes into Create, and FontFor then picks the first opened font that has a
 * glyph. A FontSet exists only after TTF_Init has succeeded, and its destructor makes the matching
 * TTF_Quit call.
 */
#include "font_set.hpp"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>

namespace sprigel::engine {

void FontSet::FontDeleter::operator()(TTF_Font* font) const {
  TTF_CloseFont(font);
}

std::vector<FontFace> FontSet::FindFallbackChain() {
  std::vector<FontFace> chain;
  static std::once_flag started;
  static bool ready = false;
  // Runs once even if several threads ask together; the others wait for it and then read ready.
  std::call_once(started, [] {
    ready = FcInit();
    // fontconfig keeps its configuration until FcFini; release it when the program ends.
    if (ready) std::atexit([] { FcFini(); });
  });
  if (!ready) {
    spdlog::error("[FontSet] fontconfig cannot start");
    return chain;
  }
  // One sans-serif face per script group, asked of fontconfig by language.
  static constexpr const char* kQueries[] = {"sans-serif:lang=en",    "sans-serif:lang=ru",
                                             "sans-serif:lang=ja",    "sans-serif:lang=zh-cn",
                                             "sans-serif:lang=zh-tw", "sans-serif:lang=ko"};
  // The order sets priority, as FontFor takes the first font that fits. Characters shared by
  // Chinese and Japanese therefore come from the Japanese face if it has them.
  for (const char* query : kQueries) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(query));
    if (pattern == nullptr) continue;
    // Both substitutions must precede FcFontMatch: they apply the user's configuration and fill in
    // unset properties.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (match == nullptr) continue;
    FcChar8* file = nullptr;
    FcChar8* family = nullptr;
    int index = 0;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
      FcPatternGetInteger(match, FC_INDEX, 0, &index);
      FcPatternGetString(match, FC_FAMILY, 0, &family);
      // The strings belong to match, so they are copied before it is destroyed below.
      FontFace face{reinterpret_cast<const char*>(file), index,
                    family ? reinterpret_cast<const char*>(family) : std::string()};
      // One font file often serves several languages; file and index together identify a face.
      const bool seen = std::any_of(chain.begin(), chain.end(), [&](const FontFace& f) {
        return f.file == face.file && f.index == face.index;
      });
      if (!seen) chain.push_back(std::move(face));
    }
    FcPatternDestroy(match);
  }
  return chain;
}

std::unique_ptr<FontSet> FontSet::Create(int pointSize, const std::vector<FontFace>& faces) {
  if (pointSize <= 0) return nullptr;
  if (TTF_Init() != 0) {
    spdlog::error("[FontSet] SDL_ttf cannot start: {}", TTF_GetError());
    return nullptr;
  }
  std::unique_ptr<FontSet> set(new FontSet());
  set->pointSize_ = pointSize;
  for (const auto& face : faces) {
    TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), pointSize, face.index);
    if (font == nullptr) {
      spdlog::warn("[FontSet] Cannot open font {} ({}): {}", face.file, face.index, TTF_GetError());
      continue;
    }
    // The set's metrics cover every opened face. Descent is negative below the baseline, hence
    // min: -4 and -6 give -6.
    set->ascent_ = std::max(set->ascent_, TTF_FontAscent(font));
    set->descent_ = std::min(set->descent_, TTF_FontDescent(font));
    // Both lists grow together, so an index from FontFor fits either one even when some faces were
    // skipped.
    set->fonts_.emplace_back(font);
    set->faces_.push_back(face);
  }
  if (set->fonts_.empty()) {
    spdlog::error("[FontSet] No font could be opened");
    return nullptr;  // the destructor balances TTF_Init
  }
  return set;
}

FontSet::~FontSet() {
  // Members are destroyed only after this body, so the fonts are closed here, while SDL_ttf is
  // still running.
  fonts_.clear();
  TTF_Quit();
}

int FontSet::FontFor(char32_t codePoint) const {
  for (std::size_t i = 0; i < fonts_.size(); ++i) {
    if (TTF_GlyphIsProvided32(fonts_[i].get(), static_cast<Uint32>(codePoint))) return static_cast<int>(i);
  }
  // No opened font has the glyph.
  return -1;
}

}  // namespace sprigel::engine
