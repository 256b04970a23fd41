#pragma once

// Waits for the next key the player presses, for choosing an action's key in the controls panel.

#include "engine/core/component.hpp"

#include <functional>
#include <optional>

namespace sprigel {

class KeyCapture : public engine::Component {
 public:
  // From the next frame on, the first key pressed goes to `onKey` (on the frame after it); Escape
  // cancels with -1.
  void Arm(std::function<void(int)> onKey);
  bool armed() const { return static_cast<bool>(onKey_); }
  void Update() override;

 private:
  std::function<void(int)> onKey_;
  bool skipFrame_ = false;
  std::optional<int> pending_;
};

}  // namespace sprigel
