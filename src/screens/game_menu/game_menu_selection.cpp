// GameMenu: choosing a character and the interaction panel with its chances.

#include "data/constants.hpp"
#include "data/game_data.hpp"
#include "data/life_data.hpp"
#include "data/zevova_data.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_world.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "lib/textos.hpp"
#include "screens/game_menu/bar_relation_points.hpp"
#include "screens/game_menu/game_menu.hpp"
#include "screens/game_menu/hud_parts.hpp"
#include "screens/game_menu/hud_texts.hpp"
#include "screens/game_menu/vital_bar.hpp"
#include "screens/main_screens.hpp"
#include "simulation/interaction_chance.hpp"
#include "simulation/stage/clickable_character.hpp"
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/pet_manager.hpp"
#include "simulation/stage/zevova_manager.hpp"

#include <algorithm>
#include <cmath>

namespace sprigel {

namespace {
// Lets the player pick a character by stepping left or right or by pointing, and keeps a panel
// over the chosen one with the chances of the interactions on offer. Stepping runs through
// NextInRange into Select, which stores the pick and opens either the item-recipient panel or the
// interaction panel, while PointerPick returns a candidate without selecting it.
// ShowInteractionPanel settles which buttons and relation bar appear, then
// UpdatePositionInteraction places the panel and refreshes its figures. A choice goes to the
// controller first, and closing the panel then clears the selection.
constexpr float kLabelUp = 0.0f;
constexpr float kLabelDown = -46.0f;

}  // namespace

// Matches by address, not by content: `data` must be the very object a manager holds, so a copy of
// it finds nothing and gives null. The player is tried before the listed characters.
CharacterManager* GameMenu::ManagerOf(const CharacterData& data) const {
  GameController* c = _controller.get();
  if (c == nullptr) return nullptr;
  if (ZevovaManager* player = c->Player(); player != nullptr && &player->Data() == &data) return player;
  for (CharacterManager* m : c->ListZevovas()) {
    if (&m->Data() == &data) return m;
  }
  return nullptr;
}

// Two separate rules: for an item the test is made here, with both selection limits inclusive,
// while for an interaction the player is refused and the controller decides the rest.
bool GameMenu::Eligible(const CharacterManager& c, bool includePlayer) const {
  const GameController* controller = _controller.get();
  if (controller == nullptr) return false;
  // An item's recipient: anyone on screen who is free and alive, the player included.
  if (includePlayer) {
    const float x = c.PositionX();
    return !c.Data().died && !c.OnReactionOrInteraction() && x >= controller->LeftLimitSelection() &&
           x <= controller->RightLimitSelection();
  }
  return !c.IsPlayer() && controller->CanSelectForInteraction(c);
}

// Steps from the current selection, or from the player when there is none. With nobody further
// that way it wraps to the last one of the opposite direction, then tries the nearest on the
// opposite side. The candidate found is checked once at the end; if it is not eligible the result
// is null and no other is tried.
CharacterManager* GameMenu::NextInRange(bool right) {
  GameController* c = _controller.get();
  if (c == nullptr) return nullptr;
  const CharacterManager* reference = Selected();
  if (reference == nullptr) reference = c->Player();
  const bool includePlayer = _selectingForObject;
  CharacterManager* next = c->GetFirstZevovaInRange(right, reference, includePlayer);
  if (next == nullptr) next = c->GetLastZevovaInRange(!right, includePlayer);
  if (next == nullptr) next = c->GetFirstZevovaInRange(!right, reference, includePlayer);
  if (next != nullptr && !Eligible(*next, includePlayer)) next = nullptr;
  return next;
}

// Null means nobody can be chosen, and closes both panels. Otherwise the selection is stored
// before a panel opens, because ShowInteractionPanel reads it back through Selected() and returns
// early without one.
void GameMenu::Select(CharacterManager* next) {
  if (next == nullptr) {
    HideInteractionPanel(true);
    HideSelectingForObjectPanel();
    return;
  }
  _zevovaSelectedForInteraction = next;
  if (_selectingForObject) {
    ShowSelectingForObjectPanel();
  } else {
    ShowInteractionPanel();
  }
}

void GameMenu::SelectLeftNabo() {
  Main::Log("[GameMenu] SelectLeftNabo");
  Select(NextInRange(false));
}

void GameMenu::SelectRightNabo() {
  Main::Log("[GameMenu] SelectRightNabo");
  Select(NextInRange(true));
}

// Turns the pointer into a world position and gives up outside the selection limits. Eligibility
// is tested on the front character alone, so an ineligible one in front yields null even when an
// eligible one stands behind it.
CharacterManager* GameMenu::PointerPick(bool includePlayer) const {
  const GameController* c = _controller.get();
  const engine::Camera* camera = engine().renderWorld().mainCamera();
  if (c == nullptr || camera == nullptr) return nullptr;
  const engine::Vec2 mouse = engine().input().mousePosition();
  const engine::Vec3 world = camera->ScreenToWorldPoint({mouse.x, mouse.y, 0.0f});
  if (world.x < c->LeftLimitSelection() || world.x > c->RightLimitSelection()) return nullptr;
  // The touchable areas under the pointer; of those with the right tag, the one drawn in front.
  CharacterManager* front = nullptr;
  for (engine::Collider2D* hit : engine::Physics2D::OverlapPointAll(
           engine(), {world.x, world.y}, engine::LayerBit(GameController::kCharacterLayer))) {
    const engine::GameObject& area = hit->gameObject();
    const auto* clickable = area.GetComponent<ClickableCharacter>();
    if (clickable == nullptr) continue;
    if (!area.CompareTag(CharacterManager::TAG_OTHER_ZEVOVA) &&
        !(includePlayer && area.CompareTag(CharacterManager::TAG_CHARACTER)))
      continue;
    CharacterManager& m = clickable->Character();
    // The strict comparison keeps the earlier hit on a tie: with orders 3, 7 and 7, the first 7
    // stays in front.
    if (front == nullptr || m.SpriteOrder() > front->SpriteOrder()) front = &m;
  }
  return front != nullptr && Eligible(*front, includePlayer) ? front : nullptr;
}

// Compares the selection with the character whose points are showing, so repeated calls with no
// change do nothing. The old one is switched off before the new one is switched on, and a null
// selection just switches off.
void GameMenu::FollowSelectionPoints() {
  CharacterManager* selected = Selected();
  CharacterManager* shown = _pointsShownOn.get();
  if (selected == shown) return;
  if (shown != nullptr) shown->DisablePoints();
  if (selected != nullptr) selected->EnablePoints();
  _pointsShownOn = engine::Handle<CharacterManager>(selected);
}

void GameMenu::ShowInteractionPanel() {
  CharacterManager* selected = Selected();
  GameController* controller = _controller.get();
  if (selected == nullptr || controller == nullptr) return;
  if (GameData* game = controller->Game(); game != nullptr && !game->tuto2) {
    // The flag is set and saved before the tutorial ends, so this block runs once per game;
    // EndTutorial then starts the interaction tutorial.
    game->tuto2 = true;
    Save(actions.saveGame);
    EndTutorial(TutorialType::TUTORIAL_2_SELECT);
  }
  // Choosing someone while a counter-reaction is still on offer drops that offer: its panel closes
  // and the pending interaction is cancelled. One taking place in a grave is left alone.
  if (cgCounterReactionPanel && cgCounterReactionPanel->gameObject().activeSelf() &&
      !_counterReactionInGrave && controller->CounterReactionOffered()) {
    HideCounterReactionPanel(false);
    controller->CancelInteraction();
  }
  // Fades in from hidden only, so moving the selection from one character to another does not
  // restart the fade.
  if (engine::ui::CanvasGroup* panel = cgInteractionsPanel.get();
      panel != nullptr && !panel->gameObject().activeSelf())
    hud::FadeIn(*panel, kPanelFade);
  bool rps = false;
  if (!selected->IsPet()) {
    // The cast relies on the IsPet() test above it, since a pet's manager is not treated as a
    // ZevovaManager.
    ZevovaData& turnip = static_cast<ZevovaManager*>(selected)->Zevova();
    const GameData* game = controller->Game();
    // A hat the player has not unlocked replaces the usual buttons with rock, paper, scissors. No
    // hat, or no game data, counts as known. The answer is also written to the turnip's own data,
    // so it is refreshed on each showing.
    const bool unknownHat = turnip.hat != Hats::NO_HAT && game != nullptr &&
                            std::find(game->unlockedHats.begin(), game->unlockedHats.end(), turnip.hat) ==
                                game->unlockedHats.end();
    turnip.isRockPaperScissors = unknownHat;
    rps = unknownHat;
  }
  if (goButtonsInteractions) goButtonsInteractions->SetActive(!rps);
  if (goButtonsRockPaperScissors) goButtonsRockPaperScissors->SetActive(rps);
  ShowOtherBars(*selected);
  RemoveFloatingBar(*selected);
  BarRelationPoints* panelBar = barRelationInteractionsPanel.get();
  BarRelationPoints* walk = _barRelationWalkInHandToRomance.get();
  float labelY = kLabelUp;
  // When the selected character already owns the walking bar, that bar moves into the interface
  // and the panel's own is hidden, so the relation is not shown twice. For anyone else the walking
  // bar goes back out.
  if (walk != nullptr && walk->ZevovaManager() == selected) {
    walk->SetPositionInInterface(true);
    if (panelBar != nullptr) panelBar->gameObject().SetActive(false);
  } else {
    if (walk != nullptr) walk->SetPositionInInterface(false);
    const bool family = !selected->IsPet() && Constants::IsFamily(hud::TurnipRelation(selected->Data()));
    // Family members and rock, paper, scissors opponents get no relation bar, and the label drops
    // into the space it leaves.
    if (rps || family) {
      if (panelBar != nullptr) panelBar->gameObject().SetActive(false);
      labelY = kLabelDown;
    } else if (panelBar != nullptr) {
      panelBar->gameObject().SetActive(true);
      panelBar->EnableTexts();
      panelBar->Reset(BarRelationPointsType::InterfaceInteraction, selected, 0);
    }
  }
  // The label sits at 0 + 60 = 60 normally, and at -46 + 60 = 14 when lowered.
  if (txtInteractionsPanel)
    engine::ui::EnsureRectTransform(txtInteractionsPanel->gameObject()).SetAnchoredPositionY(labelY + 60.0f);
  _timeInteractionPanelSelected = engine().time().realtimeSinceStartup();
  controller->SetZevovaOnTop(*selected);
  // Comes last because it may close the panel again and clear the selection, if the character has
  // died or left the selection limits.
  UpdatePositionInteraction();
}

// Gives -1 when there is no figure to read: a type beyond the bars, a missing bar or a hidden one.
int GameMenu::ChanceShown(InteractionType type) const {
  const std::size_t index = static_cast<std::size_t>(type);
  if (index >= _chanceBars.size()) return -1;
  const VitalBar* bar = _chanceBars[index].get();
  if (bar == nullptr || !bar->gameObject().activeSelf()) return -1;
  return bar->LastValue();
}

// Refreshes position, texts and chances from current data, so it can be called repeatedly while
// the panel is open. It closes the panel itself once the selected character dies or passes a
// limit; standing exactly on a limit still counts as inside.
void GameMenu::UpdatePositionInteraction() {
  CharacterManager* selected = Selected();
  GameController* controller = _controller.get();
  engine::ui::CanvasGroup* panel = cgInteractionsPanel.get();
  if (selected == nullptr || controller == nullptr || panel == nullptr) return;
  const float x = selected->PositionX();
  if (x < controller->LeftLimitSelection() || x > controller->RightLimitSelection() ||
      selected->Data().died) {
    HideInteractionPanel(true);
    return;
  }
  PlaceOverHead(*panel, *selected, kAboveHead);
  if (engine::ui::Text* label = txtInteractionsPanel.get())
    label->SetText(Textos::getText(hud::RelationKey(selected->Data())));
  if (engine::ui::Text* name = txtNameSelected.get())
    name->SetText(hud::NameAge(selected->Data(), strYearSingle, strYearPlural));
  const ZevovaManager* player = controller->Player();
  // With this hat on the player the chance bars are hidden altogether, which also makes
  // ChanceShown return -1.
  const bool kamikaze = player != nullptr && player->Zevova().hat == Hats::HAT_14_Kamikaze;
  for (std::size_t k = 0; k < _chanceBars.size(); ++k) {
    VitalBar* bar = _chanceBars[k].get();
    if (bar == nullptr) continue;
    bar->gameObject().SetActive(!kamikaze);
    if (kamikaze || player == nullptr) continue;
    // The bar's index is cast straight to the interaction type, so the order of _chanceBars must
    // match the values of InteractionType.
    bar->Value(GetPercentPossibilityOfGoodInteraction(
        player->Zevova(), selected->Data(), static_cast<InteractionType>(k), controller->CurrentSeason()));
  }
  if (BarRelationPoints* bar = barRelationInteractionsPanel.get();
      bar != nullptr && bar->gameObject().activeSelf())
    bar->ResetTexts();
}

// Converts the head position into the parent's local space, because the anchored position is set
// there; without a parent the panel stays where it is.
void GameMenu::PlaceOverHead(engine::ui::CanvasGroup& panel, const CharacterManager& character, float above) {
  engine::ui::RectTransform& rect = engine::ui::EnsureRectTransform(panel.gameObject());
  engine::ui::RectTransform* parent = rect.parentRect();
  if (parent == nullptr) return;
  engine::Vec2 at = hud::WorldToLocal(*parent, hud::HeadOf(character));
  // Half the panel's height is added to the gap: a height of 80 with a gap of 10 raises it by 10 +
  // 40 = 50.
  at.y += above + rect.sizeDelta().y / 2;
  rect.SetAnchoredPosition(at);
}

// Passing false leaves the other characters' bars up, as happens once an interaction has been
// chosen.
void GameMenu::HideInteractionPanel(bool hideOtherBars) {
  if (hideOtherBars) HideOtherBars(nullptr);
  if (engine::ui::CanvasGroup* panel = cgInteractionsPanel.get();
      panel != nullptr && panel->gameObject().activeSelf())
    hud::FadeOutAndHide(*panel, kPanelFade);
  // Must run before the selection is cleared below, since it compares the walking bar's owner with
  // Selected().
  if (BarRelationPoints* walk = _barRelationWalkInHandToRomance.get();
      walk != nullptr && walk->ZevovaManager() == Selected())
    walk->SetPositionInInterface(false);
  _zevovaSelectedForInteraction = nullptr;
}

void GameMenu::ChooseInteraction(InteractionType type) {
  // The interaction tutorial takes control away from the player when it starts, so a choice made
  // during it is let through without control.
  const bool tutorial = TutorialShowing(TutorialType::TUTORIAL_3_INTERACTION);
  if (!PlayerHasControl() && !tutorial) return;
  CharacterManager* selected = Selected();
  GameController* controller = _controller.get();
  if (selected == nullptr || controller == nullptr) return;
  // Ending the tutorial sets the game playing again before the interaction is prepared, and the
  // first-interaction mark is already in place by then.
  if (GameData* game = controller->Game(); tutorial && game != nullptr && !game->tuto3) {
    game->tuto3 = true;
    controller->SetFirstInteractionOk(true);
    Save(actions.saveGame);
    EndTutorial(TutorialType::TUTORIAL_3_INTERACTION);
  }
  controller->PrepareInteraction(*selected, type);
  HideInteractionPanel(false);
}

// Unlike ChooseInteraction, this makes no exception for a tutorial: the player must have control.
// Pets are refused before the cast to ZevovaManager.
void GameMenu::ChooseRockPaperScissors(Interactions choice) {
  CharacterManager* selected = Selected();
  GameController* controller = _controller.get();
  if (!PlayerHasControl() || selected == nullptr || controller == nullptr || selected->IsPet()) return;
  controller->PrepareInteractionRockPaperScissors(*static_cast<ZevovaManager*>(selected), choice);
  HideInteractionPanel(false);
}

void GameMenu::OnActionPhysicalContact() {
  ChooseInteraction(InteractionType::PhysicalContact);
}
void GameMenu::OnActionIntimacy() {
  ChooseInteraction(InteractionType::Intimacy);
}
void GameMenu::OnActionBelonging() {
  ChooseInteraction(InteractionType::Belonging);
}
// The bool is unnamed and unused here, so the choice is the same whatever its value; the paper and
// scissors handlers work alike.
void GameMenu::OnActionRock(bool) {
  ChooseRockPaperScissors(Interactions::RPS_Rock);
}
void GameMenu::OnActionPaper(bool) {
  ChooseRockPaperScissors(Interactions::RPS_Paper);
}
void GameMenu::OnActionScissors(bool) {
  ChooseRockPaperScissors(Interactions::RPS_Scissors);
}

}  // namespace sprigel
