/*
 * Builds the shared pieces of the menus as game objects under a given parent. AddRect is the base:
 * labels, cards, pictures and buttons start from its sized rectangle and add their components to
 * it. Full-width pieces, the sub-panels and the meadow, set up their own rectangles instead. The
 * returned references point at objects created in the parent's engine, so callers can go on
 * configuring them.
 */
#include "screens/menu_widgets.hpp"

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "input/hm_button.hpp"
#include "screens/localizable_text.hpp"
#include "screens/ui_button_bridge.hpp"

namespace sprigel::menu_widgets {

engine::GameObject& AddRect(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                            engine::Vec2 position) {
  engine::GameObject& go = parent.engine().CreateGameObject(name, &parent.transform());
  engine::ui::RectTransform& rect = engine::ui::EnsureRectTransform(go);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return go;
}

engine::ui::Text& AddLabel(engine::GameObject& parent, const std::string& name, std::string_view key,
                           engine::Vec2 size, engine::Vec2 position, int fontSize, std::uint32_t color,
                           engine::ui::TextAnchor anchor) {
  engine::GameObject& go = AddRect(parent, name, size, position);
  engine::ui::Text& text = go.AddComponent<engine::ui::Text>();
  text.SetFontSize(fontSize);
  text.SetAlignment(anchor);
  text.SetColor(engine::Color::FromRgb(color));
  // The label lets the pointer through, so a caption lying over a button does not take the press
  // meant for it.
  text.SetRaycastTarget(false);
  text.SetWrap(true);
  // With an empty key no LocalizableText is attached, and the caller sets the text itself.
  if (!key.empty()) go.AddComponent<LocalizableText>(std::string(key));
  return text;
}

engine::GameObject& AddMenuButton(engine::GameObject& parent, const std::string& name, std::string_view key,
                                  engine::Vec2 position, engine::Vec2 size, int fontSize) {
  engine::GameObject& go = AddRect(parent, name, size, position);
  go.AddComponent<engine::ui::Image>().SetColor(engine::Color::FromRgb(kButton));
  go.AddComponent<engine::ui::Button>();
  go.AddComponent<UiButtonBridge>();
  go.AddComponent<HMButton>();
  // The caption is inset by 12 units at the sides and 4 above and below: a 560 by 96 button gets a
  // 536 by 88 caption. Best fit lets long translations shrink towards 20, with fontSize as the
  // upper limit.
  engine::ui::Text& caption =
      AddLabel(go, "txt" + name, key, {size.x - 24.0f, size.y - 8.0f}, {0.0f, 0.0f}, fontSize);
  caption.SetBestFit(true, 20, fontSize);
  return go;
}

engine::GameObject& AddSubPanel(engine::GameObject& root, const std::string& name) {
  engine::GameObject& panel = root.engine().CreateGameObject(name, &root.transform());
  engine::ui::EnsureRectTransform(panel).Stretch();
  // Starts inactive, so whoever opens the sub-menu has to activate the panel.
  panel.SetActive(false);
  return panel;
}

engine::GameObject& AddTitledPanel(engine::GameObject& root, const std::string& name,
                                   std::string_view titleKey) {
  engine::GameObject& panel = AddSubPanel(root, name);
  // The card spans y from -500 to 320 (820 high, centred at -90). The title, 80 high at 250,
  // covers 210 to 290 and so sits just inside its top edge.
  AddCard(panel, "imgCard", {1080.0f, 820.0f}, {0.0f, -90.0f});
  if (!titleKey.empty())
    AddLabel(panel, "txtPanelTitle", titleKey, {1000.0f, 80.0f}, {0.0f, 250.0f}, 50, kLeaf);
  return panel;
}

engine::GameObject& AddCard(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                            engine::Vec2 position, std::uint32_t rgb, float alpha) {
  engine::GameObject& go = AddRect(parent, name, size, position);
  auto& image = go.AddComponent<engine::ui::Image>();
  image.SetColor(engine::Color::FromRgb(rgb, alpha));
  image.SetRaycastTarget(false);
  return go;
}

engine::ui::Image& AddPicture(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                              engine::Vec2 position) {
  auto& image = AddRect(parent, name, size, position).AddComponent<engine::ui::Image>();
  image.SetRaycastTarget(false);
  image.SetPreserveAspect(true);
  return image;
}

engine::GameObject& AddMeadow(engine::GameObject& root, float height) {
  engine::GameObject& meadow = root.engine().CreateGameObject("imgMeadow", &root.transform());
  engine::ui::RectTransform& rect = engine::ui::EnsureRectTransform(meadow);
  // Anchored to both bottom corners, so a width delta of 0 means the full width of the root. With
  // the pivot on the bottom edge, the height grows upwards from there.
  rect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  rect.SetPivot({0.5f, 0.0f});
  rect.SetSizeDelta({0.0f, height});
  rect.SetAnchoredPosition({0.0f, 0.0f});
  auto& grass = meadow.AddComponent<engine::ui::Image>();
  grass.SetColor(engine::Color::FromRgb(kMeadow));
  grass.SetRaycastTarget(false);
  return meadow;
}

}  // namespace sprigel::menu_widgets
