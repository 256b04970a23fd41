/*
 * Builds a simple panel that shows the path of a template that could not be found, and lets an
 * overlay be dismissed. Build creates the objects and records which kind of screen it stands for.
 * The press handler reads that flag and closes overlays through the screen manager.
 */
#include "screens/placeholder_screen.hpp"

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "input/hm_button.hpp"
#include "screens/main_screens.hpp"
#include "screens/ui_button_bridge.hpp"

namespace sprigel {

void PlaceholderScreen::OnButtonPressed(HMButton& button) {
  DisableButtons();
  // Both conditions must hold: a full screen is not closed from here, and an overlay answers just
  // to the button named in Build.
  if (!isOverlay || button.gameObject().name() != "btOk") return;
  if (Main* m = main.get()) m->HideOverlay(this, false, "btOk");
}

PlaceholderScreen& PlaceholderScreen::Build(engine::GameObject& root, const std::string& path, bool overlay) {
  engine::EngineContext& engine = root.engine();
  engine::ui::EnsureRectTransform(root).Stretch();
  // Strong magenta is hard to overlook, and the alpha of 0.85 lets a little of what lies behind
  // show through.
  root.AddComponent<engine::ui::Image>().SetColor(engine::Color::FromRgb(0xFF00FF, 0.85f));

  engine::GameObject& caption = engine.CreateGameObject("txtMissing", &root.transform());
  engine::ui::EnsureRectTransform(caption).Stretch();
  caption.AddComponent<engine::ui::Text>("Missing template: " + path).SetFontSize(40);

  PlaceholderScreen& screen = root.AddComponent<PlaceholderScreen>();
  screen.isOverlay = overlay;
  // A full screen gets no button, so its panel offers nothing to press.
  if (overlay) {
    engine::GameObject& ok = engine.CreateGameObject("btOk", &root.transform());
    engine::ui::RectTransform& rect = engine::ui::EnsureRectTransform(ok);
    rect.SetSizeDelta({240.0f, 80.0f});
    rect.SetAnchoredPosition({0.0f, -200.0f});
    ok.AddComponent<engine::ui::Image>();
    ok.AddComponent<engine::ui::Button>();
    // The bridge finds the canvas button and the HMButton on this same object.
    ok.AddComponent<UiButtonBridge>();
    ok.AddComponent<HMButton>();
    engine::GameObject& label = engine.CreateGameObject("txtOk", &ok.transform());
    engine::ui::EnsureRectTransform(label).Stretch();
    label.AddComponent<engine::ui::Text>("OK");
    screen.firstButtonToSelect = &ok;
  }
  return screen;
}

}  // namespace sprigel
