// The landscape's seasonal drawings of one thing share its outline, so a cross-fade between two
// seasons shows one shape changing colour, never two shapes at once.

#include "engine/assets/sprite_library.hpp"
#include "engine/render/sprite.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace sprigel::presentation {
namespace {

// How much of the two drawings' covered area they share (1: the same outline).
float SharedCover(const engine::Sprite& a, const engine::Sprite& b) {
  if (a.rect.width != b.rect.width || a.rect.height != b.rect.height) return 0;
  const int w = static_cast<int>(a.rect.width), h = static_cast<int>(a.rect.height);
  int both = 0, either = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const bool inA =
          (a.page->At(static_cast<int>(a.rect.x) + x, static_cast<int>(a.rect.y) + y) >> 24) > 127;
      const bool inB =
          (b.page->At(static_cast<int>(b.rect.x) + x, static_cast<int>(b.rect.y) + y) >> 24) > 127;
      both += inA && inB;
      either += inA || inB;
    }
  }
  return either == 0 ? 1 : static_cast<float>(both) / static_cast<float>(either);
}

TEST(SeasonOutlines, EachThingsSeasonalDrawingsShareItsOutline) {
  engine::SpriteLibrary::Options options;
  options.artFolder = std::filesystem::path(SPRIGEL_SOURCE_DIR) / "assets" / "art";
  options.scale = 0.25;
  const auto art = engine::SpriteLibrary::Load(options);
  const char* seasons[] = {"verano", "otono", "invierno", "primavera"};
  // Not so a crown (its winter drawing is its bare branches), nor the grass and the flowers, which wilt
  // and grow again: those change their shape on purpose.
  const char* things[] = {"arbusto", "estanque", "colinas", "montes", "suelo"};
  for (const char* thing : things) {
    const auto summer = art->GetSprite(std::string(thing) + "_verano");
    for (const char* season : seasons) {
      SCOPED_TRACE(std::string(thing) + "_" + season);
      const auto other = art->GetSprite(std::string(thing) + "_" + season);
      ASSERT_FALSE(art->IsPlaceholder(*other));
      EXPECT_GT(SharedCover(*summer, *other), 0.97f);
    }
  }
}

}  // namespace
}  // namespace sprigel::presentation
