#pragma once

// The screens and overlays the interface can show; each name is also its template's name in
// the folder "Menus".

#include <string>

namespace sprigel {

enum class UIMenus { SproutMenu = 0, GameMenu = 1, MainMenu = 2 };

enum class UIOverlays {
  OverlayPopupOkKo = 0,
  OverlaySettings = 1,
  OverlayGameOver = 2,
  OverlayWaiting = 3,
  OverlayFinalCredits = 4
};

std::string ToString(UIMenus menu);
std::string ToString(UIOverlays overlay);

}  // namespace sprigel
