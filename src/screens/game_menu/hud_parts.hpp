#pragma once

// The small building blocks of the in-game HUD's layout: rectangles, images with the HUD's
// drawings (a plain colour when the art is missing), texts, and where a character's head is on the
// HUD's canvas.

#include "engine/core/math.hpp"
#include "engine/tween/tween_handle.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace sprigel::engine {
class EngineContext;
class GameObject;
struct Sprite;
}  // namespace sprigel::engine

namespace sprigel::engine::ui {
class CanvasGroup;
class Image;
class Text;
class RectTransform;
}  // namespace sprigel::engine::ui

namespace sprigel {

class CharacterManager;

namespace hud {

// A child rectangle of `size` at `position`, anchored at `anchor` of its parent (pivot there too).
engine::GameObject& AddRect(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                            engine::Vec2 position, engine::Vec2 anchor = {0.5f, 0.5f});
// The same with a group for its fades; starts hidden when `active` is false.
engine::ui::CanvasGroup& AddGroup(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                                  engine::Vec2 position, bool active, engine::Vec2 anchor = {0.5f, 0.5f});
// An image showing the drawing `art` (none: a plain fill of `rgb`).
engine::ui::Image& AddImage(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                            engine::Vec2 position, std::string_view art, std::uint32_t rgb = 0xFFFFFF,
                            engine::Vec2 anchor = {0.5f, 0.5f});
engine::ui::Text& AddText(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                          engine::Vec2 position, int fontSize, std::uint32_t rgb,
                          engine::Vec2 anchor = {0.5f, 0.5f});

// The HUD's drawing called `name`, or null when the art has none.
std::shared_ptr<const engine::Sprite> Art(engine::EngineContext& engine, std::string_view name);
// Puts the drawing on the image; without it the image shows a plain fill of `rgb`.
void SetArt(engine::ui::Image& image, std::string_view name, std::uint32_t rgb = 0xFFFFFF);

// The world point just above the character's head.
engine::Vec3 HeadOf(const CharacterManager& character);
// Where a world point is in the local space of `rect` (origin at its pivot), through the main camera.
engine::Vec2 WorldToLocal(const engine::ui::RectTransform& rect, engine::Vec3 world);

// The room across the top of a canvas `canvasWidth` wide between the needs panels on the left (the
// player's and the other's) and what the right edge keeps (`rightReserve`: the relation counters, the
// buttons), as the x of its centre from the canvas's centre and its width; a width under `minWidth`
// means there is no such room.
struct TopColumn {
  float centerX = 0.0f;
  float width = 0.0f;
  bool fits = false;
};
TopColumn FreeTopColumn(float canvasWidth, float rightReserve, float minWidth, float maxWidth);
// The bottom of the needs panels, from the canvas's top.
inline constexpr float kNeedsPanelsBottom = 380.0f;

// Fades the group to `to` over `seconds` (real time); `then` runs at the end. Without a tween
// manager the alpha is set at once.
void Fade(engine::ui::CanvasGroup& group, float to, float seconds, std::function<void()> then = {});
// Scales the object evenly to `to` over `seconds` (game time unless the handle says otherwise); the
// tween dies with the object. Without a tween manager the scale is set at once.
engine::TweenHandle ScaleTo(engine::GameObject& object, float to, float seconds);
// Shows the group's object and fades it in from where it is (from transparent when it was hidden).
void FadeIn(engine::ui::CanvasGroup& group, float seconds);
// Fades the group out, then hides its object and runs `then`.
void FadeOutAndHide(engine::ui::CanvasGroup& group, float seconds, std::function<void()> then = {});

}  // namespace hud
}  // namespace sprigel
