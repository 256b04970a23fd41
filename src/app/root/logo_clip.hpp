#pragma once

// The game's logo clip for the intro: a turnip sprouts from a mound, unfolds its leaves, catches a
// falling hat and the name appears under it. Each frame is an SVG drawing of that moment,
// rasterised when the player needs it, so the clip takes no memory beyond its frame.

#include "engine/video/video_clip.hpp"

#include <memory>
#include <string>

namespace sprigel {

inline constexpr int kLogoClipWidth = 960;
inline constexpr int kLogoClipHeight = 540;
inline constexpr double kLogoClipFps = 30.0;
inline constexpr double kLogoClipSeconds = 3.4;

// The drawing of the logo `seconds` into the clip.
std::string LogoFrameSvg(double seconds);
std::shared_ptr<engine::VideoClip> MakeLogoClip();

}  // namespace sprigel
