/*
 * Runs the screen on which a life is played, from building its stage to tearing it down. Init
 * builds the stage behind an opaque curtain and holds back the base Init until the controller has
 * prepared the game; InitAnim lifts the curtain and starts play, and OnGameStarted brings in the
 * buttons and the needs panel. Update then turns input into actions, stopping early at time scale
 * 0 or while the buttons are disabled. Leaving goes through LeaveLife, which removes the screen
 * before the life record is touched, and Dispose destroys the stage.
 */
#include "screens/game_menu/game_menu.hpp"

#include "data/game_data.hpp"
#include "data/life_data.hpp"
#include "data/zevova_data.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/tween/tween_install.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/rect_transform_utility.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "input/hm_button.hpp"
#include "input/sprigel_input_manager.hpp"
#include "lib/textos.hpp"
#include "screens/game_menu/bar_relation_points.hpp"
#include "screens/game_menu/hud_parts.hpp"
#include "screens/game_menu/hud_texts.hpp"
#include "screens/game_menu/item_goal.hpp"
#include "screens/game_menu/line_relations_counter.hpp"
#include "screens/game_menu/tutorial.hpp"
#include "screens/game_menu/vital_bar.hpp"
#include "screens/main_screens.hpp"
#include "simulation/objectives.hpp"
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/zevova_manager.hpp"

#include <SDL_scancode.h>

#include <utility>

