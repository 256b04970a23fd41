#pragma once

// Where the player's walk comes from each frame: the in-game input bindings, or an autopilot.

namespace sprigel {

struct PlayerControls {
  bool walkOnce = false;     // the walk key went down this frame (a tap runs)
  bool walkPressed = false;  // the walk key is held (walks)
};

class PlayerControlSource {
 public:
  virtual ~PlayerControlSource() = default;
  // The controls of this frame; `realDt` is the frame's real time.
  virtual PlayerControls Read(float realDt) = 0;
};

}  // namespace sprigel
