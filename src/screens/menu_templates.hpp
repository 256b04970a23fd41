#pragma once

// The layouts the screen manager loads from "Menus": the small overlays and the main menu.

#include "screens/main_menu.hpp"

namespace sprigel::engine {
class Resources;
}  // namespace sprigel::engine

namespace sprigel {

// Registers "Menus/OverlayPopupOkKo", "Menus/OverlayWaiting", "Menus/OverlayFinalCredits",
// "Menus/OverlayGameOver" and "Menus/MainMenu" (with `menuActions`). Screens without a layout yet get the
// manager's stand-in.
void RegisterMenuTemplates(engine::Resources& resources, MainMenu::Actions menuActions);

}  // namespace sprigel
