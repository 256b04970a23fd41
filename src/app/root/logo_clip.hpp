#pragma once

// The game's logo clip for the intro: a turnip sprouts from a mound, unfolds its leaves, catches a
// falling hat and the name appears under it. Each frame is composed from the logo's pictures (its
// drawings in `assets/art/logo/`, rasterised once into an atlas that the art cache keeps), moved,
// turned, grown and faded for that moment; they are read when the clip first draws and let go with
// the clip.

#include "engine/video/video_clip.hpp"

#include <filesystem>
#include <memory>

namespace sprigel {

inline constexpr int kLogoClipWidth = 960;
inline constexpr int kLogoClipHeight = 540;
inline constexpr double kLogoClipFps = 30.0;
inline constexpr double kLogoClipSeconds = 3.4;

inline std::filesystem::path LogoArtFolderIn(const std::filesystem::path& assetsDir) {
  return assetsDir / "art" / "logo";
}

// Where the logo's parts are `seconds` into the clip (the clip's pixels, y down).
struct LogoMoment {
  float bulbY = 0;    // the bulb's centre; the leaves grow from 62 above it
  float leaves = 0;   // their size (1 when grown) ...
  float sway = 0;     // ... and turn, degrees
  float hatY = 0;     // the hat's centre ...
  float hatShow = 0;  // ... and opacity
  float nameY = 0;    // the name's baseline ...
  float name = 0;     // ... and opacity
  float shineX = 0;   // the gleam over the name, shown while `shining`
  bool shining = false;
};
LogoMoment LogoMomentAt(double seconds);

// The pictures come from `artFolder`, their atlas from `cacheFolder` when it holds them (and is
// stored there otherwise; empty: never cached). A frame stays as it was when they cannot be read.
std::shared_ptr<engine::VideoClip> MakeLogoClip(std::filesystem::path artFolder,
                                                std::filesystem::path cacheFolder);

}  // namespace sprigel
