#pragma once

// Binders that let clips drive renderers: a SpriteRenderer's sprite (by
// name), colour channels and enabled flag; a LineRenderer's colour channels
// (both ends), enabled flag and width ("line.width", its width multiplier).

#include "engine/anim/animation_bindings.hpp"

#include <functional>
#include <memory>
#include <string_view>

namespace sprigel::engine {

class EngineContext;
struct Sprite;

using SpriteLookup = std::function<std::shared_ptr<const Sprite>(std::string_view name)>;

void AddRendererBinders(AnimationBindings& bindings, SpriteLookup lookup);

// Makes the engine's AnimationBindings service with the renderer binders;
// swapped sprites come from the engine's SpriteLibrary at the time of the swap.
AnimationBindings& InstallAnimationBindings(EngineContext& engine);

}  // namespace sprigel::engine
