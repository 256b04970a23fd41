/*
 * Runs the main menu: Init fills the panels from the game record, then waits for the stored life
 * and the polaroid clean-up before it hands over to HMScreen::Init, and InitAnim opens the first
 * panel. Presses arrive in OnButtonPressed, which branches on the name of the button's object, so
 * those names tie this code to the layout. A press disables the buttons first; ShowSubScreen and
 * the pop-up callbacks turn them on again when they finish. Callbacks that may run later hold a
 * Handle to the menu and do nothing once it is gone. Actions are tested before they are called, as
 * any of them may be empty.
 */
#include "screens/main_menu.hpp"

#include "data/mission_data.hpp"
#include "engine/assets/sprite_library.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/tween/tween_install.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "input/hm_button.hpp"
#include "lib/enum_traits.hpp"
#include "lib/hm_utils.hpp"
#include "lib/textos.hpp"
#include "screens/item_mission.hpp"
#include "screens/main_screens.hpp"

#include <SDL_scancode.h>

#include <algorithm>
#include <string>
#include <utility>

namespace sprigel {

GameData* MainMenu::record() const {
  return actions.gameData ? actions.gameData() : nullptr;
}

// No record, or a record without that mission, counts as locked. The answer is worked out afresh
// on each call, for the dimming in Init and again when the button is pressed.
bool MainMenu::FreeLifeUnlocked() const {
  const GameData* game = record();
  if (game == nullptr) return false;
  const std::shared_ptr<MissionData> mission = game->GetMissionData(kFreeLifeMission);
  return mission != nullptr && mission->completed;
}

void MainMenu::Init(std::span<const std::any> parameters) {
  if (engine::ui::Text* version = txtVersion.get())
    version->SetText(std::string(kStudioBanner) + " - " + actions.version);
  if (actions.currentObjectives) {
    // Empties the optional itself, so the objectives of an earlier mission do not linger while the
    // menu is open.
    if (auto* objectives = actions.currentObjectives()) objectives->reset();
  }
  // Half alpha only dims the button; it can still be pressed, and the press then explains the lock
  // in a pop-up.
  if (engine::ui::CanvasGroup* group = cgBtVidaLibre.get()) group->SetAlpha(FreeLifeUnlocked() ? 1.0f : 0.5f);
  // Kept in a field because InitAnim, which chooses the first panel, receives no parameters.
  _showNext = HMUtils::GetParameterOfType<std::string>(0, parameters, "") == "NEXT";
  panels.PlaceAllBelow(*this);
  ShowMenuNabo();
  settings.Init(actions, main);
  lifetime.Fill(record(), actions.achievementUnlocked);
  BuildMissionItems();
  // Hidden until the load has answered, so a life that is not there cannot be continued meanwhile.
  if (engine::GameObject* resume = goBtContinueGame.get()) resume->SetActive(false);

  // A span does not own its elements, and the load may answer after the caller has returned, so
  // the later HMScreen::Init gets a copy.
  std::vector<std::any> kept(parameters.begin(), parameters.end());
  engine::Handle<MainMenu> self(this);
  auto loaded = [self, kept](bool hasLife) {
    MainMenu* me = self.get();
    if (me == nullptr) return;
    if (engine::GameObject* resume = me->goBtContinueGame.get()) resume->SetActive(hasLife);
    auto ready = [self, kept] {
      if (MainMenu* menu = self.get()) menu->HMScreen::Init(kept);
    };
    // The steps are chained: the clean-up starts after the load has answered, and HMScreen::Init
    // runs after the clean-up calls back. An action that drops its callback would leave the screen
    // without that last step.
    if (me->actions.deleteUnusedPolaroids) {
      me->actions.deleteUnusedPolaroids(std::move(ready));
    } else {
      ready();
    }
  };
  if (actions.loadLife) {
    actions.loadLife(std::move(loaded));
  } else {
    // Without a loader the chain still has to run, so it is told at once that there is no life.
    loaded(false);
  }
}

// Items are stacked from 10 units below the top, kMissionSpacing apart, and the final offset
// becomes the content's height: three missions sit at 10, 340 and 670 in a content 1000 high.
// Without a record the list stays empty.
void MainMenu::BuildMissionItems() {
  engine::ui::RectTransform* content = rtMissions.get();
  const GameData* game = record();
  listItemMissions.clear();
  if (content == nullptr || game == nullptr) return;
  float top = 10.0f;
  for (const std::shared_ptr<MissionData>& mission : game->missions) {
    ItemMission& item = ItemMission::Build(content->gameObject(), top);
    item.Init(*this, mission);
    listItemMissions.emplace_back(&item);
    top += kMissionSpacing;
  }
  content->SetSizeDelta({content->sizeDelta().x, top});
  // Up and down walk the list in order, also to items the view does not show yet; below the last
  // one is the way back.
  engine::ui::Selectable* back = nullptr;
  if (const engine::ui::ScrollRect* view = scrollMissions.get();
      view != nullptr && view->transform().parent() != nullptr) {
    // The back button is a sibling of the scroll view, not a child, so the search starts at the
    // panel that holds both.
    for (auto* button :
         view->transform().parent()->gameObject().GetComponentsInChildren<engine::ui::Button>(true)) {
      if (button->gameObject().name() == "btDone") back = button;
    }
  }
  for (std::size_t i = 0; i < listItemMissions.size(); ++i) {
    // The first item has nothing above it and the last leads down to the back button; a single
    // item gets both ends.
    engine::ui::Selectable* up = i > 0 ? listItemMissions[i - 1].get() : nullptr;
    engine::ui::Selectable* down = i + 1 < listItemMissions.size() ? listItemMissions[i + 1].get() : back;
    listItemMissions[i]->SetNavigationMode(engine::ui::NavigationMode::Explicit);
    listItemMissions[i]->SetExplicitNeighbours(up, down, nullptr, nullptr);
  }
}

void MainMenu::InitAnim() {
  if (actions.playMusic) actions.playMusic();
  ShowSubScreen(_showNext ? SubScreen::SubMissions : SubScreen::SubMain);
}

// Input stays off while the panels slide and returns in the callback of Show. The remembered
// mission is cleared first, so a panel other than the missions never jumps to an old item.
void MainMenu::ShowSubScreen(SubScreen subScreen) {
  _rememberedMission = nullptr;
  panels.StopCredits(*this);
  DisableButtons();
  if (subScreen == SubScreen::SubMissions) {
    for (const auto& item : listItemMissions) {
      // The loop runs on after a match, so the last unlocked mission wins: with 1 to 4 open and 5
      // locked, the fourth is remembered.
      if (item.get() != nullptr && item->Data() != nullptr && !item->Data()->locked)
        _rememberedMission = item;
    }
  }
  engine::Handle<MainMenu> self(this);
  panels.Show(*this, std::string(ToString(subScreen)), [self] {
    MainMenu* me = self.get();
    if (me == nullptr) return;
    auto* events = engine::ui::EventSystem::Of(me->engine());
    if (events != nullptr) events->SetSelectedGameObject(me->GetFirstOrLastButton());
    me->EnableButtons();
    // Comes after the general selection so that it overrides it, and scrolls as well because the
    // item may lie outside the view.
    if (ItemMission* item = me->_rememberedMission.get()) {
      me->SnapMission(*item);
      if (events != nullptr) events->SetSelectedGameObject(&item->gameObject());
    }
  });
}

void MainMenu::HideCurrentSubMenu(std::function<void()> onComplete) {
  panels.HideCurrentSubMenu(*this, std::move(onComplete));
}

void MainMenu::EnableButtons() {
  HMScreen::EnableButtons();
  settings.SetInteractable(true);
  for (const auto& item : listItemMissions) {
    if (ItemMission* i = item.get()) i->EnableButton();
  }
}

// Must cover the same parts as EnableButtons, or a part would stay on during a slide or off after
// it.
void MainMenu::DisableButtons() {
  HMScreen::DisableButtons();
  settings.SetInteractable(false);
  for (const auto& item : listItemMissions) {
    if (ItemMission* i = item.get()) i->DisableButton();
  }
}

void MainMenu::OnButtonPressed(HMButton& button) {
  DisableButtons();
  const std::string name = button.gameObject().name();
  Main::Log("Button pressed: " + name);
  if (name == "btNewLife") {
    NewLife(GameMode::FreeLife, nullptr);
  } else if (name == "btContinueLife") {
    ContinueLife();
  } else if (name == "btVidaLibre") {
    if (FreeLifeUnlocked()) {
      ShowSubScreen(SubScreen::SubFreeLife);
    } else {
      ShowFreeLifeLocked();
    }
  } else if (name == "btMisiones") {
    ShowSubScreen(SubScreen::SubMissions);
  } else if (name == "btLifetime") {
    // Filled again on each visit, so achievements unlocked since Init show up.
    lifetime.Fill(record(), actions.achievementUnlocked);
    ShowSubScreen(SubScreen::SubLifetime);
  } else if (const auto panel = SettingsPanels::PanelOf(name)) {
    if (name == "btDoneSettings" && actions.saveData) actions.saveData();
    // A name that is no sub-screen falls back to the main list.
    ShowSubScreen(EnumFromName<SubScreen>(*panel).value_or(SubScreen::SubMain));
  } else if (name == "btExit") {
    if (actions.quit) actions.quit();
  } else if (!settings.OnControlsButton(name, [self = engine::Handle<MainMenu>(this)] {
               if (MainMenu* me = self.get()) me->EnableButtons();
             })) {
    // Reached when no branch took the name; the buttons were turned off at the top and nothing
    // else would follow to turn them on.
    EnableButtons();
  }
}

void MainMenu::ShowFreeLifeLocked() {
  Main* m = main.get();
  if (m == nullptr) {
    EnableButtons();
    return;
  }
  engine::Handle<MainMenu> self(this);
  m->ShowOverlayPopupOkKo(
      [self](const std::string&) {
        if (MainMenu* me = self.get()) me->EnableButtons();
      },
      Textos::getText("txtFreeLifeLocked"), Textos::getText("txtOk"), "");
}

// The application's own newLife does the whole job when it is set; otherwise the life is made here
// and handed over. A free life passes a null mission.
void MainMenu::NewLife(GameMode mode, std::shared_ptr<MissionData> mission) {
  if (actions.newLife) {
    actions.newLife(mode, std::move(mission));
    ToSproutMenu();
    return;
  }
  const GameData* game = record();
  auto life = std::make_unique<LifeData>();
  if (game != nullptr) {
    life->CreateLife(mode, std::move(mission), *game);
  } else {
    life->CreateLife(mode, std::move(mission), GameData());
  }
  if (actions.setLifeData) actions.setLifeData(std::move(life));
  ToSproutMenu();
}

void MainMenu::ToSproutMenu() {
  if (Main* m = main.get()) m->ChangeScreen(UIMenus::SproutMenu, 1.0f, kLoaderSeconds);
}

// A life without a sprout cannot be resumed yet, so it goes to the sprout menu like a new one.
void MainMenu::ContinueLife() {
  const LifeData* life = actions.lifeData ? actions.lifeData() : nullptr;
  if (life == nullptr || !life->sprout) {
    ToSproutMenu();
    return;
  }
  // Captures a copy of the action and not the menu, so it can still run if the menu is gone when
  // the loader is done.
  auto start = [action = actions.startLife] {
    if (action) action();
  };
  if (Main* m = main.get()) {
    m->ShowLoader(std::move(start), 1.0f, kLoaderSeconds);
  } else {
    start();
  }
}

void MainMenu::OnClickItemMission(ItemMission& item) {
  Main::Log("OnClickItemMission -> " + std::to_string(item.Data() != nullptr ? item.Data()->id : 0));
  DisableButtons();
  NewLife(GameMode::Mission, item._data);
}

void MainMenu::SnapMission(ItemMission& target) {
  engine::ui::RectTransform* content = rtScrollMissions.get();
  const auto* itemRect = target.gameObject().GetComponent<engine::ui::RectTransform>();
  if (content == nullptr || itemRect == nullptr) return;
  // The item's middle below the content's top, less the margin that shows the item whole.
  const float middle = -itemRect->anchoredPosition().y + itemRect->sizeDelta().y * 0.5f;
  // With an offset of 158, an item whose middle lies 490 down scrolls the content to 332; one at
  // 100 would give -58 and is held at 0, the top of the list.
  const float y = std::clamp(middle - kSnapOffset, 0.0f, kSnapMax);
  engine::TweenManager* tweens = engine::Tweens(engine());
  if (tweens == nullptr) {
    content->SetAnchoredPositionY(y);
    return;
  }
  // A slide still under way would pull the content towards its old target at the same time.
  // Unscaled time keeps the new one moving even when game time is slowed or stopped.
  tweens->Kill(*content);
  engine::ui::DoAnchorPos(*tweens, *content, {content->anchoredPosition().x, y}, kSnapSeconds).SetUnscaled();
}

void MainMenu::SetLastSelectedObject(engine::GameObject* go) {
  lastSelectedButton = go;
}

void MainMenu::ResetTexts() {
  HMScreen::ResetTexts();
  if (engine::ui::Image* logo = _imgLogo.get()) {
    const GameData* game = record();
    const char* name = game != nullptr && game->lang == "jp" ? "menu_logo_jp" : "menu_logo";
    // If the library lacks the picture, the logo keeps the one it has.
    if (auto* art = engine().service<engine::SpriteLibrary>(); art != nullptr && art->Has(name)) {
      logo->SetSprite(art->GetSprite(name));
      logo->SetNativeSize();
    }
  }
  settings.ResetTexts();
  lifetime.Fill(record(), actions.achievementUnlocked);
  for (const auto& item : listItemMissions) {
    if (ItemMission* i = item.get()) i->ResetTexts();
  }
}

// The turnip is asked for even when there is no field to show it in; a null picture hides the
// field instead of leaving it blank.
void MainMenu::ShowMenuNabo() {
  engine::ui::RawImage* picture = riNaboMenu.get();
  std::shared_ptr<const engine::Image> shown = actions.prepareMenuNabo ? actions.prepareMenuNabo() : nullptr;
  if (picture == nullptr) return;
  picture->SetTexture(shown);
  picture->gameObject().SetActive(shown != nullptr);
}

void MainMenu::Dispose() {
  panels.StopCredits(*this);
  // The picture lets go of the texture before the turnip behind it is disposed of.
  if (engine::ui::RawImage* picture = riNaboMenu.get()) picture->SetTexture(nullptr);
  if (actions.disposeMenuNabo) actions.disposeMenuNabo();
}

void MainMenu::Update() {
  const bool held = engine().input().GetKey(SDL_SCANCODE_ESCAPE);
  const Main* m = main.get();
  // An open overlay takes Escape away from the list even though the main panel is still shown
  // behind it.
  const bool onMain = buttonsEnabled && ShownSubScreen() == ToString(SubScreen::SubMain) &&
                      (m == nullptr || m->overlays().empty());
  lifetime.Update(buttonsEnabled && (m == nullptr || m->overlays().empty()));
  if (!held) {
    _escapeArmed = true;
  } else if (!onMain) {
    // A hold that began elsewhere is spent: Escape held while a pop-up closes does nothing on the
    // main list until it is released and pressed again.
    _escapeArmed = false;
  } else if (_escapeArmed) {
    DisableButtons();
    if (actions.quit) actions.quit();
  }
}

}  // namespace sprigel
