/*
 * Turns menu and overlay values into the strings that name their templates, so each must match its
 * template's name exactly.
 */
#include "screens/ui_names.hpp"

namespace sprigel {

std::string ToString(UIMenus menu) {
  switch (menu) {
    case UIMenus::SproutMenu:
      return "SproutMenu";
    case UIMenus::GameMenu:
      return "GameMenu";
    case UIMenus::MainMenu:
      return "MainMenu";
  }
  // Reached only by a value outside the enumerators, such as a cast 7.
  return "MainMenu";
}

std::string ToString(UIOverlays overlay) {
  switch (overlay) {
    case UIOverlays::OverlayPopupOkKo:
      return "OverlayPopupOkKo";
    case UIOverlays::OverlaySettings:
      return "OverlaySettings";
    case UIOverlays::OverlayGameOver:
      return "OverlayGameOver";
    case UIOverlays::OverlayWaiting:
      return "OverlayWaiting";
    case UIOverlays::OverlayFinalCredits:
      return "OverlayFinalCredits";
  }
  return "OverlayPopupOkKo";
}

}  // namespace sprigel
