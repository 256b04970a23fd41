#pragma once

// Hides its object on the platforms it is told to (phones and consoles).

#include "engine/core/component.hpp"
#include "input/control_type.hpp"

namespace sprigel {

class DisableInMobile : public engine::Component {
 public:
  bool disableIos = true;
  bool disableAndroid = true;
  bool disableSwitch = true;
  bool disablePS4 = true;
  bool disablePS5 = true;
  bool disableXBOX = true;

  // The platform decided on (detected; tests set it before the component wakes).
  RuntimePlatform platform = DetectPlatform();

  void Awake() override;
  // Whether the object is hidden on `p`.
  bool HiddenOn(RuntimePlatform p) const;
};

}  // namespace sprigel
