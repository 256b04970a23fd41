/*
 * Assembles the hats window's object tree in code and wires its parts into a HatsPanel.
 * BuildHatsPanel creates a full-screen backdrop, a panel anchored to the bottom edge, a masked
 * scroll view with its content, and a row for each Hats value through AddRow. Small helpers share
 * the making of rectangles, flat fills, labels and pictures. Some sizes are tied to constants in
 * HatsPanel, so the two must change together. The result still needs Init, which supplies the
 * player's data and hides the window; Show then puts the rows in place.
 */
#include "screens/hats_panel_layout.hpp"

#include "engine/assets/sprite_library.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"
#include "lib/enum_traits.hpp"
#include "screens/hats_panel.hpp"
#include "screens/item_hat_scroll.hpp"
#include "screens/localizable_text.hpp"

#include <cstdint>
#include <string>

namespace sprigel {

namespace {

constexpr float kPanelWidth = 1240.0f;
// Matches HatsPanel::kHiddenY: with its pivot on the bottom edge, a panel moved to -925 has its
// top just at the bottom of the screen and is out of sight.
constexpr float kPanelHeight = 925.0f;
// The 6153 holds for 57 rows: 57 * 120 = 6840, less the 687 in view. HatsPanel::kMaxScroll is a
// fixed number, so a change to the row height, this height or the number of hats must be carried
// over to it.
constexpr float kViewHeight = 687.0f;  // with the rows below: a list that scrolls 6153 at most
constexpr float kRowWidth = 1160.0f;
constexpr float kRowHeight = 120.0f;
constexpr std::uint32_t kInk = 0x3B2A1E;
constexpr std::uint32_t kPaper = 0xFFF8E7;
constexpr std::uint32_t kCard = 0xF3E6C8;
constexpr std::uint32_t kHighlight = 0xF2C14E;

engine::GameObject& Child(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                          engine::Vec2 position) {
  engine::GameObject& go = parent.engine().CreateGameObject(name, &parent.transform());
  engine::ui::RectTransform& rect = engine::ui::EnsureRectTransform(go);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return go;
}

// With no sprite set, the image is a flat rectangle of the given colour. Raycasts are off by
// default so that decoration does not take the pointer from the row or view it lies on.
engine::ui::Image& Fill(engine::GameObject& go, std::uint32_t rgb, float alpha = 1.0f, bool raycast = false) {
  auto& image = go.AddComponent<engine::ui::Image>();
  image.SetColor(engine::Color::FromRgb(rgb, alpha));
  image.SetRaycastTarget(raycast);
  return image;
}

engine::ui::Text& Label(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                        engine::Vec2 position, int fontSize, engine::ui::TextAnchor anchor) {
  auto& text = Child(parent, name, size, position).AddComponent<engine::ui::Text>();
  text.SetFontSize(fontSize);
  text.SetAlignment(anchor);
  text.SetColor(engine::Color::FromRgb(kInk));
  text.SetRaycastTarget(false);
  return text;
}

engine::ui::Image& Picture(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                           engine::Vec2 position, const std::string& sprite) {
  engine::GameObject& go = Child(parent, name, size, position);
  auto& image = go.AddComponent<engine::ui::Image>();
  image.SetRaycastTarget(false);
  image.SetPreserveAspect(true);
  auto* library = parent.engine().service<engine::SpriteLibrary>();
  if (library != nullptr && library->Has(sprite)) {
    image.SetSprite(library->GetSprite(sprite));
  } else {
    // An image without a sprite would show as a solid block, so a missing drawing is made fully
    // transparent; the caller still gets a valid image.
    image.SetColor(engine::Color::FromRgb(kInk, 0.0f));
  }
  return image;
}

ItemHatScroll& AddRow(engine::GameObject& content, Hats hat) {
  const int number = static_cast<int>(hat);
  engine::GameObject& go = Child(content, "ItemHat" + std::to_string(number), {kRowWidth, kRowHeight}, {});
  auto& rect = engine::ui::EnsureRectTransform(go);
  // Anchored to the top centre of the content, the edge from which SortRows counts downwards.
  rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  Fill(go, kCard, 0.0f, true);  // takes the pointer over the whole row, gap included
  // The card is 112 high in a row of 120, which leaves 4 free above and below, or 8 between
  // neighbours.
  Fill(Child(go, "imgCard", {kRowWidth, kRowHeight - 8.0f}, {}), kCard);
  auto& button = go.AddComponent<engine::ui::Button>();
  button.SetTransition(engine::ui::Transition::None);
  auto& row = go.AddComponent<ItemHatScroll>();
  row.hat = hat;

  // Created after the card and before the icon and texts, so that the highlight covers the card
  // but not what stands on it.
  engine::GameObject& selected = Child(go, "imgSelected", {kRowWidth, kRowHeight - 8.0f}, {});
  Fill(selected, kHighlight);
  row.imgSelected = &selected;
  const std::string drawing = hat == Hats::NO_HAT ? "hojas_1" : "gorro" + std::to_string(number);
  // Measured from the row's centre, the columns keep clear of each other: icon from -555 to -425,
  // texts from -420 to 400, button prompt from 478 to 542.
  row.imgIcon = &Picture(go, "imgIcon", {130.0f, 96.0f}, {-490.0f, 0.0f}, drawing);
  row.txtTitle =
      &Label(go, "txtTitle", {820.0f, 48.0f}, {-10.0f, 27.0f}, 40, engine::ui::TextAnchor::MiddleLeft);
  auto& description =
      Label(go, "txtDescription", {820.0f, 56.0f}, {-10.0f, -23.0f}, 26, engine::ui::TextAnchor::MiddleLeft);
  description.SetWrap(true);
  description.SetBestFit(true, 16, 26);
  row.txtDescription = &description;
  engine::GameObject& prompt = Child(go, "imgButton", {64.0f, 64.0f}, {510.0f, 0.0f});
  auto& promptImage = prompt.AddComponent<engine::ui::Image>();
  promptImage.SetRaycastTarget(false);
  promptImage.SetPreserveAspect(true);
  row.imgButton = &promptImage;

  // Created last so that the veil and the padlock lie over the rest of the row. Neither takes
  // raycasts, so the pointer still reaches a locked row.
  engine::GameObject& locked = Child(go, "goLocked", {kRowWidth, kRowHeight - 8.0f}, {});
  Fill(locked, 0x6F6259, 0.45f);
  Picture(locked, "imgLock", {60.0f, 74.0f}, {505.0f, 0.0f}, "candado");
  row.goLocked = &locked;
  return row;
}

}  // namespace

HatsPanel& BuildHatsPanel(engine::GameObject& canvas) {
  engine::EngineContext& engine = canvas.engine();
  engine::GameObject& root = engine.CreateGameObject("HatsPanel", &canvas.transform());
  engine::ui::EnsureRectTransform(root).Stretch();

  engine::GameObject& backdrop = engine.CreateGameObject("cgLoader", &root.transform());
  engine::ui::EnsureRectTransform(backdrop).Stretch();
  Fill(backdrop, 0x1E1410, 0.55f, true);  // takes the pointer away from the life behind
  // HatsPanel fades this group between 0 and 1; multiplied by the fill's own alpha, the backdrop
  // is at most 0.55 opaque.
  backdrop.AddComponent<engine::ui::CanvasGroup>();

  engine::GameObject& panel = Child(root, "rtHatsPanel", {kPanelWidth, kPanelHeight}, {});
  auto& panelRect = engine::ui::EnsureRectTransform(panel);
  panelRect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
  panelRect.SetPivot({0.5f, 0.0f});
  Fill(panel, kPaper, 1.0f, true);
  Label(panel, "txtHatsTitle", {1000.0f, 90.0f}, {0.0f, 400.0f}, 60, engine::ui::TextAnchor::MiddleCenter)
      .gameObject()
      .AddComponent<LocalizableText>()
      .SetKey("txtHats");

  engine::GameObject& view = Child(panel, "srHats", {kRowWidth, kViewHeight}, {0.0f, -50.0f});
  Fill(view, kPaper, 1.0f, true);  // drags start between rows too
  view.AddComponent<engine::ui::RectMask>();
  auto& scroll = view.AddComponent<engine::ui::ScrollRect>();
  scroll.SetScrollSensitivity(kRowHeight);

  engine::GameObject& content = engine.CreateGameObject("rtScroll", &view.transform());
  auto& contentRect = engine::ui::EnsureRectTransform(content);
  contentRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  // With the pivot on the top edge, the anchored y is 0 at the top of the list and grows as it
  // scrolls down, which SnapTo and ScrollY rely on.
  contentRect.SetPivot({0.5f, 1.0f});
  // The anchors span the view's width, so a width delta of 0 makes the content exactly as wide as
  // the view.
  contentRect.SetSizeDelta({0.0f, kRowHeight * static_cast<float>(EnumTraits<Hats>::values.size())});
  contentRect.SetAnchoredPosition({0.0f, 0.0f});
  scroll.SetContent(&contentRect);

  HatsPanel& hats = root.AddComponent<HatsPanel>();
  hats.cgLoader = &backdrop;
  hats.rtHatsPanel = &panelRect;
  hats.srHats = &scroll;
  hats.rtScroll = &contentRect;
  // Rows are added in enum order and start at the same position; SortRows spreads them out when
  // the panel is shown.
  for (Hats hat : EnumTraits<Hats>::values) hats.itemHats.emplace_back(&AddRow(content, hat));
  return hats;
}

}  // namespace sprigel
