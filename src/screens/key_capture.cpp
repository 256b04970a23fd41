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
  const engine::Input& input = engine().input();
  for (int code = SDL_SCANCODE_A; code < SDL_NUM_SCANCODES; ++code) {
    if (!input.GetKeyDown(code)) continue;
    auto done = std::move(onKey_);
    onKey_ = nullptr;
    done(code == SDL_SCANCODE_ESCAPE ? -1 : code);
    return;
  }
}

}  // namespace sprigel
