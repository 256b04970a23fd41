#pragma once

// Shared rules of the pad prompts: which control confirms or cancels on each
// kind of controller, when prompts show at all, and where their pictures come
// from (the screen manager's control images, set once at start-up).

#include "data/enums.hpp"
#include "input/control_type.hpp"

#include <functional>

namespace sprigel::engine {
struct Sprite;
}

namespace sprigel {

class SprigelInputManager;

class PadPrompts {
 public:
  using ImageLookup = std::function<const engine::Sprite*(ControlType, Controls)>;

  // The picture of `control` for a kind of controller; none without a lookup.
  static const engine::Sprite* Image(ControlType type, Controls control);
  static void SetImageLookup(ImageLookup lookup);

  // Confirm is Walk and cancel Action3, the other way round on Switch.
  static Controls PromptControl(GamePadButtonType type, ControlType controlType);
  // Prompts show a picture only with a pad present or on Switch.
  static bool ShowsPictures(bool padPresent, ControlType controlType) {
    return padPresent || controlType == ControlType::Switch;
  }
  // The prompt's control went down this frame (Escape also cancels off Switch).
  static bool Pressed(GamePadButtonType type, ControlType controlType, SprigelInputManager& input,
                      bool escapeHeld);

 private:
  static ImageLookup& lookup();
};

}  // namespace sprigel
