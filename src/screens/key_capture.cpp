#include "screens/key_capture.hpp"

#include "engine/core/engine_context.hpp"
#include "engine/input/input.hpp"

#include <SDL_scancode.h>

#include <utility>

namespace sprigel {

void KeyCapture::Arm(std::function<void(int)> onKey) {
  onKey_ = std::move(onKey);
  skipFrame_ = true;  // the key that asked is no answer
}

void KeyCapture::Update() {
  if (!onKey_) return;
  if (skipFrame_) {
    skipFrame_ = false;
    return;
  }
  // The answer comes a frame after the key, so that the key is no press for the screen as well
  // (Escape would also close a pause menu).
  if (pending_) {
    auto done = std::move(onKey_);
    onKey_ = nullptr;
    const int code = *pending_;
    pending_.reset();
    done(code);
    return;
  }
  const engine::Input& input = engine().input();
  for (int code = SDL_SCANCODE_A; code < SDL_NUM_SCANCODES; ++code) {
    if (!input.GetKeyDown(code)) continue;
    pending_ = code == SDL_SCANCODE_ESCAPE ? -1 : code;
    return;
  }
}

}  // namespace sprigel
