#pragma once

// The pieces the game-over card and its pages are laid out from: a bare rectangle (the menus'), a text
// and a plain panel, each a child of `parent` centred at `position`.

#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "screens/menu_widgets.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sprigel::engine {
class GameObject;
}  // namespace sprigel::engine

namespace sprigel::engine::ui {
class Image;
class Text;
}  // namespace sprigel::engine::ui

namespace sprigel::card_widgets {

inline constexpr std::uint32_t kInk = 0x2E2A24;
inline constexpr std::uint32_t kPaper = 0xFFF8E7;

using menu_widgets::AddRect;
// A wrapping, centred text the pointer goes through.
engine::ui::Text& AddText(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                          engine::Vec2 position, int fontSize, std::uint32_t rgb = kInk);
engine::ui::Image& AddPanel(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                            engine::Vec2 position, std::uint32_t rgb);

// A text of a page and how to write it again in the language shown.
struct PageLine {
  engine::Handle<engine::ui::Text> text;
  std::function<std::string()> compose;
};
using PageLines = std::vector<PageLine>;
// Writes `text` now and keeps it among `lines` for a change of language.
void AddLine(PageLines& lines, engine::ui::Text& text, std::function<std::string()> compose);
void WriteLines(const PageLines& lines);

}  // namespace sprigel::card_widgets
