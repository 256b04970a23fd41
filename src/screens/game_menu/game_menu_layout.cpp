// GameMenu: the layout of "Menus/GameMenu", drawn with the HUD's own drawings.

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/resources.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "input/hm_button.hpp"
#include "screens/game_menu/bar_relation_points.hpp"
#include "screens/game_menu/game_menu.hpp"
#include "screens/game_menu/hud_parts.hpp"
#include "screens/game_menu/item_goal.hpp"
#include "screens/game_menu/line_relations_counter.hpp"
#include "screens/game_menu/polaroid_photo.hpp"
#include "screens/game_menu/tutorial.hpp"
#include "screens/game_menu/vital_bar.hpp"
#include "screens/ui_button_bridge.hpp"

namespace sprigel {

namespace {
// Builds the HUD in code instead of loading it from a scene. RegisterTemplate stores a builder
// that adds a GameMenu to a new root, gives it its actions and calls BuildLayout, which creates
// the parts and keeps handles to them for the rest of the screen's code. Siblings created later
// are drawn over earlier ones, so the order of the blocks is part of the layout. Positions are
// offsets of a part's centre from its anchor.
constexpr std::uint32_t kInk = 0x3B2A1E;
constexpr std::uint32_t kPaper = 0xFFF8E7;
// Anchors are fractions of the parent, x from the left and y from the bottom. Offsets from the
// right or top edge are therefore negative to stay on screen: the pause button, 110 wide at -85
// from the right, covers 30 to 140 units from that edge.
constexpr engine::Vec2 kTopLeft{0.0f, 1.0f};
constexpr engine::Vec2 kTopRight{1.0f, 1.0f};
constexpr engine::Vec2 kBottom{0.5f, 0.0f};
constexpr engine::Vec2 kTop{0.5f, 1.0f};

engine::GameObject& AddHudButton(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                                 engine::Vec2 position, std::string_view art,
                                 engine::Vec2 anchor = {0.5f, 0.5f}) {
  engine::ui::Image& image = hud::AddImage(parent, name, size, position, art, 0xF2C14E, anchor);
  // The image must take pointer hits, or the button on it could not be pressed by pointer.
  image.SetRaycastTarget(true);
  engine::GameObject& go = image.gameObject();
  go.AddComponent<engine::ui::Button>();
  go.AddComponent<UiButtonBridge>();
  go.AddComponent<HMButton>();
  return go;
}

// A button with its icon and a caption-free face: the three interaction kinds and the answers.
engine::GameObject& AddIconButton(engine::GameObject& parent, const std::string& name, float x,
                                  std::string_view icon) {
  engine::GameObject& button = AddHudButton(parent, name, {96.0f, 96.0f}, {x, 0.0f}, "hud_button_round");
  // The icon has to stay the button's first child: BuildLayout fetches the sorry button's icon as
  // child 0.
  hud::AddImage(button, "icon", {64.0f, 64.0f}, {0.0f, 0.0f}, icon, kInk);
  return button;
}
}  // namespace

// Meant to run once on a fresh root. A second run would build a second set of parts and append
// more entries to lineRelationCounters and _itemGoals.
void GameMenu::BuildLayout() {
  engine::GameObject& root = gameObject();
  engine::ui::EnsureRectTransform(root).Stretch();
  // The stage is created on its own rather than under the root, so it is not part of the HUD's
  // layer and does not fade with it.
  engine::GameObject& stage = engine().CreateGameObject("Stage");
  goStage = &stage;

  engine::GameObject& ui = hud::AddRect(root, "goUI", {0.0f, 0.0f}, {0.0f, 0.0f});
  // Made with no size and then stretched, so the layer follows its parent's size. The full-screen
  // layers below are made the same way.
  engine::ui::EnsureRectTransform(ui).Stretch();
  goUI = &ui;
  // One group over the whole layer lets the HUD fade as one; the polaroid and the curtain hang
  // from the root and are not affected.
  cgUI = &ui.AddComponent<engine::ui::CanvasGroup>();

  // The floating bars sit under every panel.
  engine::GameObject& bars = hud::AddRect(ui, "rtRelationshipBars", {0.0f, 0.0f}, {0.0f, 0.0f});
  engine::ui::EnsureRectTransform(bars).Stretch();
  rtRelationshipBars = &bars;

  // The player's needs panel, top left.
  engine::GameObject& needs = hud::AddRect(ui, "rtNeedsPanel", {380.0f, 360.0f}, {210.0f, -200.0f}, kTopLeft);
  _rtNeedsPanel = &engine::ui::EnsureRectTransform(needs);
  hud::AddImage(needs, "imgPanel", {380.0f, 360.0f}, {0.0f, 0.0f}, "hud_panel", kPaper);
  _txtName = &hud::AddText(needs, "txtName", {340.0f, 40.0f}, {0.0f, 145.0f}, 30, kInk);
  // Kinds and names are paired by index and must keep the order of _vitalBars: physical contact,
  // belonging, intimacy, life. Both needs panels use these arrays.
  const std::array<VitalBarColorType, 4> kinds{VitalBarColorType::Dynamic, VitalBarColorType::Dynamic,
                                               VitalBarColorType::Dynamic, VitalBarColorType::Life};
  const std::array<const char*, 4> names{"vitalBarPhysicalContact", "vitalBarBelonging", "vitalBarIntimacy",
                                         "vitalBarLifeExpectancy"};
  // Rows are 68 apart, at y = 80, 12, -56 and -124, inside a panel that reaches down to -180.
  for (std::size_t i = 0; i < 4; ++i)
    _vitalBars[i] = &VitalBar::Build(needs, names[i], 80.0f - 68.0f * static_cast<float>(i), kinds[i]);

  // The other's needs panel, top right of the player's.
  engine::ui::CanvasGroup& other =
      hud::AddGroup(ui, "goNeedsPanelOther", {380.0f, 360.0f}, {610.0f, -200.0f}, false, kTopLeft);
  // Centred 610 from the left and 380 wide, this panel covers 420 to 800, which leaves 20 units
  // after the player's panel, ending at 400.
  cgNeedsPanelOther = &other;
  hud::AddImage(other.gameObject(), "imgPanel", {380.0f, 360.0f}, {0.0f, 0.0f}, "hud_panel_other", kPaper);
  _txtNameOther =
      &hud::AddText(other.gameObject(), "txtNameOther", {340.0f, 40.0f}, {0.0f, 145.0f}, 30, kInk);
  for (std::size_t i = 0; i < 4; ++i)
    _vitalBarsOther[i] = &VitalBar::Build(other.gameObject(), std::string(names[i]) + "Other",
                                          80.0f - 68.0f * static_cast<float>(i), kinds[i]);

  // The interaction panel over the selected character.
  engine::ui::CanvasGroup& panel =
      hud::AddGroup(ui, "goInteractionsPanel", {420.0f, 300.0f}, {0.0f, 0.0f}, false);
  cgInteractionsPanel = &panel;
  engine::GameObject& p = panel.gameObject();
  hud::AddImage(p, "imgPanel", {420.0f, 300.0f}, {0.0f, 0.0f}, "hud_panel_interaction", kPaper);
  txtNameSelected = &hud::AddText(p, "txtNameSelected", {380.0f, 34.0f}, {0.0f, 125.0f}, 26, kInk);
  txtInteractionsPanel = &hud::AddText(p, "txtInteractionsPanel", {380.0f, 30.0f}, {0.0f, 60.0f}, 24, kInk);
  BarRelationPoints& panelBar = BarRelationPoints::Build(p, "barRelationInteractionsPanel");
  // Being a child of the panel, this bar moves and fades with it, unlike the floating bars under
  // rtRelationshipBars.
  engine::ui::EnsureRectTransform(panelBar.gameObject()).SetAnchoredPosition({0.0f, 20.0f});
  panelBar.SetPositionInInterface(true);
  barRelationInteractionsPanel = &panelBar;
  engine::GameObject& buttons = hud::AddRect(p, "goButtonsInteractions", {400.0f, 110.0f}, {0.0f, -55.0f});
  goButtonsInteractions = &buttons;
  // The order here is physical contact, intimacy, belonging, which is not the order of _vitalBars.
  // _chanceBars follows this one, so an index must not be carried from one array to the other.
  const std::array<const char*, 3> kButtons{"btPhysicalContact", "btIntimacy", "btBelonging"};
  const std::array<const char*, 3> kIcons{"hud_icon_physical", "hud_icon_intimacy", "hud_icon_belonging"};
  for (std::size_t k = 0; k < 3; ++k) {
    // Gives x = -125, 0 and 125, so buttons 96 wide stand 29 apart.
    const float x = (static_cast<float>(k) - 1.0f) * 125.0f;
    AddIconButton(buttons, kButtons[k], x, kIcons[k]);
    // The chance of each kind, under its button.
    VitalBar& chance =
        VitalBar::Build(buttons, std::string("chance") + kButtons[k], -58.0f, VitalBarColorType::Dynamic);
    // Build takes only a height, so the column is set afterwards. At y = -58 the bar's centre lies
    // 10 units under its button, whose lower edge is at -48.
    engine::ui::RectTransform& rect = engine::ui::EnsureRectTransform(chance.gameObject());
    rect.SetAnchoredPositionX(x);
    // The bar is the same kind that fills a row of the needs panel; it is narrowed because three
    // of them share this row.
    chance.gameObject().transform().SetLocalScale({0.38f, 0.6f, 1.0f});
    _chanceBars[k] = &chance;
  }
  // Takes the same place and size as goButtonsInteractions, so only one of the two rows should be
  // active at a time; this one starts switched off.
  engine::GameObject& rps = hud::AddRect(p, "goButtonsRockPaperScissors", {400.0f, 110.0f}, {0.0f, -55.0f});
  goButtonsRockPaperScissors = &rps;
  AddIconButton(rps, "btRock", -125.0f, "hud_reaction_rock");
  AddIconButton(rps, "btPaper", 0.0f, "hud_reaction_paper");
  AddIconButton(rps, "btScissors", 125.0f, "hud_reaction_scissors");
  rps.SetActive(false);

  // The reaction bubble and the counter-reaction panel.
  engine::ui::CanvasGroup& bubble =
      hud::AddGroup(ui, "goReactionPanel", {120.0f, 120.0f}, {0.0f, 0.0f}, false);
  cgReactionPanel = &bubble;
  hud::AddImage(bubble.gameObject(), "imgBubble", {120.0f, 120.0f}, {0.0f, 0.0f}, "hud_bubble", 0xFFFFFF);
  // The icon is a separate image on the bubble, so the reaction can change without touching the
  // bubble.
  imgReaction = &hud::AddImage(bubble.gameObject(), "imgReaction", {80.0f, 80.0f}, {0.0f, 6.0f},
                               "hud_reaction_neutral", kInk);
  engine::ui::CanvasGroup& counter =
      hud::AddGroup(ui, "goCounterReactionPanel", {400.0f, 130.0f}, {0.0f, 0.0f}, false);
  cgCounterReactionPanel = &counter;
  hud::AddImage(counter.gameObject(), "imgPanel", {400.0f, 130.0f}, {0.0f, 0.0f}, "hud_panel_counter",
                kPaper);
  AddIconButton(counter.gameObject(), "btOffend", -125.0f, "hud_counter_offend");
  AddIconButton(counter.gameObject(), "btIndiference", 0.0f, "hud_counter_ignore");
  engine::GameObject& sorry = AddIconButton(counter.gameObject(), "btSorry", 125.0f, "hud_counter_sorry");
  // Finds the icon by position, so this breaks if AddIconButton ever adds another child before it.
  // The handle lets the icon's drawing change while the button stays.
  imgCounterReactionSorryCry = sorry.transform().GetChild(0).gameObject().GetComponent<engine::ui::Image>();

  // The relation counters and the mission's goals, top right.
  engine::ui::CanvasGroup& counters =
      hud::AddGroup(ui, "goRelationCounters", {420.0f, 700.0f}, {-220.0f, -400.0f}, false, kTopRight);
  cgRelationCounters = &counters;
  engine::GameObject& c = counters.gameObject();
  hud::AddImage(c, "imgPanel", {420.0f, 700.0f}, {0.0f, 0.0f}, "hud_panel_counters", kPaper);
  // A running height from the top of the panel down. The nine relationship lines go from 310 to
  // -26 in steps of 42, the pet line lands at -68, the goals' heading at -124 and the goals at
  // -174, -224 and -274. The panel ends at -350, so one more line shifts everything below it but
  // still fits.
  float y = 310.0f;
  for (RelationshipType type :
       {RelationshipType::Parent, RelationshipType::Brother, RelationshipType::Son, RelationshipType::Enemies,
        RelationshipType::Known, RelationshipType::Friends, RelationshipType::BestFriends,
        RelationshipType::Romantic, RelationshipType::Partner}) {
    lineRelationCounters.emplace_back(
        &LineRelationsCounter::Build(c, y, false, type, RelationshipTypePet::Pet));
    y -= 42.0f;
  }
  // The pet line comes after the loop, which makes it the last entry of lineRelationCounters, at
  // index 9.
  lineRelationCounters.emplace_back(
      &LineRelationsCounter::Build(c, y, true, RelationshipType::Pet, RelationshipTypePet::Pet));
  y -= 56.0f;
  goTxtLifeGoals = &hud::AddText(c, "goTxtLifeGoals", {380.0f, 34.0f}, {0.0f, y}, 26, kInk).gameObject();
  // Three goal rows are built whatever the number of objectives, so the code that fills them has
  // to handle rows left over.
  for (int i = 0; i < 3; ++i) {
    y -= 50.0f;
    _itemGoals.emplace_back(&ItemGoal::Build(c, y));
  }

  // The banner above the top edge, the warning signs, the pause, walk and hats buttons.
  engine::ui::CanvasGroup& banner =
      hud::AddGroup(ui, "rtBanner", {900.0f, 170.0f}, {0.0f, 145.0f}, false, kTop);
  // The banner is 170 high and centred 145 above the top edge, so its lower edge is 60 units off
  // screen until it is moved down.
  cgBanner = &banner;
  imgBanner = &hud::AddImage(banner.gameObject(), "imgBanner", {900.0f, 170.0f}, {0.0f, 0.0f}, "hud_banner",
                             0xFFFFFF);
  txtBannerTitle =
      &hud::AddText(banner.gameObject(), "txtBannerTitle", {860.0f, 64.0f}, {0.0f, 34.0f}, 54, kInk);
  // Long titles shrink from 54 down to 32 to fit the box; the subtitle does the same between 30
  // and 18.
  txtBannerTitle->SetBestFit(true, 32, 54);
  txtBannerSubTitle =
      &hud::AddText(banner.gameObject(), "txtBannerSubTitle", {860.0f, 72.0f}, {0.0f, -36.0f}, 30, kInk);
  txtBannerSubTitle->SetBestFit(true, 18, 30);
  // The order must match that of goWarnings: topota, moths, lightning. The signs stand side by
  // side at x = -200, 0 and 200.
  const std::array<const char*, 3> kSigns{"hud_warning_topota", "hud_warning_moths", "hud_warning_lightning"};
  for (std::size_t k = 0; k < 3; ++k) {
    engine::GameObject& sign =
        hud::AddImage(ui, std::string("goWarning") + std::to_string(k), {160.0f, 160.0f},
                      {(static_cast<float>(k) - 1.0f) * 200.0f, -260.0f}, kSigns[k], 0xFA7474, kTop)
            .gameObject();
    sign.SetActive(false);
    goWarnings[k] = &sign;
  }
  engine::GameObject& pause =
      AddHudButton(ui, "btPause", {110.0f, 110.0f}, {-85.0f, -85.0f}, "hud_button_pause", kTopRight);
  // Pause, walk and hats each get a group of their own, so each can fade apart from the rest of
  // the HUD.
  pause.AddComponent<engine::ui::CanvasGroup>();
  goBtPause = &pause;
  engine::GameObject& walk =
      AddHudButton(ui, "btWalk", {170.0f, 170.0f}, {-130.0f, 130.0f}, "hud_button_walk", {1.0f, 0.0f});
  walk.AddComponent<engine::ui::CanvasGroup>();
  goBtWalk = &walk;
  // Covers 155 to 265 units from the right edge, 15 clear of the pause button. Both lie over the
  // area of the relation counters and are created after them, so they are drawn on top.
  engine::GameObject& hats =
      AddHudButton(ui, "btHats", {110.0f, 110.0f}, {-210.0f, -85.0f}, "hud_button_hats", kTopRight);
  hats.AddComponent<engine::ui::CanvasGroup>();
  goBtHats = &hats;

  // The tutorial's banner and arrows over the rest of the HUD.
  _tutorial = &Tutorial::Build(ui);

  // The item's message from below and the small panel over the candidate recipient.
  engine::ui::CanvasGroup& message =
      hud::AddGroup(ui, "goCollectableObjectsMessage", {900.0f, 180.0f}, {0.0f, -200.0f}, false, kBottom);
  // Waits wholly below the screen: 180 high and centred at -200, its top edge is at -110.
  // ShowCollectableObjectMessage slides it up from there.
  cgCollectableObjectsMessage = &message;
  hud::AddImage(message.gameObject(), "imgPanel", {900.0f, 180.0f}, {0.0f, 0.0f}, "hud_panel_message",
                kPaper);
  // The drawing depends on the item, so ShowCollectableObjectMessage sets it at each pick-up, here
  // and on the recipient panel.
  imgCollectableObjectsMessage =
      &hud::AddImage(message.gameObject(), "imgItem", {120.0f, 120.0f}, {-360.0f, 0.0f}, "", 0xF2C14E);
  txtCollectableObjectsMessage =
      &hud::AddText(message.gameObject(), "txtMessage", {680.0f, 160.0f}, {70.0f, 0.0f}, 30, kInk);
  // The message joins two texts with a line break, and either may be wider than the box.
  txtCollectableObjectsMessage->SetWrap(true);
  engine::ui::CanvasGroup& recipient =
      hud::AddGroup(ui, "goCollectableObjectsPanel", {130.0f, 130.0f}, {0.0f, 0.0f}, false);
  // The position given here is only a start; UpdatePositionSelectingForObjectPanel places the
  // panel over the candidate's head.
  cgCollectableObjectsPanel = &recipient;
  hud::AddImage(recipient.gameObject(), "imgBubble", {130.0f, 130.0f}, {0.0f, 0.0f}, "hud_bubble", 0xFFFFFF);
  imgCollectableObjectsPanel =
      &hud::AddImage(recipient.gameObject(), "imgItem", {80.0f, 80.0f}, {0.0f, 6.0f}, "", 0xF2C14E);

  // The polaroid card, over everything but the curtain; it stands outside the HUD layer, which fades.
  engine::ui::CanvasGroup& polaroid = hud::AddGroup(root, "goPolaroid", {0.0f, 0.0f}, {0.0f, 0.0f}, false);
  engine::ui::EnsureRectTransform(polaroid.gameObject()).Stretch();
  cgPolaroid = &polaroid;
  engine::GameObject& card = hud::AddImage(polaroid.gameObject(), "rtPolaroidToCapture", {760.0f, 900.0f},
                                           {0.0f, 0.0f}, "hud_polaroid_frame", 0xFFFFFF)
                                 .gameObject();
  // Photograph, tape, texts and sticker are all children of this card, so they move with it and
  // this one rectangle covers them.
  rtPolaroidToCapture = &engine::ui::EnsureRectTransform(card);
  // The photograph fills the frame's window; the tape holds it at the top.
  engine::GameObject& photo = hud::AddRect(
      card, "riPolaroidPhoto",
      {static_cast<float>(PolaroidPhoto::kWidth), static_cast<float>(PolaroidPhoto::kHeight)}, {0.0f, 86.0f});
  // The photograph is only looked at, so it takes no pointer hits. Its size comes from
  // PolaroidPhoto's constants, while the frame around it has fixed numbers; changing one means
  // checking the other.
  photo.AddComponent<engine::ui::RawImage>().SetRaycastTarget(false);
  polaroidPhoto = &photo.AddComponent<PolaroidPhoto>();
  hud::AddImage(card, "imgTape", {170.0f, 50.0f}, {5.0f, 405.0f}, "hud_polaroid_tape", 0xF2E6C9);
  txtPolaroidTitle = &hud::AddText(card, "txtPolaroidTitle", {700.0f, 70.0f}, {0.0f, -300.0f}, 52, kInk);
  txtPolaroidNames = &hud::AddText(card, "txtPolaroidNames", {700.0f, 50.0f}, {0.0f, -370.0f}, 30, kInk);
  // Stays inside the 760 by 900 card: its right edge is at 370 of 380 and its top at 430 of 450.
  // Moved further out, it would stick out of the card's rectangle.
  imgSticker = &hud::AddImage(card, "imgSticker", {200.0f, 200.0f}, {270.0f, 330.0f}, "", 0xF2C14E);

  // The curtain in front of all.
  engine::ui::CanvasGroup& curtain = hud::AddGroup(root, "canvasLoader", {0.0f, 0.0f}, {0.0f, 0.0f}, true);
  engine::ui::EnsureRectTransform(curtain.gameObject()).Stretch();
  hud::AddImage(curtain.gameObject(), "imgCurtain", {0.0f, 0.0f}, {0.0f, 0.0f}, "", kPaper);
  // The image was made with no size and would cover nothing until stretched. It is the curtain's
  // only child, hence index 0.
  engine::ui::EnsureRectTransform(curtain.gameObject().transform().GetChild(0).gameObject()).Stretch();
  _canvasLoader = &curtain;
}

// The builder keeps its own copy of the actions, so changing the caller's object after registering
// has no effect on menus built later.
void GameMenu::RegisterTemplate(engine::Resources& resources, Actions actions) {
  resources.RegisterTemplate("Menus/GameMenu", [actions](engine::GameObject& root) {
    GameMenu& menu = root.AddComponent<GameMenu>();
    // Each menu receives a separate copy, so replacing an action on one menu leaves the template
    // and the others as they were.
    menu.actions = actions;
    menu.BuildLayout();
  });
}

}  // namespace sprigel
