/*
 * Builds the object tree a screen manager works on and links it to a new Main. The canvas comes
 * first because the three holders are its children, and Main comes last because it takes pointers
 * to them. Both the game scene and the life pop-ups start from this function.
 */
#include "app/root/screen_manager_objects.hpp"

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "screens/main_screens.hpp"

#include <cstdint>

namespace sprigel {

namespace {

constexpr std::uint32_t kLoaderColor = 0xFFF8E7;

engine::GameObject& AddHolder(engine::EngineContext& engine, engine::GameObject& canvas, const char* name) {
  engine::GameObject& holder = engine.CreateGameObject(name, &canvas.transform());
  // Each holder is stretched so that it fills the canvas.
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
  // Hidden twice over, by zero alpha and by being inactive; code that shows the loader has to undo
  // both.
  loader.SetActive(false);

  engine.CreateGameObject("EventSystem").AddComponent<engine::ui::EventSystem>();

  engine::GameObject& root = engine.CreateGameObject("Main");
  Main& main = root.AddComponent<Main>();
  // MainStartup reads goLoader when it starts and shows no loader if it is null, so the links are
  // set before Main is returned.
  main.goLoader = &loader;
  main.menusCanvas = &menus;
  main.overlaysCanvas = &overlays;
  return main;
}

}  // namespace sprigel
