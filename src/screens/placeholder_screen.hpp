#pragma once

// What stands in for a screen or overlay whose template is missing: a loud panel naming the
// template, so the fault shows on screen instead of stopping the game. An overlay stand-in has an
// OK button that closes it with the answer "btOk".

#include "screens/hm_screen.hpp"

#include <string>

namespace sprigel {

class PlaceholderScreen : public HMScreen {
 public:
  bool isOverlay = false;

  void InitAnim() override { EnableButtons(); }
  void OnButtonPressed(HMButton& button) override;

  // Fills `root` with the panel, its caption and (for overlays) the OK button.
  static PlaceholderScreen& Build(engine::GameObject& root, const std::string& path, bool overlay);
};

}  // namespace sprigel
