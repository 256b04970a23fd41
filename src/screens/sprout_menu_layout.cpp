// The sprout menu's layout: the preview of the turnip, the two dark layers over it, the prompt, the
// naming heading, the name field, the continue button and the screen's own curtain in front.

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/resources.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "screens/menu_widgets.hpp"
#include "screens/sprout_menu.hpp"

#include <utility>

namespace sprigel {

namespace {

using namespace menu_widgets;

constexpr std::uint32_t kNight = 0x000000;
constexpr std::uint32_t kCurtain = 0xFFF8E7;
// Applied to the drawings' sizes but not to their positions: the 140×150 body becomes 364×390, the
// 80×60 face 208×156.
constexpr float kPreviewScale = 2.6f;

// Covers the whole root. The image's colour holds the layer's fixed strength while the group is
// what the fades change, so a layer of 0.8 with its group at 0.5 shows at 0.4.
engine::GameObject& Layer(engine::GameObject& root, const std::string& name, std::uint32_t rgb, float alpha) {
  engine::GameObject& go = root.engine().CreateGameObject(name, &root.transform());
  engine::ui::EnsureRectTransform(go).Stretch();
  go.AddComponent<engine::ui::CanvasGroup>();
  auto& image = go.AddComponent<engine::ui::Image>();
  image.SetColor(engine::Color::FromRgb(rgb, alpha));
  return go;
}

engine::ui::Image& Preview(engine::GameObject& root, const std::string& name, engine::Vec2 size,
                           engine::Vec2 at) {
  engine::ui::Image& image = AddPicture(root, name, {size.x * kPreviewScale, size.y * kPreviewScale}, at);
  // Stays hidden until ShowPreview finds a drawing for it, so a part without one shows no empty
  // picture.
  image.gameObject().SetActive(false);
  return image;
}

}  // namespace

// The builder keeps a copy of the actions and gives it to each menu it makes. Children created
// later are drawn in front of earlier ones, so the order of the calls below is part of the layout.
void SproutMenu::RegisterTemplate(engine::Resources& resources, MenuActions actions) {
  resources.RegisterTemplate("Menus/SproutMenu", [actions](engine::GameObject& root) {
    engine::EngineContext& engine = root.engine();
    engine::ui::EnsureRectTransform(root).Stretch();
    SproutMenu& menu = root.AddComponent<SproutMenu>();
    menu.actions = actions;

    AddMeadow(root, 400.0f);

    // Body, face and leaves of the drawings' own proportions (140×150, 80×60, 100×90).
    menu.imgPelos = &Preview(root, "imgPelos", {100.0f, 90.0f}, {0.0f, 330.0f});
    // Created after the leaves and before the face, so the body covers the foot of the leaves and
    // the face lies on the body.
    menu.imgNabo = &Preview(root, "imgNabo", {140.0f, 150.0f}, {0.0f, 60.0f});
    menu.imgCara = &Preview(root, "imgCara", {80.0f, 60.0f}, {0.0f, 40.0f});

    menu.canvasBackHole = &Layer(root, "canvasBackHole", kNight, 0.8f);
    // In front of canvasBackHole, so the turnip is fully hidden at first and both layers have to
    // fade before it is seen clearly.
    menu.canvasBackBlack = &Layer(root, "canvasBackBlack", kNight, 1.0f);

    engine::GameObject& prompt = engine.CreateGameObject("goTxtClick", &root.transform());
    engine::ui::RectTransform& promptRect = engine::ui::EnsureRectTransform(prompt);
    promptRect.SetSizeDelta({1200.0f, 100.0f});
    promptRect.SetAnchoredPosition({0.0f, -380.0f});
    // FadeOut needs this group to fade and hide the prompt; the blink works on the text itself, so
    // the two do not write the same alpha.
    prompt.AddComponent<engine::ui::CanvasGroup>();
    menu.goTxtClick = &prompt;
    menu.txtClick = &AddLabel(prompt, "txtClick", "txtClick", {1200.0f, 100.0f}, {0.0f, 0.0f}, 56, kPaper);

    engine::GameObject& heading = engine.CreateGameObject("goTxtNameYourTurnip", &root.transform());
    engine::ui::RectTransform& headingRect = engine::ui::EnsureRectTransform(heading);
    headingRect.SetSizeDelta({1200.0f, 90.0f});
    headingRect.SetAnchoredPosition({0.0f, kHeadingY});
    menu.goTxtNameYourTurnip = &heading;
    menu.txtNameYourTurnip = &AddLabel(heading, "txtNameYourTurnip", "txtNameYourTurnip", {1200.0f, 90.0f},
                                       {0.0f, 0.0f}, 56, kInk);

    engine::GameObject& field = engine.CreateGameObject("inputName", &root.transform());
    engine::ui::RectTransform& fieldRect = engine::ui::EnsureRectTransform(field);
    fieldRect.SetSizeDelta({600.0f, 90.0f});
    // With centred pivots the field spans -470 to 130 and the button, 320 wide at 300, starts at
    // 140, which leaves a gap of 10. Changing one width means moving the other.
    fieldRect.SetAnchoredPosition({-170.0f, kNameFieldY});
    auto& fieldBack = field.AddComponent<engine::ui::Image>();
    fieldBack.SetColor(engine::Color::FromRgb(kCard));
    auto& input = field.AddComponent<engine::ui::InputField>();
    input.SetTargetGraphic(&fieldBack);
    input.SetCharacterLimit(kNameCharacters);
    engine::ui::Text& typed = AddLabel(field, "txtName", "", {560.0f, 80.0f}, {0.0f, 0.0f}, 48, kInk,
                                       engine::ui::TextAnchor::MiddleLeft);
    // The name stays on one line; the label is 560 wide in a field of 600, which leaves 20 at each
    // side.
    typed.SetWrap(false);
    input.SetTextComponent(&typed);
    menu.inputName = &input;
    menu.firstButtonToSelect = &field;

    menu.goBtContinue =
        &AddMenuButton(root, "btContinue", "txtContinue", {300.0f, kNameFieldY}, {320.0f, 90.0f});

    // Created last so that it covers everything else, the prompt and the button included, until
    // InitAnim fades it.
    menu.canvasLoader = &Layer(root, "canvasLoader", kCurtain, 1.0f);
  });
}

}  // namespace sprigel
