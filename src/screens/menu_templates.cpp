/*
 * Registers the menu and overlay layouts with the resources in one place, passing the given
 * actions on to the layouts that take them.
 */
#include "screens/menu_templates.hpp"

#include "screens/overlay_choices.hpp"
#include "screens/overlay_final_credits.hpp"
#include "screens/overlay_game_over.hpp"
#include "screens/overlay_popup_ok_ko.hpp"
#include "screens/overlay_settings.hpp"
#include "screens/overlay_waiting.hpp"
#include "screens/sprout_menu.hpp"

#include <utility>

namespace sprigel {

void RegisterMenuTemplates(engine::Resources& resources, MainMenu::Actions menuActions,
                           GameMenu::Actions gameActions) {
  OverlayPopupOkKo::RegisterTemplate(resources);
  OverlayWaiting::RegisterTemplate(resources);
  OverlayFinalCredits::RegisterTemplate(resources);
  OverlayGameOver::RegisterTemplate(resources);
  OverlaySettings::RegisterTemplate(resources, menuActions);
  SproutMenu::RegisterTemplate(resources, menuActions);
  // Last use of menuActions: the settings and sprout layouts above take copies, so moving it any
  // earlier would hand them emptied actions.
  MainMenu::RegisterTemplate(resources, std::move(menuActions));
  GameMenu::RegisterTemplate(resources, std::move(gameActions));
  // These skip a path that is already registered, so they must follow the fuller layouts.
  OverlayChoices::RegisterPauseTemplate(resources);
  OverlayChoices::RegisterGameOverTemplate(resources);
}

}  // namespace sprigel
