#pragma once

// The entrance and exit of the small overlays: the backdrop's group fades while the content panel
// slides on its y (back-out when entering, back-in when leaving), both over `seconds` of real time.

#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

#include <cstdint>
#include <functional>
#include <string>

namespace sprigel::engine {
class Component;
class GameObject;
}  // namespace sprigel::engine

namespace sprigel::engine::ui {
class Text;
}  // namespace sprigel::engine::ui

namespace sprigel {

void SlideOverlay(engine::Component& owner, engine::GameObject* backdrop, float backdropAlpha,
                  engine::GameObject* content, float contentY, bool entering, float seconds,
                  std::function<void()> then);

// The overlay's full-screen backdrop "goBackground" under `root`: a stretched image of `rgb` at
// `alpha`, with a group for its fade.
engine::GameObject& AddBackdrop(engine::GameObject& root, std::uint32_t rgb, float alpha = 1.0f);

// An overlay's answer button `name` under `parent`: a yellow 260 × 90 panel at `position` with its
// caption text, which lands in `caption`.
engine::GameObject& AddOverlayButton(engine::GameObject& parent, const std::string& name,
                                     engine::Vec2 position, engine::Handle<engine::ui::Text>& caption);

// The y just below a canvas of the height of `overlay`'s rectangle (1080 when it has none).
float BelowCanvasY(const engine::GameObject& overlay);

}  // namespace sprigel
