// GameMenu: when each tutorial shows and what follows its end, and a won hat flying to its button.

#include "data/game_data.hpp"
#include "data/zevova_data.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/tween/tween_install.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/rect_transform_utility.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "input/hm_button.hpp"
#include "input/sprigel_input_manager.hpp"
#include "lib/enum_traits.hpp"
#include "screens/game_menu/game_menu.hpp"
#include "screens/game_menu/hud_parts.hpp"
#include "screens/game_menu/tutorial.hpp"
#include "screens/hat_achieved_animation.hpp"
#include "screens/main_screens.hpp"
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/zevova_manager.hpp"

namespace sprigel {

namespace {
constexpr float kHatGrow = 1.0f;
constexpr float kHatToCentre = 2.0f;
constexpr float kHatShownScale = 1.5f;
constexpr float kHatRestScale = 0.75f;
constexpr float kHatCentreY = 100.0f;  // a world unit above the middle of the screen
constexpr float kHatShrinkDelay = 2.0f;
constexpr float kHatShrink = 0.5f;
constexpr float kHatLeaveDelay = 1.0f;
constexpr float kHatToButton = 2.0f;
constexpr float kButtonCheer = 0.2f;
constexpr float kButtonShow = 0.5f;
constexpr float kButtonCheerScale = 1.3f;

engine::ui::RectTransform* RectOf(const engine::Handle<engine::GameObject>& object) {
  return object ? &engine::ui::EnsureRectTransform(*object) : nullptr;
}

// The centre of `target` in the space of `space` (both on the interface).
engine::Vec2 CentreIn(const engine::ui::RectTransform& space, const engine::ui::RectTransform& target) {
  const engine::Rect r = target.worldRect();
  return engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(
      space, {r.x + r.width / 2, r.y + r.height / 2});
}
}  // namespace

bool GameMenu::HoldsTheGame(TutorialType type) {
  switch (type) {
    case TutorialType::TUTORIAL_2_SELECT:
    case TutorialType::TUTORIAL_3_INTERACTION:
    case TutorialType::TUTORIAL_5_NEW_HAT:
    case TutorialType::TUTORIAL_6_COUNTERREACTIONS:
    case TutorialType::TUTORIAL_9_GRAVE_REACTION:
      return true;
    default:
      return false;
  }
}

bool GameMenu::WaitsForThePlayer(TutorialType type) {
  return HoldsTheGame(type) || type == TutorialType::TUTORIAL_1_WALK;
}

void GameMenu::SetTutorialTargets() {
  Tutorial* presenter = _tutorial.get();
  if (presenter == nullptr) return;
  Tutorial::Targets targets;
  targets.controller = _controller;
  targets.main = main;
  // Belonging, intimacy, physical contact, as the banner tells them.
  if (goButtonsInteractions) {
    const std::array<const char*, 3> names{"btBelonging", "btIntimacy", "btPhysicalContact"};
    engine::Transform& buttons = goButtonsInteractions->transform();
    for (int i = 0; i < buttons.childCount(); ++i) {
      engine::GameObject& child = buttons.GetChild(i).gameObject();
      for (std::size_t k = 0; k < names.size(); ++k) {
        if (child.name() == names[k]) targets.actionButtons[k] = &engine::ui::EnsureRectTransform(child);
      }
    }
  }
  targets.hatsButton = RectOf(goBtHats);
  targets.walkButton = RectOf(goBtWalk);
  presenter->SetTargets(std::move(targets));
}

void GameMenu::SetZevovaTutoFirstHatSeen(const CharacterData& character) {
  if (Tutorial* presenter = _tutorial.get()) presenter->SetZevovaTutoFirstHatSeen(ManagerOf(character));
}

// One tutorial shows at a time. One that keeps the game waiting is never pushed aside by one that
// does not: that one waits for it. Otherwise the newer shows, and one that does not keep the game
// waiting comes back after it.
void GameMenu::StartTutorial(TutorialType type) {
  if (_tutorialShowing == type || type == TutorialType::NONE) return;
  GameController* controller = _controller.get();
  if (_tutorialShowing != TutorialType::NONE) {
    if (HoldsTheGame(_tutorialShowing) && !HoldsTheGame(type)) {
      _tutorialQueued = type;
      if (controller != nullptr) controller->SetTutorialShowing(type, false);
      return;
    }
    if (!HoldsTheGame(_tutorialShowing)) {
      _tutorialQueued = _tutorialShowing;
      if (controller != nullptr) controller->SetTutorialShowing(_tutorialShowing, false);
    }
  }
  if (controller != nullptr &&
      (type == TutorialType::TUTORIAL_2_SELECT || type == TutorialType::TUTORIAL_3_INTERACTION)) {
    controller->SetPlayingGame(false);
    if (ZevovaManager* player = Player()) player->DisableControl();
  }
  _tutorialShowing = type;
  _tutorialShownAt = engine().time().realtimeSinceStartup();
  if (controller != nullptr) controller->SetTutorialShowing(type, true);
  if (Tutorial* presenter = _tutorial.get())
    presenter->Show(type, SprigelInputManager::Instance(engine()).ControlType());
}

void GameMenu::EndTutorial(TutorialType type) {
  GameController* controller = _controller.get();
  if (controller != nullptr) controller->SetTutorialShowing(type, false);
  if (_tutorialQueued == type) _tutorialQueued = TutorialType::NONE;
  if (_tutorialShowing == type) {
    _tutorialShowing = TutorialType::NONE;
    if (Tutorial* presenter = _tutorial.get()) presenter->Hide(nullptr);
  }
  switch (type) {
    case TutorialType::TUTORIAL_1_WALK:
      if (ZevovaManager* player = Player()) player->DisableControl();
      StartTutorial(TutorialType::TUTORIAL_2_SELECT);
      break;
    case TutorialType::TUTORIAL_2_SELECT:
      StartTutorial(TutorialType::TUTORIAL_3_INTERACTION);
      break;
    case TutorialType::TUTORIAL_3_INTERACTION:
      if (controller != nullptr) {
        controller->SetPlayingGame(true);
        if (ZevovaManager* player = Player(); player != nullptr && !controller->InteractionInProgress())
          player->EnableControl();
      }
      break;
    default:
      break;
  }
  if (_tutorialShowing == TutorialType::NONE && _tutorialQueued != TutorialType::NONE) {
    const TutorialType next = _tutorialQueued;
    _tutorialQueued = TutorialType::NONE;
    StartTutorial(next);
  }
}

// The player did not do what the tutorial asks: it goes, undone (its flag stays unset), and the life
// plays on.
void GameMenu::GiveUpTutorial() {
  const TutorialType type = _tutorialShowing;
  Main::Log("[GameMenu] Tutorial left undone: " + std::string(ToString(type)));
  EndTutorial(type);
  switch (type) {
    case TutorialType::TUTORIAL_2_SELECT:
      // Nobody was chosen, so nothing is left to interact with.
      EndTutorial(TutorialType::TUTORIAL_3_INTERACTION);
      break;
    case TutorialType::TUTORIAL_5_NEW_HAT:
      SetPausedTime(false);
      EnableButtons();
      if (ZevovaManager* player = Player()) player->EnableControl();
      break;
    default:
      break;
  }
}

// ---- Hats ----

void GameMenu::OnHatWin(const CharacterData& character) {
  Main::Log("[GameMenu] OnHatWin " + character.name);
  PlayFx(SoundFx::Hat);
  FlyWonHat(character);
}

// The hat leaves the beaten turnip's head, grows at the middle of the screen and then flies to the
// hats button, which cheers it in; without the hat's drawing the button cheers at once.
void GameMenu::FlyWonHat(const CharacterData& character) {
  const CharacterManager* wearer = ManagerOf(character);
  const CharacterLookQueries* look = wearer != nullptr ? wearer->Look() : nullptr;
  std::shared_ptr<const engine::Sprite> sprite = look != nullptr ? look->GetSpriteHat() : nullptr;
  engine::GameObject* ui = goUI.get();
  engine::TweenManager* tweens = engine::Tweens(engine());
  engine::ui::RectTransform* button = RectOf(goBtHats);
  if (sprite == nullptr || ui == nullptr || tweens == nullptr || button == nullptr) {
    CelebrateHatsButton();
    CheckHatsTutorial();
    return;
  }
  if (engine::GameObject* old = _hatFlight.get()) engine().Destroy(*old);
  engine::ui::RectTransform& space = engine::ui::EnsureRectTransform(*ui);
  engine::ui::Image& hat = hud::AddImage(*ui, "HatWon", {0.0f, 0.0f}, {0.0f, 0.0f}, "");
  hat.SetSprite(std::move(sprite));
  hat.SetNativeSize();
  hat.SetPreserveAspect(true);
  engine::ui::RectTransform& rect = engine::ui::EnsureRectTransform(hat.gameObject());
  rect.SetAnchoredPosition(hud::WorldToLocal(space, look->GetHatPosition()));
  _hatFlight = &hat.gameObject();
  engine::Handle<engine::ui::RectTransform> target(&rect);
  hud::ScaleTo(hat.gameObject(), kHatShownScale, kHatGrow);
  engine::Handle<GameMenu> self(this);
  engine::ui::DoAnchorPos(*tweens, rect, {0.0f, kHatCentreY}, kHatToCentre)
      .SetEase(engine::Ease::InOutQuad)
      .SetLink(rect)
      .OnComplete([self, target, tweens] {
        GameMenu* me = self.get();
        engine::ui::RectTransform* r = target.get();
        engine::ui::RectTransform* to = me != nullptr ? RectOf(me->goBtHats) : nullptr;
        if (me == nullptr || r == nullptr || to == nullptr) return;
        me->PlayFx(SoundFx::Hat);
        // Confetti over the winner, who stands at the middle of the screen.
        if (ZevovaManager* player = me->Player())
          HatAchievedAnimation::Create(player->transform(), Hats::NO_HAT);
        me->ShowHatsButton();
        hud::ScaleTo(r->gameObject(), kHatRestScale, kHatShrink).SetDelay(kHatShrinkDelay);
        const engine::Vec2 corner = CentreIn(*r->parentRect(), *to);
        engine::ui::DoAnchorPos(*tweens, *r, corner, kHatToButton)
            .SetDelay(kHatLeaveDelay)
            .SetEase(engine::Ease::InQuad)
            .SetLink(*r)
            .OnComplete([self, target] {
              if (engine::ui::RectTransform* done = target.get()) done->engine().Destroy(done->gameObject());
              GameMenu* hud = self.get();
              if (hud == nullptr) return;
              hud->CelebrateHatsButton();
              hud->CheckHatsTutorial();
            });
      });
}

void GameMenu::ShowHatsButton() {
  engine::GameObject* button = goBtHats.get();
  if (button == nullptr || button->activeSelf()) return;
  button->SetActive(true);
  if (auto* group = button->GetComponent<engine::ui::CanvasGroup>()) {
    group->SetAlpha(0.0f);
    hud::Fade(*group, 1.0f, kButtonShow);
  }
}

void GameMenu::CelebrateHatsButton() {
  engine::GameObject* button = goBtHats.get();
  if (button == nullptr) return;
  ShowHatsButton();
  button->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
  hud::ScaleTo(*button, kButtonCheerScale, kButtonCheer)
      .SetEase(engine::Ease::OutQuad)
      .SetLoops(2, engine::LoopType::Yoyo)
      .SetUnscaled();
}

// The first hat ever won: time stops and the new-hat tutorial points at the hats button. An item being
// given, or a polaroid, keeps the game as it is: the tutorial waits until they are done.
void GameMenu::CheckHatsTutorial() {
  GameController* controller = _controller.get();
  GameData* game = controller != nullptr ? controller->Game() : nullptr;
  if (game == nullptr || game->tuto5 || _lifeEnded) return;
  const engine::ui::CanvasGroup* polaroid = cgPolaroid.get();
  if (_collectableItemData != nullptr || (polaroid != nullptr && polaroid->gameObject().activeSelf())) {
    engine::Handle<GameMenu> self(this);
    engine().scheduler().Invoke(
        kHatTutorialRetry,
        [self] {
          if (GameMenu* me = self.get()) me->CheckHatsTutorial();
        },
        engine::TimeMode::Unscaled, self);
    return;
  }
  SetPausedTime(true);
  if (ZevovaManager* player = Player()) player->DisableControl();
  DisableButtons();
  CelebrateHatsButton();
  // The hats button alone answers, as the tutorial asks.
  if (engine::GameObject* button = goBtHats.get())
    if (auto* hats = button->GetComponent<HMButton>()) hats->EnableButton();
  engine::Handle<GameMenu> self(this);
  engine().scheduler().Invoke(
      kHatTutorialDelay,
      [self] {
        GameMenu* me = self.get();
        GameController* c = me != nullptr ? me->_controller.get() : nullptr;
        if (c == nullptr) return;
        c->CancelInteraction();
        me->HideCounterReactionPanel(true);
        me->HideInteractionPanel(true);
        // Letting go of a hand or a leash, and still until the hats panel opens.
        if (ZevovaManager* player = me->Player()) {
          player->WalkOutHand();
          player->DisableControl();
        }
        me->StartTutorial(TutorialType::TUTORIAL_5_NEW_HAT);
      },
      engine::TimeMode::Unscaled, self);
}

void GameMenu::OpenHatsFromTutorial() {
  GameController* controller = _controller.get();
  GameData* game = controller != nullptr ? controller->Game() : nullptr;
  EndTutorial(TutorialType::TUTORIAL_5_NEW_HAT);
  if (game != nullptr && !game->tuto5) {
    game->tuto5 = true;
    Save(actions.saveGame);
  }
  // The panel stops time itself while it is open.
  SetPausedTime(false);
  EnableButtons();
  if (ZevovaManager* player = Player()) player->EnableControl();
  if (actions.openHats) actions.openHats();
}

}  // namespace sprigel
