/*
 * Creates the texts and panels that card pages are made of, and keeps the page's texts
 * translatable. A text registered with its composing function is written at once, then rewritten
 * from that same function whenever the whole list is written again.
 */
#include "screens/card_widgets.hpp"

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

#include <utility>

namespace sprigel::card_widgets {

engine::ui::Text& AddText(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                          engine::Vec2 position, int fontSize, std::uint32_t rgb) {
  engine::ui::Text& text = AddRect(parent, name, size, position).AddComponent<engine::ui::Text>();
  text.SetWrap(true);
  text.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  text.SetColor(engine::Color::FromRgb(rgb));
  text.SetFontSize(fontSize);
  text.SetRaycastTarget(false);
  return text;
}

engine::ui::Image& AddPanel(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                            engine::Vec2 position, std::uint32_t rgb) {
  engine::ui::Image& image = AddRect(parent, name, size, position).AddComponent<engine::ui::Image>();
  image.SetColor(engine::Color::FromRgb(rgb));
  return image;
}

void AddLine(PageLines& lines, engine::ui::Text& text, std::function<std::string()> compose) {
  text.SetText(compose());
  // `compose` is moved only after its first call above; the list then owns it, so whatever it
  // captures must stay valid as long as the list.
  lines.push_back({&text, std::move(compose)});
}

void WriteLines(const PageLines& lines) {
  for (const PageLine& line : lines) {
    // A text that no longer exists is skipped and its function is not run.
    if (engine::ui::Text* text = line.text.get()) text->SetText(line.compose());
  }
}

}  // namespace sprigel::card_widgets
