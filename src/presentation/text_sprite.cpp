/*
 * Lays the text out with the engine's fonts, renders it and wraps the image as a sprite scaled to
 * world units; empty text, missing fonts or an empty layout give null.
 */
#include "presentation/text_sprite.hpp"

#include "engine/assets/text_shaper.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/ui_system.hpp"

#include <algorithm>
#include <string>

namespace sprigel::presentation {

std::shared_ptr<engine::Sprite> TextSprite(engine::EngineContext& engine, std::string_view text,
                                           engine::Color color, float height, float maxWidth, int pixels) {
  if (text.empty()) return nullptr;
  engine::FontSet* fonts = engine::ui::UiSystem::Of(engine).Fonts(pixels);
  if (fonts == nullptr) return nullptr;
  const engine::TextShaper shaper(*fonts);
  const engine::TextLayout layout = shaper.Layout(text);
  if (layout.width <= 0 || layout.height <= 0) return nullptr;
  auto image = std::make_shared<engine::Image>(shaper.Render(layout, color, engine::TextAlign::Center));
  float perUnit = static_cast<float>(layout.height) / height;
  // The larger pixels-per-unit wins, so both limits hold: 300 by 60 pixels with height 0.5 and
  // maxWidth 2 give max(120, 150) = 150, a sprite 2 wide and 0.4 tall.
  perUnit = std::max(perUnit, static_cast<float>(layout.width) / maxWidth);
  return engine::Sprite::FromImage("text:" + std::string(text), std::move(image), perUnit);
}

}  // namespace sprigel::presentation
