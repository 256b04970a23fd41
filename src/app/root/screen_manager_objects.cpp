/*
 * Builds the object tree the screen manager works on, from the canvas down, and hands back the
 * Main component by reference. The holders for menus, overlays and the curtain each stretch over
 * the whole canvas. Main comes last because its three pointers refer to holders that must already
 * exist.
 */
#include "app/root/screen_manager_objects.hpp"

#include "engine/assets/sprite_library.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "screens/main_screens.hpp"
#include "screens/save_icon.hpp"

#include <cstdint>

namespace sprigel {

namespace {

constexpr std::uint32_t kLoaderColor = 0xFFF8E7;
constexpr std::uint32_t kSaveIconColor = 0x3F7D3A;

engine::GameObject& AddHolder(engine::EngineContext& engine, engine::GameObject& canvas, const char* name) {
  engine::GameObject& holder = engine.CreateGameObject(name, &canvas.transform());
  engine::ui::EnsureRectTransform(holder).Stretch();
  return holder;
}

}  // namespace

Main& BuildScreenManager(engine::EngineContext& engine) {
  engine::GameObject& canvas = engine.CreateGameObject("Canvas");
  canvas.AddComponent<engine::ui::Canvas>();
  engine::ui::EnsureRectTransform(canvas);
  engine::GameObject& menus = AddHolder(engine, canvas, "menusCanvas");
  engine::GameObject& overlays = AddHolder(engine, canvas, "overlaysCanvas");
  // The curtain in front of everything while screens change; it starts hidden.
  engine::GameObject& loader = AddHolder(engine, canvas, "goLoader");
  loader.AddComponent<engine::ui::Image>().SetColor(engine::Color::FromRgb(kLoaderColor));
  loader.AddComponent<engine::ui::CanvasGroup>().SetAlpha(0.0f);
  // Hidden twice over, inactive and at alpha 0, so showing the curtain takes both SetActive(true)
  // and a raised alpha.
  loader.SetActive(false);

  // The save icon, bottom right, showing while a file is written.
  engine::GameObject& icon = engine.CreateGameObject("SaveIcon", &canvas.transform());
  engine::ui::RectTransform& iconRect = engine::ui::EnsureRectTransform(icon);
  // Both anchors sit on the same corner, so the size delta is the icon's own size, 90 by 90, and
  // the position is an offset of 70 left and 70 up from that corner.
  iconRect.SetAnchors({1.0f, 0.0f}, {1.0f, 0.0f});
  iconRect.SetSizeDelta({90.0f, 90.0f});
  iconRect.SetAnchoredPosition({-70.0f, 70.0f});
  auto& iconImage = icon.AddComponent<engine::ui::Image>();
  // The icon must not catch clicks meant for the screen beneath it.
  iconImage.SetRaycastTarget(false);
  // Without a sprite library, or without this sprite in it, a plain coloured square stands in.
  if (auto* art = engine.service<engine::SpriteLibrary>(); art != nullptr && art->Has("hud_save")) {
    iconImage.SetSprite(art->GetSprite("hud_save"));
  } else {
    iconImage.SetColor(engine::Color::FromRgb(kSaveIconColor));
  }
  // Unlike the curtain, the icon's object stays active and is hidden by alpha alone.
  icon.AddComponent<engine::ui::CanvasGroup>().SetAlpha(0.0f);
  icon.AddComponent<SaveIcon>();

  engine.CreateGameObject("EventSystem").AddComponent<engine::ui::EventSystem>();

  engine::GameObject& root = engine.CreateGameObject("Main");
  Main& main = root.AddComponent<Main>();
  main.goLoader = &loader;
  main.menusCanvas = &menus;
  main.overlaysCanvas = &overlays;
  return main;
}

}  // namespace sprigel
