#pragma once

// The layouts the screen manager loads from "Menus": the small overlays, the pause menu, the main
// menu, the sprout menu, the game-over card and the in-game HUD.

#include "screens/game_menu/game_menu.hpp"
#include "screens/main_menu.hpp"

namespace sprigel::engine {
class Resources;
}  // namespace sprigel::engine

namespace sprigel {

// Registers "Menus/OverlayPopupOkKo", "Menus/OverlayWaiting", "Menus/OverlayFinalCredits",
// "Menus/OverlaySettings", "Menus/SproutMenu", "Menus/OverlayGameOver", "Menus/MainMenu" (with
// `menuActions`) and "Menus/GameMenu" (with `gameActions`). Screens without a layout yet get the
// manager's stand-in.
void RegisterMenuTemplates(engine::Resources& resources, MainMenu::Actions menuActions,
                           GameMenu::Actions gameActions = {});

}  // namespace sprigel
