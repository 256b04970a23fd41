#pragma once

// The pictures of the game's controls for each kind of controller: SVG drawings in
// assets/art/controls named "control_<kind>_<control>", rasterised into an atlas of their own.
// Installed as an engine service, the screen manager takes its table of control images from it.

#include "data/enums.hpp"
#include "engine/assets/sprite_library.hpp"
#include "screens/main_screens.hpp"

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace sprigel::engine {
class EngineContext;
}  // namespace sprigel::engine

namespace sprigel {

class ControlPictures {
 public:
  // The kinds with drawings of their own; a plain pad shows the Xbox ones.
  static constexpr std::array<ControlType, 4> kKinds{ControlType::Keyboard, ControlType::Xbox,
                                                     ControlType::Playstation, ControlType::Switch};

  // "control_xbox_walk" and so on; empty for a kind that shows no pictures (None, Mobile).
  static std::string SpriteName(ControlType type, Controls control);
  // One entry per kind × control that `library` holds a drawing for.
  static std::vector<ControlImage> Table(engine::SpriteLibrary& library);

  // Where the drawings live in the game's assets folder (the one holding texts/ and settings/).
  static std::filesystem::path FolderIn(const std::filesystem::path& assetsDir) {
    return assetsDir / "art" / "controls";
  }

  explicit ControlPictures(std::unique_ptr<engine::SpriteLibrary> library);
  // Rasterises the drawings of `options.artFolder` (FolderIn(assetsDir)) and makes them the
  // engine's control pictures; start-up does this once the window's pixel scale is known.
  static ControlPictures& Install(engine::EngineContext& engine,
                                  const engine::SpriteLibrary::Options& options);

  engine::SpriteLibrary& library() { return *library_; }
  // Builds the table again from the library, after its art was rasterised anew: the sprites are the
  // same objects, updated in place, and drawings added meanwhile join the table.
  void Refresh() { images_ = Table(*library_); }
  // The sprites belong to the library, which lives as long as this service.
  const std::vector<ControlImage>& images() const { return images_; }

 private:
  std::unique_ptr<engine::SpriteLibrary> library_;
  std::vector<ControlImage> images_;
};

}  // namespace sprigel
