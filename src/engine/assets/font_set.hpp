#pragma once

#include <memory>
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace sprigel::engine {

// A font file and the face inside it (collections hold several).
struct FontFace {
  std::string file;
  int index = 0;
  std::string family;
};

// The fonts of one size that together cover the game's languages: a chain asked in order for each
// character (SDL2_ttf has no fallback of its own).
class FontSet {
 public:
  // The fallback chain found through fontconfig: a sans-serif face for Latin and Cyrillic, then for
  // kana, Han (simplified and traditional) and Hangul, without repeats.
  static std::vector<FontFace> FindFallbackChain();

  // Opens every face at `pointSize`; faces that cannot be opened are logged and left out. Null when
  // none opens.
  static std::unique_ptr<FontSet> Create(int pointSize,
                                         const std::vector<FontFace>& faces = FindFallbackChain());

  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  int pointSize() const { return pointSize_; }
  std::size_t size() const { return fonts_.size(); }
  TTF_Font* font(std::size_t index) const { return fonts_[index].get(); }
  const FontFace& face(std::size_t index) const { return faces_[index]; }

  // The first font of the chain that has the character, or -1 when none has it.
  int FontFor(char32_t codePoint) const;

  // Metrics over the whole chain, in pixels: the highest ascent, the deepest descent (negative) and the
  // height of one line.
  int ascent() const { return ascent_; }
  int descent() const { return descent_; }
  int lineHeight() const { return ascent_ - descent_; }

 private:
  struct FontDeleter {
    void operator()(TTF_Font* font) const;
  };
  FontSet() = default;

  int pointSize_ = 0;
  std::vector<std::unique_ptr<TTF_Font, FontDeleter>> fonts_;
  std::vector<FontFace> faces_;
  int ascent_ = 0;
  int descent_ = 0;
};

}  // namespace sprigel::engine
