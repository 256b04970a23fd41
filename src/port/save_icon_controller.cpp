/*
 * Starts the save icon's fades for whichever controller was created last. The flag is set before
 * fading, and running fades are stopped first so that two never pull the alpha in opposite
 * directions.
 */
#include "port/save_icon_controller.hpp"

namespace sprigel {

SaveIconController::SaveIconController(SaveIconFader& canvasGroup) : _canvasGroup(canvasGroup) {
  instance_ = this;
  HideIcon();
}

SaveIconController::~SaveIconController() {
  // A newer controller may have taken over; its registration must survive.
  if (instance_ == this) instance_ = nullptr;
}

void SaveIconController::ShowIcon() {
  SaveIconController* icon = instance_;
  if (icon == nullptr || icon->_isShowing) return;
  icon->_isShowing = true;
  icon->_canvasGroup.StopFades();
  icon->_canvasGroup.FadeAlpha(1.0f, kFadeSeconds);
}

void SaveIconController::HideIcon() {
  SaveIconController* icon = instance_;
  if (icon == nullptr || !icon->_isShowing) return;
  icon->_isShowing = false;
  icon->_canvasGroup.StopFades();
  icon->_canvasGroup.FadeAlpha(0.0f, kFadeSeconds);
}

}  // namespace sprigel
