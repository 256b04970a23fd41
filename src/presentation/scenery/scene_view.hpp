#pragma once

// What the scenery reads of the stage each frame: the time of year and the weather, the scroll's
// relative speed, the visible edges in world x, and the frame's time. The landscape fills it from the
// game controller; tests fill it by hand.

#include "data/enums.hpp"

namespace sprigel::presentation {

struct SceneView {
  float yearPercentage = 0;
  Season season = Season::Summer;
  bool raining = false;
  bool snowing = false;
  float relativeSpeed = 0;
  float left = -9.6f;
  float right = 9.6f;
  float deltaTime = 0;
  // The player turnip: whether it is on stage, and its walking speed now.
  bool hasPlayer = false;
  float playerSpeed = 0;
  // Real seconds since start-up, for the clouds' spawning.
  double realTime = 0;
};

}  // namespace sprigel::presentation
