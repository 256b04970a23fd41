#pragma once

// SDL events to engine input: keys, mouse and touch in the game picture's
// pixels (origin bottom-left, y up), text, and game controllers with hot-plug
// and their type.

#include "engine/input/input_event.hpp"
#include "engine/render/renderer.hpp"

#include <SDL.h>

#include <map>
#include <optional>

namespace sprigel::engine {

// The pad type of an SDL controller type.
PadType PadTypeOf(SDL_GameControllerType type);

// A point in window coordinates to the viewport's pixels, y up; the window may
// have fewer points than the renderer has pixels (HiDPI).
Vec2 WindowToViewport(Vec2 windowPoint, IntSize windowSize, IntSize outputSize, IntRect viewport);

class SdlInput {
 public:
  SdlInput() = default;
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  // The engine event for an SDL event, if it is one; opens and closes pads.
  std::optional<InputEvent> Translate(const SDL_Event& event, IntSize windowSize, IntSize outputSize,
                                      IntRect viewport);
  // Pads present before the event loop started.
  void OpenAttachedPads(std::vector<InputEvent>& out);
  std::size_t padCount() const { return pads_.size(); }

 private:
  std::optional<InputEvent> OpenPad(int deviceIndex);
  std::map<SDL_JoystickID, SDL_GameController*> pads_;
};

}  // namespace sprigel::engine
