#pragma once

// The art sheet: one picture of everything drawn in the game, for whoever draws its art to review.
// Every sprite labelled by its name; every turnip type at five ages and seven moods, and at the ages its
// looks cross-fade; every pet kind at three moods and the ghosts; the landscape in its four seasons.
// The characters are the game's own looks on a headless stage, so the sheet shows what play shows; it
// also notes every drawing the looks asked for that the art lacks.

#include "engine/render/image.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace sprigel::presentation {

struct ArtSheetOptions {
  std::filesystem::path artFolder;
  std::filesystem::path sceneryFile;
  // Pixels per world unit over the game's 100 at full HD.
  float scale = 1;
};

struct ArtSheet {
  // The panels are the game's view, 19.2 by 10.8 units.
  static constexpr int kPanelWidth = 1920, kPanelHeight = 1080;
  // The ages each turnip type is shown at, and those its face and body cross-fade over.
  static constexpr float kAges[5] = {1, 9, 22, 45, 75};
  static constexpr float kBlendAges[5] = {40, 45, 50, 57, 65};

  engine::Image image;
  // Names of the library's placeholders that any panel drew (none when the art is complete).
  std::vector<std::string> placeholders;
  int sprites = 0;     // the library's drawings shown
  int characters = 0;  // turnips, pets and ghosts posed

  static ArtSheet Draw(const ArtSheetOptions& options);
};

}  // namespace sprigel::presentation
