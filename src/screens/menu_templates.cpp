#include "screens/menu_templates.hpp"

#include "screens/overlay_final_credits.hpp"
#include "screens/overlay_popup_ok_ko.hpp"
#include "screens/overlay_settings.hpp"
#include "screens/overlay_waiting.hpp"
#include "screens/sprout_menu.hpp"

#include <utility>

namespace sprigel {

void RegisterMenuTemplates(engine::Resources& resources, MainMenu::Actions menuActions) {
  OverlayPopupOkKo::RegisterTemplate(resources);
  OverlayWaiting::RegisterTemplate(resources);
  OverlayFinalCredits::RegisterTemplate(resources);
  OverlaySettings::RegisterTemplate(resources, menuActions);
  SproutMenu::RegisterTemplate(resources, menuActions);
  MainMenu::RegisterTemplate(resources, std::move(menuActions));
}

}  // namespace sprigel
