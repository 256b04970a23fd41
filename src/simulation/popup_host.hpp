#pragma once

// The OK/KO pop-ups the life's rules open (the first-life introduction, the hazard tutorials). The
// screens implement it over the screen manager; a headless life answers each at once, as if OK had
// been pressed (the autopilot is the player).

#include <functional>
#include <string>

namespace sprigel {

class PopupHost {
 public:
  virtual ~PopupHost() = default;

  // Shows `text` with the two button labels (an empty `koText` shows OK alone). Exactly one of the two
  // callbacks runs, once, when the pop-up closes.
  virtual void ShowOverlayPopupOkKo(const std::string& text, const std::string& okText,
                                    const std::string& koText, std::function<void()> onOk,
                                    std::function<void()> onKo) = 0;
};

// Answers OK at once.
class ImmediatePopupHost final : public PopupHost {
 public:
  void ShowOverlayPopupOkKo(const std::string&, const std::string&, const std::string&,
                            std::function<void()> onOk, std::function<void()>) override {
    if (onOk) onOk();
  }
};

}  // namespace sprigel