namespace sprigel {

namespace {
constexpr float kNeedsPanelX = 20.0f;
constexpr float kNeedsPanelWidth = 380.0f;
constexpr float kButtonsFade = 0.5f;
}  // namespace

// Clears the shared pointer only if it still names this menu, so a menu that has since registered
// itself in Init is not unregistered.
GameMenu::~GameMenu() {
  if (instance_ == this) instance_ = nullptr;
}

// Can be null, with or without a controller, so callers check it before use.
ZevovaManager* GameMenu::Player() const {
  GameController* c = _controller.get();
  return c == nullptr ? nullptr : c->Player();
}

bool GameMenu::PlayerHasControl() const {
  const ZevovaManager* player = Player();
  return player != nullptr && player->ControlEnabled();
}

void GameMenu::PlayFx(SoundFx fx) {
  if (GameController* c = _controller.get()) c->Sound().PlaySoundFx(fx, nullptr);
}

void GameMenu::SetPausedTime(bool paused) {
  engine().time().SetTimeScale(paused ? 0.0f : 1.0f);
}

// Calling an empty std::function throws, so an action that was not supplied is skipped.
void GameMenu::Save(const std::function<void()>& action) const {
  if (action) action();
}

// ---- Opening and closing ----

void GameMenu::Init(std::span<const std::any> parameters) {
  Main::Log("GameMenu Init");
  instance_ = this;
  // The curtain is made opaque before the stage is built, and InitAnim fades it out again.
  if (engine::ui::CanvasGroup* curtain = _canvasLoader.get()) {
    curtain->gameObject().SetActive(true);
    curtain->SetAlpha(1.0f);
  }
  // A time of 0 places the panel off-screen at once, without a tween.
  HideNeedsPanel(0.0f);
  // Made transparent as well as inactive, so that OnGameStarted can activate them and fade them in
  // from nothing.
  for (engine::GameObject* button : {goBtPause.get(), goBtWalk.get(), goBtHats.get()}) {
    if (button == nullptr) continue;
    if (auto* group = button->GetComponent<engine::ui::CanvasGroup>()) group->SetAlpha(0.0f);
    button->SetActive(false);
  }
  if (goUI) goUI->SetActive(true);
  if (Tutorial* presenter = _tutorial.get()) presenter->StartHidden();
  // The mission's working objectives, none met yet.
  const LifeData* record = actions.lifeRecord ? actions.lifeRecord() : nullptr;
  objectives = WorkingObjectives(record != nullptr ? record->missionData.get() : nullptr);
  engine::GameObject* stageParent = goStage.get();
  GameController* controller =
      actions.buildStage && stageParent != nullptr ? actions.buildStage(*this, *stageParent) : nullptr;
  _controller = controller;
  // Without a stage there is nothing to wait for, so the base Init runs straight away.
  if (controller == nullptr) {
    HMScreen::Init(parameters);
    return;
  }
  // The controller, and below it the goal rows, receive pointers into `objectives`, so its
  // elements must stay in place while they are in use.
  controller->SetObjectives(&objectives);
  SetTutorialTargets();
  controller->Sound().StopMusic();
  UpdateNameAge();
  ForceUpdateZevovaVitalBars();
  const LifeData& life = controller->Life();
  const bool mission = life.gameMode == GameMode::Mission;
  if (goTxtLifeGoals) goTxtLifeGoals->SetActive(mission);
  for (std::size_t i = 0; i < _itemGoals.size(); ++i) {
    ItemGoal* goal = _itemGoals[i].get();
    if (goal == nullptr) continue;
    // Rows beyond the number of objectives are hidden and given null: with two objectives, the row
    // at index 2 stays empty. Outside a mission this holds for the whole list.
    const bool shown = mission && i < objectives.size();
    goal->gameObject().SetActive(shown);
    goal->Init(shown ? &objectives[i] : nullptr);
  }
  controller->InitScenarios();
  controller->CheckObjectives(true);
  // `parameters` is only a view of the caller's storage, and the callback may run after Init has
  // returned, so it takes a copy.
  std::vector<std::any> kept(parameters.begin(), parameters.end());
  engine::Handle<GameMenu> self(this);
  controller->PrepareGame([self, kept = std::move(kept)] {
    GameMenu* me = self.get();
    if (me == nullptr) return;
    Main::Log("GameMenu Init - GameController.Instance.PrepareGame");
    // The player stands on stage from now on.
    me->ForceUpdateZevovaVitalBars();
    me->UpdateNameAge();
    me->CheckRelationCounters(true);
    me->HMScreen::Init(kept);
  });
}

void GameMenu::InitAnim() {
  HMScreen::InitAnim();
  Main::Log("GameMenu InitAnim");
  if (engine::ui::CanvasGroup* curtain = _canvasLoader.get()) {
    hud::FadeOutAndHide(*curtain, kCurtainSeconds);
  }
  GameController* controller = _controller.get();
  if (controller == nullptr) return;
  engine::Handle<GameMenu> self(this);
  controller->InitGame([self] {
    if (GameMenu* me = self.get()) me->OnGameStarted();
  });
}

// Called back by the controller once play begins. Until _gameStarted is set here, losing focus
// does not open the pause overlay.
void GameMenu::OnGameStarted() {
  _gameStarted = true;
  GameController* controller = _controller.get();
  if (controller == nullptr) return;
  if (controller->Life().gameMode == GameMode::Mission && !TutorialShowing(TutorialType::TUTORIAL_1_WALK))
    ShowRelationCounters(true);
  for (engine::GameObject* button : {goBtPause.get(), goBtWalk.get()}) {
    if (button == nullptr) continue;
    button->SetActive(true);
    if (auto* group = button->GetComponent<engine::ui::CanvasGroup>()) hud::Fade(*group, 1.0f, kButtonsFade);
  }
  EnableButtons();
  ShowNeedsPanel(0.5f);
  // The hats button appears only if at least one hat is unlocked; otherwise it stays inactive as
  // Init left it.
  if (GameData* game = controller->Game(); game != nullptr && !game->unlockedHats.empty() && goBtHats) {
    goBtHats->SetActive(true);
    if (auto* group = goBtHats->GetComponent<engine::ui::CanvasGroup>())
      hud::Fade(*group, 1.0f, kButtonsFade);
  }
}

// `onComplete` runs once the curtain is opaque, or at once if there is no curtain. It runs even if
// the menu has gone by then; only stopping the music is skipped.
void GameMenu::EndAnim(std::function<void()> onComplete) {
  engine::ui::CanvasGroup* curtain = _canvasLoader.get();
  engine::Handle<GameMenu> self(this);
  auto done = [self, onComplete = std::move(onComplete)] {
    if (GameMenu* me = self.get(); me != nullptr && me->_controller) me->_controller->Sound().StopMusic();
    if (onComplete) onComplete();
  };
  if (curtain == nullptr) {
    done();
    return;
  }
  curtain->gameObject().SetActive(true);
  // The last sibling is drawn on top, so the curtain covers the rest of the interface.
  curtain->gameObject().transform().SetAsLastSibling();
  hud::Fade(*curtain, 1.0f, kCurtainSeconds, std::move(done));
}

// The time scale belongs to the engine and outlives this screen, so it goes back to 1 here;
// otherwise leaving while paused would freeze what follows. The controller is reset while its
// stage still exists.
void GameMenu::Dispose() {
  SetPausedTime(false);
  if (GameController* c = _controller.get()) c->Reset();
  if (engine::GameObject* stage = goStage.get()) {
    stage->SetActive(false);
    engine().Destroy(*stage);
  }
  _controller = nullptr;
  if (instance_ == this) instance_ = nullptr;
}

// Also forgets a held walk button, so a press from before the buttons were switched does not carry
// on. DisableButtons does the same, which matters because Update stops following the pointer while
// buttons are disabled.
void GameMenu::EnableButtons() {
  HMScreen::EnableButtons();
  _btMobilePressed = false;
  _btMobilePressedOnce = false;
}

void GameMenu::DisableButtons() {
  HMScreen::DisableButtons();
  _btMobilePressed = false;
  _btMobilePressedOnce = false;
}

// ---- Buttons and pause ----

void GameMenu::OnButtonPressed(HMButton& button) {
  // Buttons are told apart by their object names, so renaming one in the layout disconnects it
  // here. The `true` marks a press on the button itself; Update passes false for the same actions
  // from input.
  const std::string& name = button.gameObject().name();
  if (name == "btPause") {
    ShowPause();
  } else if (name == "btPhysicalContact") {
    OnActionPhysicalContact();
  } else if (name == "btIntimacy") {
    OnActionIntimacy();
  } else if (name == "btBelonging") {
    OnActionBelonging();
  } else if (name == "btRock") {
    OnActionRock(true);
  } else if (name == "btPaper") {
    OnActionPaper(true);
  } else if (name == "btScissors") {
    OnActionScissors(true);
  } else if (name == "btOffend") {
    OnActionOffend(true);
  } else if (name == "btIndiference") {
    OnActionIndiference(true);
  } else if (name == "btSorry") {
    OnActionSorry(true);
  } else if (name == "btHats") {
    PlayFx(SoundFx::Click);
    if (TutorialShowing(TutorialType::TUTORIAL_5_NEW_HAT)) {
      OpenHatsFromTutorial();
    } else if (actions.openHats) {
      actions.openHats();
    }
  }
}

// Returns before stopping time if there is no screen manager, as no overlay could then open to
// resume the game.
void GameMenu::ShowPause() {
  Main* m = main.get();
  if (m == nullptr) return;
  SetPausedTime(true);
  DisableButtons();
  if (ZevovaManager* player = Player()) player->DisableControl();
  ShowRelationCounters(false);
  engine::Handle<GameMenu> self(this);
  m->ShowOverlay(UIOverlays::OverlaySettings, [self](const std::string& result) {
    GameMenu* me = self.get();
    if (me == nullptr) return;
    me->HideRelationsCounters();
    me->SetPausedTime(false);
    // A restart restores the record without saving, an exit saves before leaving, and any other
    // result resumes play. Only resuming enables the buttons again.
    if (result == "RESTART") {
      me->LeaveLife(me->actions.restoreLife, UIMenus::GameMenu, {});
    } else if (result == "EXIT") {
      me->Save(me->actions.saveLife);
      me->ExitToMainMenu();
    } else {
      me->EnableButtons();
      // These two tutorials run without player control, so closing the pause overlay must not hand
      // it back while one is showing.
      if (!me->TutorialShowing(TutorialType::TUTORIAL_2_SELECT) &&
          !me->TutorialShowing(TutorialType::TUTORIAL_3_INTERACTION)) {
        if (ZevovaManager* player = me->Player()) player->EnableControl();
      }
    }
  });
}

void GameMenu::ExitToMainMenu() {
  LeaveLife(actions.dropLife, UIMenus::MainMenu, {});
}

// The stage holds the life record until it is gone: the record is dropped or restored only once the
// screen and its stage have been destroyed, a frame after the screen is removed.
void GameMenu::LeaveLife(std::function<void()> withRecord, UIMenus next, Parameters parameters) {
  Main* m = main.get();
  if (m == nullptr) return;
  engine::Handle<Main> manager(m);
  // The callbacks below outlive this menu, so they capture the engine and a handle to the manager,
  // not `this`.
  engine::EngineContext* e = &engine();
  m->RemoveScreen(
      [manager, e, withRecord = std::move(withRecord), next, parameters = std::move(parameters)] {
        // Unscaled time lets the call go through even at time scale 0. It is tied to the manager,
        // since the menu is gone by then.
        e->scheduler().Invoke(
            0.0f,
            [manager, withRecord, next, parameters] {
              // Runs before the screen change, so the next screen finds the record already
              // restored or dropped.
              if (withRecord) withRecord();
              if (Main* mm = manager.get())
                mm->ChangeScreen(next, 1.0f, Main::kLoaderSeconds, {}, parameters);
            },
            engine::TimeMode::Unscaled, manager);
      },
      1.0f, Main::kLoaderSeconds);
}

void GameMenu::OnApplicationFocus(bool focus) {
  // Does nothing when time is already stopped, while buttons are disabled, before play has begun
  // or after the life has ended, so the overlay is not opened on top of those states.
  if (!focus && engine().time().timeScale() != 0.0f && buttonsEnabled && _gameStarted && !_lifeEnded)
    ShowPause();
}

void GameMenu::HideUI() {
  if (goUI) goUI->SetActive(false);
}

// ---- The player's panel ----

void GameMenu::ShowNeedsPanel(float time) {
  engine::ui::RectTransform* rect = _rtNeedsPanel.get();
  if (rect == nullptr) return;
  engine::TweenManager* tweens = engine::Tweens(engine());
  if (tweens == nullptr || time <= 0.0f) {
    // The shown position is 20 + 380 / 2 = 210; HideNeedsPanel uses -380. Both jump there directly
    // if the time is 0 or there is no tween manager.
    rect->SetAnchoredPositionX(kNeedsPanelX + kNeedsPanelWidth / 2);
    return;
  }
  engine::ui::DoAnchorPosX(*tweens, *rect, kNeedsPanelX + kNeedsPanelWidth / 2, time)
      .SetEase(engine::Ease::OutExpo)
      .SetLink(*this);
}

void GameMenu::HideNeedsPanel(float time) {
  engine::ui::RectTransform* rect = _rtNeedsPanel.get();
  if (rect == nullptr) return;
  engine::TweenManager* tweens = engine::Tweens(engine());
  if (tweens == nullptr || time <= 0.0f) {
    rect->SetAnchoredPositionX(-kNeedsPanelWidth);
    return;
  }
  engine::ui::DoAnchorPosX(*tweens, *rect, -kNeedsPanelWidth, time)
      .SetEase(engine::Ease::InExpo)
      .SetLink(*this);
}

// Update calls this each unpaused frame with a player, so a run tutorial that is due but blocked
// by another is tried again until it can start. The year words come from ResetTexts.
void GameMenu::UpdateNameAge() {
  ZevovaManager* player = Player();
  if (player == nullptr) return;
  const CharacterData& data = player->Data();
  // The run tutorial waits for any other on show.
  if (data.ageYears >= 1 && _controller && _controller->Game() != nullptr && !_controller->Game()->tuto4 &&
      _tutorialShowing == TutorialType::NONE && _tutorialQueued == TutorialType::NONE && !_lifeEnded)
    StartTutorial(TutorialType::TUTORIAL_4_RUN);
  if (engine::ui::Text* name = _txtName.get())
    name->SetText(hud::NameAge(data, strYearSingle, strYearPlural));
}

void GameMenu::ForceUpdateZevovaVitalBars() {
  ZevovaManager* player = Player();
  if (player == nullptr) return;
  const CharacterData& d = player->Data();
  // The order is contact, belonging, intimacy, life expectancy. It must match the titles in
  // ResetTexts and index 3 in UpdateVitalBars. Values are cut to whole numbers, so 74.9 shows as
  // 74.
  const std::array<float, 4> values{d.physicalContact, d.belonging, d.intimacy, d.lifeExpectancy};
  for (std::size_t i = 0; i < _vitalBars.size(); ++i) {
    if (VitalBar* bar = _vitalBars[i].get()) bar->ForceValue(static_cast<int>(values[i]));
  }
}

void GameMenu::UpdateVitalBars() {
  if (ZevovaManager* player = Player()) {
    const CharacterData& d = player->Data();
    const std::array<float, 4> values{d.physicalContact, d.belonging, d.intimacy, d.lifeExpectancy};
    for (std::size_t i = 0; i < _vitalBars.size(); ++i) {
      if (VitalBar* bar = _vitalBars[i].get()) bar->Value(static_cast<int>(values[i]));
    }
    // The double cast drops the fraction, so the life bar moves in whole years: 33.7 becomes 33.
    if (VitalBar* life = _vitalBars[3].get())
      life->ValueLife(static_cast<float>(static_cast<int>(d.ageYears)));
  }
  UpdateOtherBars();
}

void GameMenu::ResetTexts() {
  HMScreen::ResetTexts();
  strYearSingle = Textos::getText("txtyear");
  strYearPlural = Textos::getText("txtyears");
  static constexpr std::array<const char*, 4> kTitles{"txtPhysicalContact", "txtBelonging", "txtIntimacy",
                                                      "txtLifeExpectancy"};
  for (std::size_t i = 0; i < kTitles.size(); ++i) {
    if (VitalBar* bar = _vitalBars[i].get()) bar->SetTitle(Textos::getText(kTitles[i]));
  }
  // Bars that currently describe another character are rebuilt for that character; with none
  // shown, the plain titles are enough.
  if (CharacterManager* other = _zevovaForOtherBars.get()) {
    ShowOtherBars(*other);
  } else {
    for (std::size_t i = 0; i < kTitles.size(); ++i) {
      if (VitalBar* bar = _vitalBarsOther[i].get()) bar->SetTitle(Textos::getText(kTitles[i]));
    }
  }
  for (const auto& line : lineRelationCounters) {
    if (line) line->ResetTexts();
  }
  for (const auto& goal : _itemGoals) {
    if (goal) goal->ResetTexts();
  }
}

// ---- The frame ----

void GameMenu::Update() {
  // Placed before the pause check, so it runs at time scale 0 too.
  FollowSelectionPoints();
  engine::EngineContext& e = engine();
  SprigelInputManager& input = SprigelInputManager::Instance(e);
  // Measured in real time, so a tutorial's patience also runs out while the game's time is
  // stopped.
  if (_tutorialShowing != TutorialType::NONE && WaitsForThePlayer(_tutorialShowing) &&
      e.time().realtimeSinceStartup() - _tutorialShownAt > kTutorialPatience)
    GiveUpTutorial();
  if (e.time().timeScale() == 0.0f) {
    // Paused: only the new-hat tutorial's hats input, which opens the hats panel.
    if (TutorialShowing(TutorialType::TUTORIAL_5_NEW_HAT) && input.HatsPanel()) OpenHatsFromTutorial();
    return;
  }
  GameController* controller = _controller.get();
  ZevovaManager* player = Player();
  if (controller == nullptr || player == nullptr) return;
  // The on-screen walk button is held while the pointer presses on it.
  if (engine::GameObject* walk = goBtWalk.get();
      walk != nullptr && walk->activeInHierarchy() && buttonsEnabled) {
    const bool onButton =
        e.input().GetMouseButton(1) && engine::ui::RectTransformUtility::RectangleContainsScreenPoint(
                                           engine::ui::EnsureRectTransform(*walk), e.input().mousePosition());
    if (onButton && !_btMobilePressed) {
      OnBtWalkPress();
    } else if (!onButton && _btMobilePressed) {
      OnBtWalkRelease();
    }
  }
  // The "once" flag is passed on and then cleared, so the input manager sees it for a single frame
  // per press, while the held flag stays set until release.
  input.SetMobileWalkButtonPressed(_btMobilePressed);
  input.SetMobileWalkButtonPressedOnce(_btMobilePressedOnce);
  _btMobilePressedOnce = false;
  UpdateNameAge();
  UpdateVitalBars();
  // Comes before the buttonsEnabled test, so choosing a character for an object works while the
  // buttons are disabled.
  if (_selectingForObject) UpdateSelectingForObject();
  if (!buttonsEnabled) return;
  UpdatePositionReaction();
  // Escape pauses even when the player has no control, while the mapped pause input needs it.
  if ((e.input().GetKeyDown(SDL_SCANCODE_ESCAPE) && e.time().timeScale() == 1.0f) ||
      (input.PauseInput() && PlayerHasControl())) {
    ShowPause();
    return;
  }
  // The walk tutorial blocks selecting and interacting, but comes after the pause test so that the
  // player can still pause.
  if (TutorialShowing(TutorialType::TUTORIAL_1_WALK)) return;
  const double now = e.time().realtimeSinceStartup();
  const bool interactionTutorial = TutorialShowing(TutorialType::TUTORIAL_3_INTERACTION);
  if ((PlayerHasControl() || interactionTutorial) && Selected() != nullptr) {
    UpdatePositionInteraction();
    if (CharacterManager* selected = Selected()) {
      // The panel closes after kPanelTimeout real seconds, except during the interaction tutorial,
      // where it has to stay open for the player to act.
      if (!interactionTutorial && now - _timeInteractionPanelSelected > kPanelTimeout) {
        HideInteractionPanel(true);
      } else {
        // The pet test comes first because the cast holds only for turnips. The flag decides what
        // the three action inputs mean: rock, paper, scissors or contact, intimacy, belonging.
        const bool rps =
            !selected->IsPet() && static_cast<ZevovaManager*>(selected)->Zevova().isRockPaperScissors;
        if (input.Action1Input()) {
          rps ? OnActionRock(false) : OnActionPhysicalContact();
          // Each action ends the frame's input, so one frame carries out at most one action and
          // does not also change the selection.
          return;
        }
        if (input.Action2Input()) {
          rps ? OnActionPaper(false) : OnActionIntimacy();
          return;
        }
        if (input.Action3Input()) {
          rps ? OnActionScissors(false) : OnActionBelonging();
          return;
        }
      }
    }
  }
  // The other character's bars may stay after the selection is gone, and are removed here once the
  // same timeout has passed.
  if (Selected() == nullptr && _zevovaForOtherBars && !interactionTutorial &&
      now - _timeInteractionPanelSelected > kPanelTimeout)
    HideOtherBars(nullptr);
  UpdatePositionCounterReaction();
  // The selection tutorial lets the player choose without having control. Left and right come
  // before the pointer, and clicking the character already selected does nothing, so the panel is
  // not reopened.
  if (PlayerHasControl() || TutorialShowing(TutorialType::TUTORIAL_2_SELECT)) {
    if (input.SelectLeft()) {
      SelectLeftNabo();
    } else if (input.SelectRight()) {
      SelectRightNabo();
    } else if (e.input().GetMouseButtonDown(1)) {
      if (CharacterManager* picked = PointerPick(false); picked != nullptr && picked != Selected()) {
        _zevovaSelectedForInteraction = picked;
        ShowInteractionPanel();
      }
    }
  }
  // The hats input works in normal play only once tuto5 is set; during the new-hat tutorial the
  // paused branch above handles it.
  if (PlayerHasControl() && controller->Game() != nullptr && controller->Game()->tuto5 && input.HatsPanel() &&
      actions.openHats)
    actions.openHats();
}

void GameMenu::OnBtWalkPress() {
  _btMobilePressed = true;
  _btMobilePressedOnce = true;
}

// Leaves the "once" flag alone, as Update clears it after passing it on.
void GameMenu::OnBtWalkRelease() {
  _btMobilePressed = false;
}

}  // namespace sprigel
