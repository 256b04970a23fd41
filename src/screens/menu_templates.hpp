#pragma once

// The layouts the screen manager loads from "Menus": the small overlays, the main menu and the
// in-game HUD.

#include "screens/game_menu/game_menu.hpp"
#include "screens/main_menu.hpp"

namespace sprigel::engine {
class Resources;
}  // namespace sprigel::engine

namespace sprigel {

// Registers "Menus/OverlayPopupOkKo", "Menus/OverlayWaiting", "Menus/OverlayFinalCredits",
// "Menus/OverlayGameOver", "Menus/MainMenu" (with `menuActions`) and "Menus/GameMenu" (with
// `gameActions`), and the plain pause overlay where no fuller layout is registered. Screens without a
// layout yet get the manager's stand-in.
void RegisterMenuTemplates(engine::Resources& resources, MainMenu::Actions menuActions,
                           GameMenu::Actions gameActions = {});

}  // namespace sprigel
