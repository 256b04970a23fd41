#pragma once

// The game's own drawings for a test's engine, rasterised small: looks then wear real sprites by name.

#include "engine/assets/sprite_library.hpp"

#include <filesystem>

namespace sprigel::testing {

inline void InstallGameDrawings(engine::EngineContext& engine) {
  engine::SpriteLibrary::Options art;
  art.artFolder = std::filesystem::path(SPRIGEL_SOURCE_DIR) / "assets" / "art";
  art.scale = 0.25;
  engine::SpriteLibrary::Install(engine, art);
}

}  // namespace sprigel::testing
