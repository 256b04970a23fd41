#pragma once

// A message with one or two answer buttons ("btOk", "btKo") that slides up from below the canvas
// over a darkening backdrop and answers with the pressed button's name.

#include "screens/hm_screen.hpp"

#include <functional>

namespace sprigel::engine {
class Resources;
}  // namespace sprigel::engine

namespace sprigel::engine::ui {
class Text;
}  // namespace sprigel::engine::ui

namespace sprigel {

class OverlayPopupOkKo : public HMScreen {
 public:
  static constexpr float kAnimSeconds = 0.5f;
  // The speech-bubble sound of the entrance and exit; set by the start-up.
  static std::function<void()> playSpeechBubble;

  engine::Handle<engine::GameObject> goBackground;
  engine::Handle<engine::GameObject> goContent;
  engine::Handle<engine::ui::Text> txtMessage;
  engine::Handle<engine::ui::Text> txtBtOk;
  engine::Handle<engine::ui::Text> txtBtKo;
  engine::Handle<engine::GameObject> goBtOk;
  engine::Handle<engine::GameObject> goBtKo;

  // Parameters: message, OK caption, KO caption (texts, empty by default).
  void Init(std::span<const std::any> parameters) override;
  void InitAnim() override;
  void EndAnim(std::function<void()> onComplete) override;
  void OnButtonPressed(HMButton& button) override;
  // The un-pause input (Escape, a pad's Start) answers a question's KO, its harmless answer.
  void Update() override;

  // Registers the pop-up's own layout under "Menus/OverlayPopupOkKo".
  static void RegisterTemplate(engine::Resources& resources);

 private:
  float HiddenY() const;
  // The OK button's x beside the KO button; it moves to the middle when it is alone.
  float okX_ = 0.0f;
  bool okXKnown_ = false;
  void Slide(float toY, bool entering, std::function<void()> then);
};

}  // namespace sprigel
