/*
 * Chooses which two sprites to show at a moment of the year and how far the change between them
 * has gone. The first 80% of a season steps evenly through its own sprites; the last 20% blends
 * its last sprite into the next season's first.
 */
#include "presentation/scenery/sprite_blend_year_sprites.hpp"

#include <algorithm>
#include <cmath>

namespace sprigel::presentation {

// The four lists share one type, so the compiler won't notice swapped arguments.
SpriteBlendYearSprites::SpriteBlendYearSprites(SpriteList winter, SpriteList spring, SpriteList summer,
                                               SpriteList fall)
    : spritesSummer(std::move(summer)),
      spritesFall(std::move(fall)),
      spritesWinter(std::move(winter)),
      spritesSpring(std::move(spring)) {}

float SpriteBlendYearSprites::TimeInSeason(float relativeTimeInYear) {
  // Maps each quarter of the year to 0 up to 1: 0.3 is 0.05 into its quarter and gives 0.2.
  return 4 * std::fmod(relativeTimeInYear, 0.25f);
}

Season SpriteBlendYearSprites::GetNextSeason(Season season) {
  switch (season) {
    case Season::Winter:
      return Season::Spring;
    case Season::Spring:
      return Season::Summer;
    case Season::Summer:
      return Season::Fall;
    case Season::Fall:
      return Season::Winter;
  }
  return Season::Winter;
}

const SpriteBlendYearSprites::SpriteList& SpriteBlendYearSprites::GetSeasonSprites(Season season) const {
  switch (season) {
    case Season::Winter:
      return spritesWinter;
    case Season::Spring:
      return spritesSpring;
    case Season::Summer:
      return spritesSummer;
    case Season::Fall:
      return spritesFall;
  }
  return spritesSummer;
}

SpriteBlendYearSprites::SpritesAndTransitionTime SpriteBlendYearSprites::GetSpritesForRelativeTimeInYear(
    float relativeTimeInYear, Season season) const {
  SpritesAndTransitionTime out;
  const SpriteList& sprites = GetSeasonSprites(season);
  // A season without sprites returns the default result, even during the change to the next
  // season.
  if (sprites.empty()) return out;
  const float t = TimeInSeason(relativeTimeInYear);
  const std::size_t n = sprites.size();
  if (t >= 0.8f) {
    const SpriteList& next = GetSeasonSprites(GetNextSeason(season));
    out.SpriteBottom = sprites.back();
    out.SpriteTop = next.empty() ? nullptr : next.front();
    // Stretches 0.8 to 1 over 0 to 1, so 0.9 is halfway.
    out.TransitionTime = (t - 0.8f) * 5;
    return out;
  }
  if (n == 1) {
    out.SpriteBottom = sprites.front();
    return out;
  }
  const float u = t / 0.8f;
  // Three sprites have two steps: at t = 0.6, `scaled` is 1.5, giving sprites 1 and 2 at 0.5.
  const float scaled = u * static_cast<float>(n - 1);
  // The cap keeps `i + 1` inside the list if rounding brings `scaled` up to n - 1.
  const auto i = std::min(static_cast<std::size_t>(std::floor(scaled)), n - 2);
  out.SpriteBottom = sprites[i];
  out.SpriteTop = sprites[i + 1];
  out.TransitionTime = std::fmod(scaled, 1.0f);
  return out;
}

}  // namespace sprigel::presentation
