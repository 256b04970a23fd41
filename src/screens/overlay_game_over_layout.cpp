// The game-over card's layout on a 1920 × 1080 canvas: the tombstone card and its two other pages,
// the polaroid frame with a window onto the stage, the goals panel at the right, the recap, the
// button row with the page strip and the replay above it.

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/resources.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "screens/card_page_control.hpp"
#include "screens/card_widgets.hpp"
#include "screens/life_recap.hpp"
#include "screens/localizable_text.hpp"
#include "screens/overlay_game_over.hpp"
#include "screens/overlay_slide.hpp"
#include "screens/tombstone_art.hpp"

#include <string>

namespace sprigel {

namespace {
using card_widgets::AddPanel;
using card_widgets::AddRect;
using card_widgets::AddText;
using card_widgets::kPaper;
// Positions here are measured from the canvas centre, so the bottom edge is at -540. A button 90
// high at -450 spans -495 to -405 and leaves a margin of 45 below it. The recap's two buttons use
// the same height.
constexpr float kButtonsY = -450.0f;
// The goals panel has room for just these three lines; one more would fall below its lower edge.
constexpr int kGoalItems = 3;
constexpr engine::Vec2 kButtonSize{360.0f, 90.0f};
constexpr engine::Vec2 kPageSize{1000.0f, 730.0f};
// A sheet 730 high centred at 15 reaches from -350 to 380. That keeps it clear of the button row,
// whose top is at -405, and of the replay button, whose lower edge is at 400. A taller sheet needs
// those numbers checked again.
constexpr engine::Vec2 kPageAt{0.0f, 15.0f};
constexpr float kPageControlY = 460.0f;
// Top left, away from the row: a quick left or right along the row never lands on it.
constexpr engine::Vec2 kReplayAt{-620.0f, 440.0f};

// Makes a button whose caption comes from a text key: AddOverlayButton hands back the caption
// through the handle, and LocalizableText goes on that caption's object, not on the button. The
// size set here replaces the 260 × 90 that AddOverlayButton gives.
engine::GameObject& AddKeyedButton(engine::GameObject& parent, const std::string& name, engine::Vec2 position,
                                   const std::string& key) {
  engine::Handle<engine::ui::Text> caption;
  engine::GameObject& button = AddOverlayButton(parent, name, position, caption);
  engine::ui::EnsureRectTransform(button).SetSizeDelta(kButtonSize);
  caption->gameObject().AddComponent<LocalizableText>(key);
  return button;
}

// Both tombstone sprites are kept on the overlay so that the picture can be exchanged later; it
// starts with the normal one. At 1000 high and centred at -180, the card spans 320 down to -680,
// so its lowest 140 units hang below the canvas edge.
void BuildCard(engine::GameObject& root, OverlayGameOver& overlay) {
  engine::GameObject& content =
      AddRect(root, "goContent", {900.0f, 1000.0f}, {0.0f, OverlayGameOver::kCardY});
  overlay.goContent = &content;
  overlay.sprLapidaNormal = TombstoneSprite();
  overlay.sprLapidaJP = TombstoneSpriteJp();
  auto& lapida = content.AddComponent<engine::ui::Image>(overlay.sprLapidaNormal);
  // The stone is decoration and must not catch the pointer.
  lapida.SetRaycastTarget(false);
  overlay.imgLapida = &lapida;
  overlay.txtTitle = &AddText(content, "txtTitle", {640.0f, 90.0f}, {0.0f, 290.0f}, 58);
  overlay.txtRecap = &AddText(content, "txtRecap", {600.0f, 420.0f}, {0.0f, -50.0f}, 32);
}

// Four strips leave a hole rather than covering it, since the capture takes what is on the screen.
// The sides span y -210 to 310, the top strip begins at 310 and the bottom one ends at -210, so
// they meet without gap or overlap.
void BuildPolaroid(engine::GameObject& root, OverlayGameOver& overlay) {
  // Its window frames the top of the stone, with the name on it.
  engine::GameObject& polaroid = AddRect(root, "goPolaroid", {600.0f, 700.0f}, {0.0f, 130.0f});
  overlay.goPolaroid = &polaroid;
  overlay.cgPolaroid = &polaroid.AddComponent<engine::ui::CanvasGroup>();
  // A white frame round a window, through which the stage shows.
  AddPanel(polaroid, "frameTop", {600.0f, 40.0f}, {0.0f, 330.0f}, 0xFFFFFF);
  AddPanel(polaroid, "frameLeft", {40.0f, 520.0f}, {-280.0f, 50.0f}, 0xFFFFFF);
  AddPanel(polaroid, "frameRight", {40.0f, 520.0f}, {280.0f, 50.0f}, 0xFFFFFF);
  AddPanel(polaroid, "frameBottom", {600.0f, 140.0f}, {0.0f, -280.0f}, 0xFFFFFF);
  // Must match the hole exactly: 520 wide between the side strips and 520 high around y 50. If it
  // were larger, the white frame would get into the picture. On the canvas it covers y -80 to 440,
  // and the title on the stone sits at 290 - 180 = 110, inside it.
  overlay.rtPolaroidToCapture = &engine::ui::EnsureRectTransform(
      AddRect(polaroid, "rtPolaroidToCapture", {520.0f, 520.0f}, {0.0f, 50.0f}));
  // Title and names both lie on the bottom strip, which spans -350 to -210, and so stay out of the
  // captured square.
  overlay.txtPolaroidTitle = &AddText(polaroid, "txtPolaroidTitle", {560.0f, 60.0f}, {0.0f, -250.0f}, 40);
  overlay.txtPolaroidNames = &AddText(polaroid, "txtPolaroidNames", {560.0f, 50.0f}, {0.0f, -310.0f}, 30);
}

void BuildGoals(engine::GameObject& root, OverlayGameOver& overlay) {
  engine::GameObject& goals = AddRect(root, "goGoals", {560.0f, 420.0f}, {0.0f, 120.0f});
  engine::ui::RectTransform& rect = engine::ui::EnsureRectTransform(goals);
  // Anchor and pivot both sit at the middle of the right edge, so an x of 0 puts the panel flush
  // against the right side of the canvas whatever its width.
  rect.SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
  rect.SetPivot({1.0f, 0.5f});
  // The position counts from the anchor to the pivot, so it is set after both have their final
  // values.
  rect.SetAnchoredPosition({0.0f, 120.0f});
  goals.AddComponent<engine::ui::Image>().SetColor(engine::Color::FromRgb(kPaper, 0.95f));
  overlay.goGoals = &goals;
  overlay.rtGoals = &rect;
  overlay.cgGoals = &goals.AddComponent<engine::ui::CanvasGroup>();
  engine::ui::Text& title = AddText(goals, "txtMission", {500.0f, 70.0f}, {0.0f, 160.0f}, 44);
  title.gameObject().AddComponent<LocalizableText>("txtMission");
  for (int i = 0; i < kGoalItems; ++i) {
    // Lines are 110 apart and 100 high: their centres are 60, -50 and -160, and the last one ends
    // at -210, the lower edge of the 420 high panel.
    const float y = 60.0f - 110.0f * static_cast<float>(i);
    engine::ui::Text& text = AddText(goals, "txtGoal" + std::to_string(i), {430.0f, 100.0f}, {35.0f, y}, 30);
    // The box goes with its goal's text.
    engine::GameObject& box =
        AddPanel(text.gameObject(), "goalBox", {44.0f, 44.0f}, {-260.0f, 0.0f}, 0xD8CFB8).gameObject();
    engine::ui::Image& check = AddPanel(box, "goImgCheck", {30.0f, 30.0f}, {0.0f, 0.0f}, 0x4E9A3A);
    // Check and text are added in the same pass, so index i means the same goal in _itemGoalChecks
    // and _itemGoals. The check is kept as an object of its own and can be switched without
    // touching its box.
    overlay._itemGoalChecks.emplace_back(&check.gameObject());
    text.SetAlignment(engine::ui::TextAnchor::MiddleLeft);
    overlay._itemGoals.emplace_back(&text);
  }
}

// The recap is a layer of its own with its own buttons, under one CanvasGroup so that it can be
// faded as a whole. The frame is 800 wide around a picture of 760, which leaves a white border of
// 20 on the four sides.
void BuildRecap(engine::GameObject& root, OverlayGameOver& overlay) {
  engine::GameObject& holder = root.engine().CreateGameObject("goLifeRecap", &root.transform());
  engine::ui::EnsureRectTransform(holder).Stretch();
  LifeRecap& recap = holder.AddComponent<LifeRecap>();
  recap._canvasGroup = &holder.AddComponent<engine::ui::CanvasGroup>();
  AddPanel(holder, "recapFrame", {800.0f, 800.0f}, {0.0f, 70.0f}, 0xFFFFFF);
  engine::GameObject& picture = AddRect(holder, "imgLifeRecap", {760.0f, 760.0f}, {0.0f, 70.0f});
  recap.imgLifeRecap = &picture.AddComponent<engine::ui::RawImage>();
  AddKeyedButton(holder, "btVolver", {-220.0f, kButtonsY}, "txtBack");
  recap.goBtSave = &AddKeyedButton(holder, "btGuardar", {220.0f, kButtonsY}, "txtSaveVideo");
  overlay._lifeRecap = &recap;
}

// The journal and the family tree, each on a sheet of paper over the card's place.
void BuildPageSheets(engine::GameObject& root, OverlayGameOver& overlay) {
  auto sheet = [&root](const std::string& name) -> engine::GameObject& {
    engine::GameObject& page = AddRect(root, name, kPageSize, kPageAt);
    page.AddComponent<engine::ui::Image>().SetColor(engine::Color::FromRgb(kPaper, 0.97f));
    // Both sheets start hidden, so the tombstone is the page in view at first.
    page.SetActive(false);
    return page;
  };
  overlay.goPageJournal = &sheet("goPageJournal");
  overlay.goPageFamily = &sheet("goPageFamily");
}

// The next and menu buttons are made without a text key, and their captions go to the overlay's
// handles, because their wording is set by the overlay. The watch and replay buttons have fixed
// keys instead. Centres at -620, 0 and 620 with a width of 360 leave gaps of 260.
void BuildButtons(engine::GameObject& root, OverlayGameOver& overlay) {
  engine::GameObject& row = root.engine().CreateGameObject("goButtons", &root.transform());
  engine::ui::EnsureRectTransform(row).Stretch();
  overlay.goButtons = &row;
  engine::GameObject& next =
      AddOverlayButton(row, "btNextOrRestart", {620.0f, kButtonsY}, overlay.txtButtonRight);
  engine::ui::EnsureRectTransform(next).SetSizeDelta(kButtonSize);
  engine::GameObject& menu = AddOverlayButton(row, "btMenu", {-620.0f, kButtonsY}, overlay.txtButtonMenu);
  engine::ui::EnsureRectTransform(menu).SetSizeDelta(kButtonSize);
  overlay.goBtResumen = &AddKeyedButton(row, "btResumen", {0.0f, kButtonsY}, "txtWatchLife");
  // Above the row: the strip that turns the pages, and the seed with the way to live it again.
  overlay.pageControl =
      &CardPageControl::Build(row, "pageControl", OverlayGameOver::kPages, {0.0f, kPageControlY});
  engine::GameObject& replay = AddKeyedButton(row, "btReplay", kReplayAt, "txtReplayLife");
  // Replaces the row's size that AddKeyedButton has just set.
  engine::ui::EnsureRectTransform(replay).SetSizeDelta({400.0f, 80.0f});
  overlay.goBtReplay = &replay;
  // The seed sits 70 above the replay button's centre: it spans 490 to 530, which is 10 above the
  // button and 10 below the top of the canvas.
  overlay.txtSeed = &AddText(row, "txtSeed", {420.0f, 40.0f}, {kReplayAt.x, kReplayAt.y + 70.0f}, 24, kPaper);
  overlay.firstButtonToSelect = &next;
}
}  // namespace

void OverlayGameOver::RegisterTemplate(engine::Resources& resources) {
  resources.RegisterTemplate("Menus/OverlayGameOver", [](engine::GameObject& root) {
    engine::ui::EnsureRectTransform(root).Stretch();
    engine::GameObject& bg = AddBackdrop(root, 0x1B1A2E, 0.85f);
    // The component has to exist before the builders run, as they store their handles in it. The
    // pieces become children of the root in the order of the calls, with the backdrop first, the
    // polaroid after the card it frames and the button row last.
    OverlayGameOver& overlay = root.AddComponent<OverlayGameOver>();
    overlay.goBackground = &bg;
    BuildCard(root, overlay);
    BuildGoals(root, overlay);
    BuildPageSheets(root, overlay);
    BuildPolaroid(root, overlay);
    BuildRecap(root, overlay);
    BuildButtons(root, overlay);
  });
}

}  // namespace sprigel
