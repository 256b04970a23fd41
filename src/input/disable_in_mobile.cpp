/*
 * Switches its object off once, in Awake, if the flag for the chosen platform is set; later
 * changes to the flags or the platform do nothing by themselves.
 */
#include "input/disable_in_mobile.hpp"

#include "engine/core/game_object.hpp"

namespace sprigel {

bool DisableInMobile::HiddenOn(RuntimePlatform p) const {
  switch (p) {
    case RuntimePlatform::IPhone:
      return disableIos;
    case RuntimePlatform::Android:
      return disableAndroid;
    case RuntimePlatform::PS4:
      return disablePS4;
    case RuntimePlatform::Switch:
      return disableSwitch;
    // Both Xbox generations share one flag.
    case RuntimePlatform::XboxOne:
    case RuntimePlatform::XboxSeries:
      return disableXBOX;
    case RuntimePlatform::PS5:
      return disablePS5;
    case RuntimePlatform::Desktop:
      return false;
  }
  return false;
}

void DisableInMobile::Awake() {
  if (HiddenOn(platform)) gameObject().SetActive(false);
}

}  // namespace sprigel
