#pragma once

// The pieces the menus are laid out from: texts (localised by key or set by the screen), buttons
// with their caption, and the sub-menu panels that slide in and out, in the menus' palette.

#include "engine/core/math.hpp"
#include "engine/ui/text.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace sprigel::engine {
class GameObject;
}  // namespace sprigel::engine

namespace sprigel::engine::ui {
class Image;
}  // namespace sprigel::engine::ui

namespace sprigel::menu_widgets {

inline constexpr std::uint32_t kInk = 0x3B2A1E;
inline constexpr std::uint32_t kLeaf = 0x3F7D3A;
inline constexpr std::uint32_t kButton = 0xF2C14E;
inline constexpr std::uint32_t kPaper = 0xFFF8E7;
inline constexpr std::uint32_t kCard = 0xFFFDF6;
inline constexpr std::uint32_t kCardSelected = 0xFFD897;
inline constexpr std::uint32_t kMeadow = 0x8FC98A;

// A bare rectangle `name` under `parent`, `size` large, centred at `position`.
engine::GameObject& AddRect(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                            engine::Vec2 position);

// A text field under `parent`; with a key it shows that key's text and follows the language.
engine::ui::Text& AddLabel(engine::GameObject& parent, const std::string& name, std::string_view key,
                           engine::Vec2 size, engine::Vec2 position, int fontSize, std::uint32_t color = kInk,
                           engine::ui::TextAnchor anchor = engine::ui::TextAnchor::MiddleCenter);

// A button named `name` whose caption shows the text of `key`.
engine::GameObject& AddMenuButton(engine::GameObject& parent, const std::string& name, std::string_view key,
                                  engine::Vec2 position, engine::Vec2 size = {560.0f, 96.0f},
                                  int fontSize = 44);

// A panel filling `root`, named after its sub-menu, inactive until shown.
engine::GameObject& AddSubPanel(engine::GameObject& root, const std::string& name);

// A sub-menu panel with its card and, with a key, its title.
engine::GameObject& AddTitledPanel(engine::GameObject& root, const std::string& name,
                                   std::string_view titleKey);

// A picture under `parent` that keeps its sprite's proportions and lets the pointer through.
engine::ui::Image& AddPicture(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                              engine::Vec2 position);

// The meadow along the bottom of a screen, `height` tall.
engine::GameObject& AddMeadow(engine::GameObject& root, float height);

// A plain card behind a panel's content.
engine::GameObject& AddCard(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                            engine::Vec2 position, std::uint32_t rgb = kPaper, float alpha = 1.0f);

}  // namespace sprigel::menu_widgets
