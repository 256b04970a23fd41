#pragma once

// A message without buttons, shown over a half-dark backdrop while something is prepared. It never
// closes itself: whoever opened it closes it.

#include "screens/hm_screen.hpp"

#include <string>

namespace sprigel::engine {
class Resources;
}  // namespace sprigel::engine

namespace sprigel::engine::ui {
class Text;
}  // namespace sprigel::engine::ui

namespace sprigel {

class OverlayWaiting : public HMScreen {
 public:
  static constexpr float kAnimSeconds = 0.5f;

  engine::Handle<engine::GameObject> goBackground;
  engine::Handle<engine::GameObject> goContent;
  engine::Handle<engine::ui::Text> txtMessage;

  // Parameters: message (text, empty by default).
  void Init(std::span<const std::any> parameters) override;
  void InitAnim() override;
  void EndAnim(std::function<void()> onComplete) override;
  // Adds how far the work has come (0 to 1) to the message, in whole percent.
  void SetProgress(float fraction);

  // Registers its own layout under "Menus/OverlayWaiting".
  static void RegisterTemplate(engine::Resources& resources);

 private:
  std::string message_;
};

}  // namespace sprigel
