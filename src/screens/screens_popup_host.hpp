#pragma once

// The life's OK/KO pop-ups shown by the screen manager: "btKo" answers KO, any other answer OK. With
// the screen manager gone the pop-up closes at once as OK, so a life never waits on a missing screen.

#include "engine/core/handle.hpp"
#include "screens/main_screens.hpp"
#include "simulation/popup_host.hpp"

namespace sprigel {

class ScreensPopupHost final : public PopupHost {
 public:
  explicit ScreensPopupHost(Main& main) : _main(&main) {}

  void ShowOverlayPopupOkKo(const std::string& text, const std::string& okText, const std::string& koText,
                            std::function<void()> onOk, std::function<void()> onKo) override;

 private:
  engine::Handle<Main> _main;
};

}  // namespace sprigel
