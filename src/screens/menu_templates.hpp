#pragma once

// The layouts the screen manager loads from "Menus": the small overlays, the pause menu, the main
// menu and the sprout menu.

#include "screens/main_menu.hpp"

namespace sprigel::engine {
class Resources;
}  // namespace sprigel::engine

namespace sprigel {

// Registers "Menus/OverlayPopupOkKo", "Menus/OverlayWaiting", "Menus/OverlayFinalCredits",
// "Menus/OverlaySettings", "Menus/SproutMenu" and "Menus/MainMenu" (the last three with
// `menuActions`). Screens without a layout yet get the manager's stand-in.
void RegisterMenuTemplates(engine::Resources& resources, MainMenu::Actions menuActions);

}  // namespace sprigel
