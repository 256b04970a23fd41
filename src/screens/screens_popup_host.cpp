/*
 * Turns the screen manager's single answer callback into separate OK and KO callbacks. Both are
 * moved into the lambda, so they outlive this call and are there when the answer comes.
 */
#include "screens/screens_popup_host.hpp"

#include <utility>

namespace sprigel {

void ScreensPopupHost::ShowOverlayPopupOkKo(const std::string& text, const std::string& okText,
                                            const std::string& koText, std::function<void()> onOk,
                                            std::function<void()> onKo) {
  Main* main = _main.get();
  if (main == nullptr) {
    if (onOk) onOk();
    return;
  }
  main->ShowOverlayPopupOkKo(
      [onOk = std::move(onOk), onKo = std::move(onKo)](const std::string& answer) {
        const auto& chosen = answer == "btKo" ? onKo : onOk;
        if (chosen) chosen();
      },
      text, okText, koText);
}

}  // namespace sprigel
