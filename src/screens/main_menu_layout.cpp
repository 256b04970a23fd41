// The main menu's layout: the meadow, the logo, the version line and every sub-menu panel.

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/resources.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"
#include "screens/main_menu.hpp"
#include "screens/menu_widgets.hpp"

#include <utility>

namespace sprigel {

namespace {

using namespace menu_widgets;

// The menu turnip's picture on the canvas, one canvas unit per pixel of its texture, standing so
// that the turnip's feet touch the meadow's top third.
constexpr float kNaboWidth = 560.0f;
constexpr float kNaboHeight = 300.0f;
// Height of the picture's lower edge above the bottom of the canvas, because its anchors and pivot
// all sit at the lower left corner.
constexpr float kNaboFeet = 120.0f;

// Creates a panel and lists it in the menu's panels, which place, show and hide it. The name must
// match the text of a SubScreen value, as ShowSubScreen asks for panels by that text; the title is
// a text key.
engine::GameObject& Panel(engine::GameObject& root, MainMenu& menu, const std::string& name,
                          std::string_view title) {
  engine::GameObject& panel = AddTitledPanel(root, name, title);
  menu.panels.rectTransformsSubMenu.emplace_back(&panel);
  return panel;
}

// The button names are what OnButtonPressed compares, so renaming one here cuts it off from its
// action. Rows are 100 units apart and 86 high, which leaves gaps of 14.
void BuildMain(engine::GameObject& root, MainMenu& menu) {
  engine::GameObject& panel = Panel(root, menu, "SubMain", "txtGameTagline");
  constexpr engine::Vec2 kSize{560.0f, 86.0f};
  engine::GameObject& freeLife = AddMenuButton(panel, "btVidaLibre", "txtFreeLife", {0.0f, 150.0f}, kSize);
  // A group of its own lets Init fade the whole button, caption included, with one alpha.
  menu.cgBtVidaLibre = &freeLife.AddComponent<engine::ui::CanvasGroup>();
  AddMenuButton(panel, "btMisiones", "txtMissions", {0.0f, 50.0f}, kSize);
  AddMenuButton(panel, "btLifetime", "txtLifetime", {0.0f, -50.0f}, kSize);
  AddMenuButton(panel, "btSettings", "txtSettings", {0.0f, -150.0f}, kSize);
  AddMenuButton(panel, "btCredits", "txtCredits", {0.0f, -250.0f}, kSize);
  AddMenuButton(panel, "btExit", "txtExit", {0.0f, -350.0f}, kSize);
  menu.firstButtonToSelect = &freeLife;
}

void BuildFreeLife(engine::GameObject& root, MainMenu& menu) {
  engine::GameObject& panel = Panel(root, menu, "SubFreeLife", "txtFreeLife");
  // Kept in a handle because Init hides this button and shows it again only when a stored life was
  // loaded.
  menu.goBtContinueGame = &AddMenuButton(panel, "btContinueLife", "txtContinueLife", {0.0f, 120.0f});
  AddMenuButton(panel, "btNewLife", "txtNewLife", {0.0f, 10.0f});
  AddMenuButton(panel, "btDone", "txtBack", {0.0f, -400.0f});
}

// Builds a fixed window with a taller content inside it; the items themselves come later, from
// BuildMissionItems, once the record is known.
void BuildMissions(engine::GameObject& root, MainMenu& menu) {
  engine::GameObject& panel = Panel(root, menu, "SubMissions", "txtMissions");
  engine::EngineContext& engine = root.engine();
  engine::GameObject& view = engine.CreateGameObject("scrollMissions", &panel.transform());
  engine::ui::RectTransform& viewRect = engine::ui::EnsureRectTransform(view);
  viewRect.SetSizeDelta({1000.0f, 560.0f});
  viewRect.SetAnchoredPosition({0.0f, -90.0f});
  // Clips the items that reach beyond the window; without it they would be drawn over the title
  // and the back button.
  view.AddComponent<engine::ui::RectMask>();
  // A fully transparent image gives the pointer something to hit between the items, so wheel and
  // drag work there too.
  auto& hit = view.AddComponent<engine::ui::Image>();
  hit.SetColor(engine::Color::FromRgb(kPaper, 0.0f));
  engine::GameObject& content = engine.CreateGameObject("rtMissions", &view.transform());
  engine::ui::RectTransform& contentRect = engine::ui::EnsureRectTransform(content);
  // Stretched across the window's top edge with the pivot at the top, the content grows downwards
  // as its height increases, and a positive y scrolls to later items.
  contentRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  contentRect.SetPivot({0.5f, 1.0f});
  // With stretched anchors a width of 0 means as wide as the window; the height is set when the
  // items are built.
  contentRect.SetSizeDelta({0.0f, 0.0f});
  contentRect.SetAnchoredPosition({0.0f, 0.0f});
  auto& scroll = view.AddComponent<engine::ui::ScrollRect>();
  scroll.SetContent(&contentRect);
  scroll.SetScrollSensitivity(120.0f);
  menu.scrollMissions = &scroll;
  // Both handles name the same rectangle: one is used to fill the list, the other to scroll it.
  menu.rtMissions = &contentRect;
  menu.rtScrollMissions = &contentRect;
  // BuildMissionItems looks for this exact name under the panel to link the last item to it.
  AddMenuButton(panel, "btDone", "txtBack", {0.0f, -420.0f}, {560.0f, 80.0f});
}

}  // namespace

void MainMenu::RegisterTemplate(engine::Resources& resources, Actions actions) {
  // The lambda keeps its own copy of the actions, since it runs for each copy of the menu, after
  // this call has returned.
  resources.RegisterTemplate("Menus/MainMenu", [actions](engine::GameObject& root) {
    engine::ui::EnsureRectTransform(root).Stretch();
    AddMeadow(root, 230.0f);

    // Added before the panels are built, because the builders store their handles in it.
    MainMenu& menu = root.AddComponent<MainMenu>();
    menu.actions = actions;
    // The menu turnip walks on the meadow, to the left of the panels and behind them.
    engine::GameObject& nabo = root.engine().CreateGameObject("riNaboMenu", &root.transform());
    engine::ui::RectTransform& naboRect = engine::ui::EnsureRectTransform(nabo);
    naboRect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    naboRect.SetPivot({0.0f, 0.0f});
    naboRect.SetSizeDelta({kNaboWidth, kNaboHeight});
    naboRect.SetAnchoredPosition({0.0f, kNaboFeet});
    auto& naboPicture = nabo.AddComponent<engine::ui::RawImage>();
    // The turnip is only scenery and must not catch the pointer.
    naboPicture.SetRaycastTarget(false);
    menu.riNaboMenu = &naboPicture;
    // Stays hidden until ShowMenuNabo has a picture for it.
    nabo.SetActive(false);
    engine::ui::Image& logo = AddPicture(root, "imgLogo", {540.0f, 180.0f}, {0.0f, -105.0f});
    // Moves the anchor to the top centre, so the offset of -105 counts down from the top edge
    // whatever the canvas height.
    engine::ui::EnsureRectTransform(logo.gameObject()).SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    menu._imgLogo = &logo;

    BuildMain(root, menu);
    BuildFreeLife(root, menu);
    BuildMissions(root, menu);
    menu.lifetime.Build(root, menu.panels);
    menu.settings.Build(root, menu.panels, false);

    engine::ui::Text& version = AddLabel(root, "txtVersion", "", {700.0f, 50.0f}, {-370.0f, 40.0f}, 26, kInk,
                                         engine::ui::TextAnchor::MiddleRight);
    engine::ui::RectTransform& versionRect = engine::ui::EnsureRectTransform(version.gameObject());
    // Anchored to the lower right corner, the line keeps its distance from that corner on wider
    // canvases; its text is filled in by Init.
    versionRect.SetAnchors({1.0f, 0.0f}, {1.0f, 0.0f});
    menu.txtVersion = &version;
  });
}

}  // namespace sprigel
