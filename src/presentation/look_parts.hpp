#pragma once

// Small helpers for building looks out of parts: a child object with a sprite from the engine's
// sprite library when it holds the name, else a flat coloured quad of the given size.

#include "engine/core/math.hpp"

#include <string_view>

namespace sprigel::engine {
class EngineContext;
class GameObject;
class LineRenderer;
class SpriteRenderer;
class Transform;
}  // namespace sprigel::engine

namespace sprigel::presentation {

// A child named `name` under `parent` at `local`, drawn at `order`.
engine::SpriteRenderer& AddPart(engine::EngineContext& engine, engine::Transform& parent,
                                std::string_view name, std::string_view spriteName, engine::Vec2 size,
                                engine::Color color, engine::Vec3 local, int order);
// A part drawn from the art stands by its drawing's pivot at `at`, in the drawing's own colours; a flat
// stand-in keeps its place and tint.
void Dress(engine::SpriteRenderer& part, engine::Vec3 at);
// A limb: a two-point line in the parent's space.
engine::LineRenderer& AddLimb(engine::EngineContext& engine, engine::Transform& parent, std::string_view name,
                              engine::Vec2 from, engine::Vec2 to, int order);

}  // namespace sprigel::presentation
