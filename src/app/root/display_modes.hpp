#pragma once

// What the display reports, for the resolution list of the settings: every mode of the window's
// display in SDL's order, and the mode in use. Both are empty while SDL's video is not running
// (headless runs).

#include "app/resolution.hpp"

#include <vector>

namespace sprigel {

std::vector<Resolution> ReportedDisplayModes();
Resolution CurrentDisplayMode();

}  // namespace sprigel
