#pragma once

// A scene the size of a busy life for the frame benchmarks: 60 animated
// characters of 15 parts (sprites and limb lines), 400 scenery sprites on one
// atlas page, snow and sparkles, and the main camera.

#include "engine/core/engine_context.hpp"

namespace sprigel::enginebench {

struct BusySceneCounts {
  int characters = 60;
  int partsPerCharacter = 15;
  int scenery = 400;
  int particleSystems = 2;
  // A full-screen flat sky sprite behind everything, as the life's landscape has.
  bool skySprite = false;
};

// Builds the scene into `engine` (in its active scene).
BusySceneCounts BuildBusyScene(engine::EngineContext& engine, bool skySprite = false);

}  // namespace sprigel::enginebench
