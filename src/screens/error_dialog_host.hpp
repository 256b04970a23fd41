#pragma once

// What start-up needs from the screen manager to ask the player about a failed load: the loader
// curtain and the OK/KO pop-up. The screen manager implements it; tests stand a recording one in.

#include <functional>
#include <string>
#include <vector>

namespace sprigel {

class ErrorDialogHost {
 public:
  virtual ~ErrorDialogHost() = default;

  virtual bool IsLoaderShown() const = 0;
  // Fades the loader out over `fadeSeconds`, then runs `onHidden`.
  virtual void HideLoader(float fadeSeconds, std::function<void()> onHidden) = 0;
  // Shows the loader at `alpha` with a fade of `fadeSeconds`, then runs `onShown`.
  virtual void ShowLoader(float alpha, float fadeSeconds, std::function<void()> onShown) = 0;
  // Opens the overlay OverlayPopupOkKo without loader, with `parameters` (message, OK caption,
  // KO caption); `onClosed` receives the pressed button's name ("btOk" or "btKo").
  virtual void ShowPopupOkKo(std::vector<std::string> parameters,
                             std::function<void(const std::string&)> onClosed) = 0;
};

}  // namespace sprigel
