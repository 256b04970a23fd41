#pragma once

// A brief message over every scene, such as "Screenshot saved": a line of text on a dark band at the
// bottom of the screen that shows for a few seconds of real time, fades out and hides. One toast at a
// time: a new message replaces the one showing and starts its time again. It never takes the pointer.

#include "engine/core/component.hpp"

#include <string>

namespace sprigel::engine {
class EngineContext;
}

namespace sprigel::engine::ui {

class CanvasGroup;
class Text;

class Toast final : public Component {
 public:
  static constexpr float kSeconds = 2.5f;      // shown at full strength
  static constexpr float kFadeSeconds = 0.4f;  // then faded out

  // Shows `message`, building the toast on its first use; it survives scene loads.
  static Toast& Show(EngineContext& engine, std::string message);

  void Update() override;

 private:
  Text* text_ = nullptr;
  CanvasGroup* group_ = nullptr;
  float left_ = 0.0f;  // real seconds until hidden
};

}  // namespace sprigel::engine::ui
