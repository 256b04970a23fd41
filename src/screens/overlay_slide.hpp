#pragma once

// The entrance and exit of the small overlays: the backdrop's group fades while the content panel
// slides on its y (back-out when entering, back-in when leaving), both over `seconds` of real time.

#include <cstdint>
#include <functional>

namespace sprigel::engine {
class Component;
class GameObject;
}  // namespace sprigel::engine

namespace sprigel {

void SlideOverlay(engine::Component& owner, engine::GameObject* backdrop, float backdropAlpha,
                  engine::GameObject* content, float contentY, bool entering, float seconds,
                  std::function<void()> then);

// The overlay's full-screen backdrop "goBackground" under `root`: a stretched image of `rgb` at
// `alpha`, with a group for its fade.
engine::GameObject& AddBackdrop(engine::GameObject& root, std::uint32_t rgb, float alpha = 1.0f);

// The y just below a canvas of the height of `overlay`'s rectangle (1080 when it has none).
float BelowCanvasY(const engine::GameObject& overlay);

}  // namespace sprigel
