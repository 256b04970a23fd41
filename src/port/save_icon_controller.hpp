#pragma once

// The small save icon that fades in while a file task runs. The fades themselves belong to
// whatever draws the icon; it sits behind SaveIconFader.

namespace sprigel {

// The icon's group alpha, faded on unscaled time (a paused game does not stop it).
class SaveIconFader {
 public:
  virtual ~SaveIconFader() = default;
  virtual void StopFades() = 0;
  virtual void FadeAlpha(float to, float seconds) = 0;
};

class SaveIconController {
 public:
  static constexpr float kFadeSeconds = 0.15f;

  // Becomes the instance and hides the icon (which changes nothing while it is not showing).
  explicit SaveIconController(SaveIconFader& canvasGroup);
  ~SaveIconController();
  SaveIconController(const SaveIconController&) = delete;
  SaveIconController& operator=(const SaveIconController&) = delete;

  static SaveIconController* Instance() { return instance_; }
  // Both do nothing without an instance or when the icon is already in that state.
  static void ShowIcon();
  static void HideIcon();

  bool IsShowing() const { return _isShowing; }

 private:
  static inline SaveIconController* instance_ = nullptr;
  SaveIconFader& _canvasGroup;
  bool _isShowing = false;
};

}  // namespace sprigel
