#pragma once

// A turnip's build by age: how high its body stands on its legs, the body's width and height, and the
// size of its leaves and of its root tail. A baby is squat and short-legged, a teenager slim, an adult
// of forty fully grown; old age shrinks it a little and thins the leaves.

#include <optional>

namespace sprigel::presentation {

struct TurnipShape {
  float bone = 1;   // the body's height on its legs, 1 for a young adult
  float bodyX = 1;  // the body's scale
  float bodyY = 1;
  // The leaves' and the root tail's height scale; their width moves toward the age band's end value by
  // `progress` each time the shape is applied, so it follows the height smoothly across a band.
  float hairY = 1, hairXTarget = 1;
  float lowerY = 1, lowerXTarget = 1;
  float progress = 1;
};

// The build at `ageYears`; none from 100 years on, when the body is left as it is.
std::optional<TurnipShape> ShapeAtAge(float ageYears);

}  // namespace sprigel::presentation
