#pragma once

// Joins the menus to the global state: the records and their saves, the text table, the mixer,
// the display's resolutions and the language codes. What the caller set already is kept.

#include "screens/menu_actions.hpp"

namespace sprigel {

void WireMenuActions(MenuActions& actions);

}  // namespace sprigel
