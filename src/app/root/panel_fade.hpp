#pragma once

// Fades the group alpha of a boot scene's panel on real time, for as long as `owner` lives; at
// once when there is no group or no tween engine. `then` runs at the end.

#include <functional>

namespace sprigel::engine {
class Component;
class GameObject;
}  // namespace sprigel::engine

namespace sprigel {

void FadePanel(engine::Component& owner, engine::GameObject* panel, float to, float seconds, float delay,
               std::function<void()> then);

}  // namespace sprigel
