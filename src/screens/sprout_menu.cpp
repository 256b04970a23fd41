/*
 * Runs the step between a chosen life and its play. Init puts up the curtain and the dark layers
 * and dresses the preview; InitAnim lifts the curtain and then sets _waitingSprout, which makes
 * Update listen for any key. That key leads to ContinueToName, whose chain of fades ends with the
 * name field and the button in use. Enter in the field, or the button, then calls ContinueToGame,
 * which stores the name and goes on through the loader. Callbacks that need the menu later reach
 * it through a Handle and give up when it is gone.
 */
#include "screens/sprout_menu.hpp"

#include "data/mission_data.hpp"
#include "data/zevova_data.hpp"
#include "engine/assets/sprite_library.hpp"
#include "engine/assets/utf8.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/tween/tween_install.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "input/hm_button.hpp"
#include "input/sprigel_input_manager.hpp"
#include "lib/textos.hpp"
#include "screens/accessibility.hpp"
#include "screens/main_screens.hpp"
#include "screens/overlay_slide.hpp"

#include <SDL_scancode.h>

#include <string>
#include <utility>

namespace sprigel {

namespace {

constexpr float kPromptFadeSeconds = 0.4f;
// One leg of the prompt's pulse, down to kPulseAlpha; Yoyo plays it back, so a full blink takes 2
// × 0.3 = 0.6 s.
constexpr float kPulseSeconds = 0.3f;
constexpr float kPulseAlpha = 0.6f;
constexpr float kBlackDelay = 0.15f;
constexpr float kFieldSeconds = 0.3f;

// Null both when the object is gone and when it has no group, so callers need a single check.
engine::ui::CanvasGroup* Group(const engine::Handle<engine::GameObject>& object) {
  engine::GameObject* go = object.get();
  return go == nullptr ? nullptr : go->GetComponent<engine::ui::CanvasGroup>();
}

// Sets the flag and the alpha together because FadeOut leaves an object inactive and at alpha 0;
// restoring just one of them would keep it unseen.
void SetGroup(const engine::Handle<engine::GameObject>& object, bool active, float alpha) {
  if (engine::GameObject* go = object.get()) go->SetActive(active);
  if (engine::ui::CanvasGroup* group = Group(object)) group->SetAlpha(alpha);
}

// Fades the group of `object` to `to` over `seconds` of real time, then hides it and runs `then`.
void FadeOut(engine::TweenManager& tweens, const engine::Handle<engine::GameObject>& object, float seconds,
             std::function<void()> then = {}) {
  engine::ui::CanvasGroup* group = Group(object);
  // With no group there is nothing to fade: `then` still runs, at once, so a chain built on it
  // goes on, but the object is not hidden.
  if (group == nullptr) {
    if (then) then();
    return;
  }
  engine::Handle<engine::GameObject> hidden = object;
  // The target alpha is fixed at 0. The object is held by handle since it can be destroyed during
  // the fade; `then` runs even so.
  engine::ui::DoFade(tweens, *group, 0.0f, seconds).SetUnscaled().OnComplete([hidden, then] {
    if (engine::GameObject* go = hidden.get()) go->SetActive(false);
    if (then) then();
  });
}

// An empty name is blank too, as the search finds nothing in it. Just spaces and tabs count: a
// name of two spaces is blank, " a" is not.
bool IsBlank(const std::string& name) {
  return name.find_first_not_of(" \t") == std::string::npos;
}

}  // namespace

void SproutMenu::Init(std::span<const std::any> parameters) {
  // The groups go to 1, but each layer's own colour alpha still applies: canvasBackHole dims at
  // 0.8 while canvasBackBlack hides what lies behind it.
  SetGroup(canvasLoader, true, 1.0f);
  SetGroup(canvasBackBlack, true, 1.0f);
  SetGroup(canvasBackHole, true, 1.0f);
  if (engine::ui::InputField* field = inputName.get()) field->gameObject().SetActive(false);
  if (engine::GameObject* bt = goBtContinue.get()) bt->SetActive(false);
  if (engine::GameObject* heading = goTxtNameYourTurnip.get()) heading->SetActive(false);
  if (engine::GameObject* prompt = goTxtClick.get()) prompt->SetActive(true);
  _waitingSprout = false;

  if (LifeData* life = actions.lifeData ? actions.lifeData() : nullptr) {
    ShowPreview(*life);
    life->ResetTempObjectivesData();
    auto* objectives = actions.currentObjectives ? actions.currentObjectives() : nullptr;
    if (objectives != nullptr && life->gameMode == GameMode::Mission && life->missionData &&
        life->missionData->objectives) {
      // Only the type and the target value are carried over, so whatever else an objective holds
      // starts as its constructor leaves it. The mission's own list is read, not changed.
      std::vector<ObjectiveData> fresh;
      for (const ObjectiveData& objective : *life->missionData->objectives) {
        fresh.emplace_back(objective.type, objective.achievementValue);
      }
      *objectives = std::move(fresh);
    }
    if (engine::ui::InputField* field = inputName.get(); field != nullptr && life->zevovaData)
      field->SetText(life->zevovaData->name);
  }
  if (engine::ui::InputField* field = inputName.get()) {
    engine::Handle<SproutMenu> self(this);
    // Enter in the field goes on, as the button does.
    field->onEndEdit().AddListener([self](const std::string&) {
      SproutMenu* me = self.get();
      if (me == nullptr || !me->buttonsEnabled) return;
      const engine::Input& raw = me->engine().input();
      // An edit that ends without Return or keypad Enter going down leaves the player in the menu.
      if (!raw.GetKeyDown(SDL_SCANCODE_RETURN) && !raw.GetKeyDown(SDL_SCANCODE_KP_ENTER)) return;
      // Turned off first so that one confirmation does not run ContinueToGame twice; a blank name
      // turns them on again.
      me->DisableButtons();
      me->ContinueToGame();
    });
  }
  accessibility::ApplyTextSize(gameObject(), actions.gameData ? actions.gameData() : nullptr);
  HMScreen::Init(parameters);
}

// Picks each part's drawing by its type number: a cuerpoType of 3 asks for "menu_nabo_3". A part
// whose drawing the library lacks is hidden; with no library or no turnip the pictures stay as
// they are.
void SproutMenu::ShowPreview(const LifeData& life) {
  auto* art = engine().service<engine::SpriteLibrary>();
  if (art == nullptr || !life.zevovaData) return;
  const ZevovaData& turnip = *life.zevovaData;
  auto dress = [art](const engine::Handle<engine::ui::Image>& image, const std::string& name) {
    engine::ui::Image* img = image.get();
    if (img == nullptr) return;
    img->gameObject().SetActive(art->Has(name));
    if (art->Has(name)) img->SetSprite(art->GetSprite(name));
  };
  dress(imgNabo, "menu_nabo_" + std::to_string(turnip.cuerpoType));
  dress(imgCara, "menu_cara_" + std::to_string(turnip.caraType));
  dress(imgPelos, "menu_pelo_" + std::to_string(turnip.pelosType));
}

void SproutMenu::EnableButtons() {
  HMScreen::EnableButtons();
  if (engine::ui::InputField* field = inputName.get()) field->SetInteractable(true);
}

// The field is locked along with the buttons, or the name could still be edited while the life is
// being saved.
void SproutMenu::DisableButtons() {
  HMScreen::DisableButtons();
  if (engine::ui::InputField* field = inputName.get()) field->SetInteractable(false);
}

void SproutMenu::InitAnim() {
  if (actions.playMusic) actions.playMusic();
  engine::TweenManager* tweens = engine::Tweens(engine());
  engine::Handle<SproutMenu> self(this);
  // Set once the curtain is gone, so a key pressed during its fade does not uncover the sprout
  // early.
  auto wait = [self] {
    if (SproutMenu* me = self.get()) me->_waitingSprout = true;
  };
  if (tweens == nullptr) {
    SetGroup(canvasLoader, false, 0.0f);
    wait();
    return;
  }
  FadeOut(*tweens, canvasLoader, kCurtainSeconds, wait);
  const GameData* record = actions.gameData ? actions.gameData() : nullptr;
  // This loop has no end of its own; ContinueToName kills it when the prompt leaves.
  if (engine::ui::Text* prompt = txtClick.get(); prompt != nullptr && accessibility::Blinks(record)) {
    engine::ui::DoFade(*tweens, *prompt, kPulseAlpha, kPulseSeconds)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetUnscaled();
  }
}

void SproutMenu::Update() {
  if (_waitingSprout) {
    const engine::Input& raw = engine().input();
    SprigelInputManager* manager = SprigelInputManager::Instance();
    const bool any = raw.anyKeyDown() || raw.GetMouseButton(1) || (manager != nullptr && manager->AnyKey());
    if (any) {
      // Cleared before the call, so a key held or pressed again does not start the fades twice.
      _waitingSprout = false;
      ContinueToName();
    }
    return;
  }
  engine::ui::InputField* field = inputName.get();
  if (field == nullptr || !field->isFocused() || !buttonsEnabled) return;
  // Right at the end of the name moves on to the button, as the pad's right does.
  SprigelInputManager* manager = SprigelInputManager::Instance();
  // The caret is compared with the count of decoded characters, not of bytes: "Añil" is 5 bytes
  // but 4 characters, so a caret at 4 is at the end.
  const bool atEnd = field->caretPosition() >= static_cast<int>(engine::DecodeUtf8(field->text()).size());
  if (manager != nullptr && manager->SelectRight() && atEnd) SelectBtContinue();
}

void SproutMenu::ContinueToName() {
  Main::Log("[SproutMenu] - ContinueToName");
  engine::TweenManager* tweens = engine::Tweens(engine());
  if (tweens == nullptr) return;
  if (engine::ui::Text* prompt = txtClick.get()) tweens->Kill(*prompt);
  FadeOut(*tweens, goTxtClick, kPromptFadeSeconds);
  FadeOut(*tweens, canvasBackHole, kCurtainSeconds);
  engine::Handle<SproutMenu> self(this);
  tweens->DelayedCall(kBlackDelay, [self] {
    SproutMenu* me = self.get();
    engine::TweenManager* t = me == nullptr ? nullptr : engine::Tweens(me->engine());
    if (t == nullptr) return;
    FadeOut(*t, me->canvasBackBlack, kCurtainSeconds, [self] {
      SproutMenu* menu = self.get();
      engine::TweenManager* tw = menu == nullptr ? nullptr : engine::Tweens(menu->engine());
      if (tw == nullptr) return;
      // Both widgets start just under the canvas; OutBack carries them a little past their place
      // and back.
      const float below = BelowCanvasY(menu->gameObject());
      auto rise = [tw, below](engine::GameObject* go, float y) {
        if (go == nullptr) return;
        go->SetActive(true);
        engine::ui::RectTransform& rect = engine::ui::EnsureRectTransform(*go);
        rect.SetAnchoredPositionY(below);
        engine::ui::DoAnchorPosY(*tw, rect, y, kFieldSeconds).SetEase(engine::Ease::OutBack).SetUnscaled();
      };
      engine::ui::InputField* field = menu->inputName.get();
      rise(field == nullptr ? nullptr : &field->gameObject(), kNameFieldY);
      rise(menu->goTxtNameYourTurnip.get(), kHeadingY);
      if (engine::GameObject* bt = menu->goBtContinue.get()) bt->SetActive(true);
      // Input opens as the rise starts, not when it ends, so the player can type at once.
      menu->EnableButtons();
      if (field != nullptr) menu->Focus(&field->gameObject());
    });
  });
}

// Selecting an object and typing into it are separate steps, so the name field is activated as
// well as selected.
void SproutMenu::Focus(engine::GameObject* object) {
  if (auto* events = engine::ui::EventSystem::Of(engine())) events->SetSelectedGameObject(object);
  if (engine::ui::InputField* field = inputName.get(); field != nullptr && object == &field->gameObject())
    field->ActivateInputField();
}

void SproutMenu::SelectBtContinue() {
  engine::TweenManager* tweens = engine::Tweens(engine());
  engine::Handle<SproutMenu> self(this);
  auto select = [self] {
    if (SproutMenu* me = self.get()) me->Focus(me->goBtContinue.get());
  };
  if (tweens == nullptr) {
    select();
  } else {
    // The zero delay hands the selection to the tween manager instead of making it inside Update,
    // which is still handling the key press. Unscaled, so a stopped game clock does not hold it
    // back.
    tweens->DelayedCall(0.0f, select).SetUnscaled();
  }
}

void SproutMenu::OnButtonPressed(HMButton& button) {
  if (button.gameObject().name() != "btContinue") return;
  DisableButtons();
  ContinueToGame();
}

// Expects the buttons to be off already, as both callers leave them; the paths that stay in this
// menu turn them on again.
void SproutMenu::ContinueToGame() {
  engine::ui::InputField* field = inputName.get();
  const std::string name = field == nullptr ? std::string() : field->text();
  Main* m = main.get();
  engine::Handle<SproutMenu> self(this);
  if (IsBlank(name)) {
    if (m == nullptr) {
      EnableButtons();
      return;
    }
    m->ShowOverlayPopupOkKo(
        [self](const std::string&) {
          SproutMenu* me = self.get();
          if (me == nullptr) return;
          me->EnableButtons();
          engine::ui::InputField* f = me->inputName.get();
          me->Focus(f == nullptr ? nullptr : &f->gameObject());
        },
        Textos::getText("txtMsgEmptyName"), Textos::getText("txtOk"), "");
    return;
  }
  LifeData* life = actions.lifeData ? actions.lifeData() : nullptr;
  // Written before the save below, so the stored life already carries the name. It is kept as
  // typed, outer spaces included.
  if (life != nullptr) {
    life->sprout = true;
    if (life->zevovaData) life->zevovaData->name = name;
  }
  auto saved = [self](bool ok) {
    SproutMenu* me = self.get();
    if (me == nullptr) return;
    Main::Log("[SproutMenu] - ContinueToGame");
    Main* manager = me->main.get();
    // A failed save returns to the main menu instead of starting a life that was not stored.
    if (!ok) {
      if (manager != nullptr) manager->ChangeScreen(UIMenus::MainMenu, 1.0f, kLoaderSeconds);
      return;
    }
    // The action is copied out of the menu, so it can still run if the screen is destroyed while
    // the loader is up.
    auto start = [action = me->actions.startLife] {
      if (action) action();
    };
    if (manager != nullptr) {
      manager->ShowLoader(std::move(start), 1.0f, kLoaderSeconds);
    } else {
      start();
    }
  };
  // Only a free life is stored; a mission is lived from its recipe every time.
  if (life != nullptr && life->gameMode == GameMode::FreeLife && actions.saveLife) {
    actions.saveLife(std::move(saved));
  } else {
    // Having nothing to store counts as success: a mission, a missing life or a missing save
    // action goes straight on.
    saved(true);
  }
}

}  // namespace sprigel
