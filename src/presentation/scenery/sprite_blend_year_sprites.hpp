#pragma once

// The sprites of one item by season, in order through each season, and which two of them show at a
// time of the year: the season's own in turn, then a cross-fade to the next season's first sprite over
// the season's last fifth.

#include "data/enums.hpp"

#include <array>
#include <memory>
#include <vector>

namespace sprigel::engine {
struct Sprite;
}

namespace sprigel::presentation {

class SpriteBlendYearSprites {
 public:
  using SpritePtr = std::shared_ptr<const engine::Sprite>;
  using SpriteList = std::vector<SpritePtr>;

  struct SpritesAndTransitionTime {
    SpritePtr SpriteTop;
    SpritePtr SpriteBottom;
    float TransitionTime = 0;
  };

  SpriteBlendYearSprites() = default;
  // Every list must hold at least one sprite.
  SpriteBlendYearSprites(SpriteList winter, SpriteList spring, SpriteList summer, SpriteList fall);

  SpritesAndTransitionTime GetSpritesForRelativeTimeInYear(float relativeTimeInYear, Season season) const;
  const SpriteList& GetSeasonSprites(Season season) const;
  static Season GetNextSeason(Season season);
  // The position in the season, 0 to 1: 4 × (p mod 0.25).
  static float TimeInSeason(float relativeTimeInYear);

  SpriteList spritesSummer;
  SpriteList spritesFall;
  SpriteList spritesWinter;
  SpriteList spritesSpring;
};

}  // namespace sprigel::presentation
