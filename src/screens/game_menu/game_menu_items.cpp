// GameMenu: a collectable item picked up: its message, the recipient chosen by keys, pad or
// pointer, the question, and its effect through the stage's rule.

#include "data/collectable_item_data.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/tween/tween_install.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "input/sprigel_input_manager.hpp"
#include "lib/textos.hpp"
#include "screens/game_menu/game_menu.hpp"
#include "screens/game_menu/hud_parts.hpp"
#include "screens/game_menu/hud_texts.hpp"
#include "screens/main_screens.hpp"
#include "simulation/stage/collectable_item_manager.hpp"
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/zevova_manager.hpp"

namespace sprigel {

namespace {
// Lets the player give a picked-up item to someone. ShowCollectableObjectMessage disables the
// buttons, slides in the message and starts the choosing; UpdateSelectingForObject then reads
// keys, pad and pointer until CheckConsumeObject asks the question with time paused. OK slides the
// message away and ends in ApplyItem, while a refusal goes back to the choosing with the same
// item. The steps share _collectableItemData, _selectingForObject and the selected character, and
// ApplyItem clears all three.
constexpr float kMessageY = 330.0f;
// The layout places the message at this same height, so the first slide and later ones start from
// one place.
constexpr float kMessageBelow = -200.0f;
constexpr float kMessageSlide = 0.25f;
constexpr float kRecipientFade = 0.15f;

std::string_view ItemArt(CollectableItemType type) {
  switch (type) {
    case CollectableItemType::Bottle:
      return "hud_item_bottle";
    case CollectableItemType::Apple:
      return "hud_item_apple";
    case CollectableItemType::Potion:
      return "hud_item_potion";
    case CollectableItemType::Mushroom:
      return "hud_item_mushroom";
    case CollectableItemType::Surprise:
      return "hud_item_surprise";
  }
  return "";
}
}  // namespace

// Keeps the item's address, not a copy, so the item's data must stay alive until ApplyItem lets go
// of it. The choosing starts even when the message panel is missing.
void GameMenu::ShowCollectableObjectMessage(const CollectableItemData& item) {
  Main::Log("[GameMenu] ShowCollectableObjectMessage " + std::string(ToString(item.itemType)));
  DisableButtons();
  _collectableItemData = &item;
  engine::ui::CanvasGroup* message = cgCollectableObjectsMessage.get();
  if (message != nullptr) {
    // Moved down and made transparent before it is switched on, so it does not flash where it last
    // stood.
    engine::ui::RectTransform& rect = engine::ui::EnsureRectTransform(message->gameObject());
    rect.SetAnchoredPositionY(kMessageBelow);
    message->SetAlpha(0.0f);
    message->gameObject().SetActive(true);
    // The type's name becomes the end of the text keys here and in CheckConsumeObject, so renaming
    // a type means renaming its texts.
    const std::string type(ToString(item.itemType));
    if (txtCollectableObjectsMessage)
      txtCollectableObjectsMessage->SetText(Textos::getText("txtCollectableMessage" + type) + "\n" +
                                            Textos::getText("txtChooseRecipient"));
    if (imgCollectableObjectsMessage)
      hud::SetArt(*imgCollectableObjectsMessage, ItemArt(item.itemType), 0xF2C14E);
    if (imgCollectableObjectsPanel)
      hud::SetArt(*imgCollectableObjectsPanel, ItemArt(item.itemType), 0xF2C14E);
    // The slide runs on unscaled time, so a stopped game does not hold it. Without a tween manager
    // the message goes straight to its final height.
    if (engine::TweenManager* tweens = engine::Tweens(engine())) {
      engine::ui::DoAnchorPosY(*tweens, rect, kMessageY, kMessageSlide).SetUnscaled().SetLink(*this);
    } else {
      rect.SetAnchoredPositionY(kMessageY);
    }
    hud::Fade(*message, 1.0f, 0.15f);
  }
  HideOtherBars(nullptr);
  HideInteractionPanel(true);
  _selectingForObject = true;
}

// Runs onComplete on every path: at once when there is no visible message or no tween manager,
// otherwise when the slide ends. ApplyItem hangs on this callback, so dropping it would leave the
// buttons disabled.
void GameMenu::HideCollectableObjectMessage(std::function<void()> onComplete) {
  engine::ui::CanvasGroup* message = cgCollectableObjectsMessage.get();
  if (message == nullptr || !message->gameObject().activeSelf()) {
    if (onComplete) onComplete();
    return;
  }
  engine::ui::RectTransform& rect = engine::ui::EnsureRectTransform(message->gameObject());
  // A handle, because the message may be destroyed before the slide ends.
  engine::Handle<engine::GameObject> object(&message->gameObject());
  engine::TweenManager* tweens = engine::Tweens(engine());
  // Hides the message before calling back, so a callback that shows it again is not undone.
  auto done = [object, onComplete = std::move(onComplete)] {
    if (engine::GameObject* o = object.get()) o->SetActive(false);
    if (onComplete) onComplete();
  };
  if (tweens == nullptr) {
    done();
    return;
  }
  engine::ui::DoAnchorPosY(*tweens, rect, kMessageBelow, kMessageSlide)
      .SetUnscaled()
      .OnComplete(std::move(done));
}

void GameMenu::ShowSelectingForObjectPanel() {
  Main::Log("ShowSelectingForObjectPanel");
  CharacterManager* candidate = Selected();
  if (candidate == nullptr) return;
  ShowOtherBars(*candidate);
  engine::ui::CanvasGroup* panel = cgCollectableObjectsPanel.get();
  if (panel == nullptr) return;
  // Fades in only from hidden; moving from one candidate to the next just moves the panel.
  if (!panel->gameObject().activeSelf()) hud::FadeIn(*panel, kRecipientFade);
  UpdatePositionSelectingForObjectPanel();
}

void GameMenu::HideSelectingForObjectPanel() {
  engine::ui::CanvasGroup* panel = cgCollectableObjectsPanel.get();
  // The other's bars are put away only along with a panel that was on show.
  if (panel == nullptr || !panel->gameObject().activeSelf()) return;
  HideOtherBars(nullptr);
  hud::FadeOutAndHide(*panel, kRecipientFade);
}

// Keeps the panel over the candidate and drops a candidate who has left the selection range. The
// limits themselves still count as inside: with limits -5 and 5, x = 5 stays and x = 5.1 is
// dropped.
void GameMenu::UpdatePositionSelectingForObjectPanel() {
  engine::ui::CanvasGroup* panel = cgCollectableObjectsPanel.get();
  CharacterManager* candidate = Selected();
  GameController* controller = _controller.get();
  if (panel == nullptr || candidate == nullptr || controller == nullptr || !panel->gameObject().activeSelf())
    return;
  const float x = candidate->PositionX();
  if (x < controller->LeftLimitSelection() || x > controller->RightLimitSelection()) {
    _zevovaSelectedForInteraction = nullptr;
    HideSelectingForObjectPanel();
    return;
  }
  PlaceOverHead(*panel, *candidate, kAboveHead);
}

void GameMenu::UpdateSelectingForObject() {
  SprigelInputManager& input = SprigelInputManager::Instance(engine());
  if (input.SelectLeft()) {
    SelectLeftNabo();
  } else if (input.SelectRight()) {
    SelectRightNabo();
  }
  if (engine().input().GetMouseButtonDown(1)) {
    // The pointer may also pick the player, who can take the item. The return keeps a key pressed
    // in the same frame from asking a second time.
    if (CharacterManager* picked = PointerPick(true)) {
      _zevovaSelectedForInteraction = picked;
      CheckConsumeObject(*picked);
      return;
    }
  }
  // Read after the left and right steps, which may have changed the selection.
  CharacterManager* candidate = Selected();
  if (candidate == nullptr) return;
  UpdatePositionSelectingForObjectPanel();
  if (input.Action1Input() || input.Action2Input() || input.Action3Input() || input.Walk())
    CheckConsumeObject(*candidate);
}

void GameMenu::CheckConsumeObject(CharacterManager& cm) {
  // Choosing is off while the question is open; a refusal turns it on again.
  _selectingForObject = false;
  HideSelectingForObjectPanel();
  const CollectableItemData* item = _collectableItemData;
  Main* m = main.get();
  if (item == nullptr || m == nullptr) return;
  const std::string type(ToString(item->itemType));
  std::string question;
  if (cm.IsPlayer()) {
    question = Textos::getText("txtConsumeOwn" + type);
  } else {
    question = Textos::getText("txtConsumeOther" + type, {{"name", cm.Data().name}}) + " (" +
               Textos::getText(hud::RelationKey(cm.Data())) + ")";
  }
  SetPausedTime(true);
  // The answer comes later, when the HUD or the recipient may be gone, so the callback holds
  // handles and checks both.
  engine::Handle<GameMenu> self(this);
  engine::Handle<CharacterManager> recipient(&cm);
  m->ShowOverlayPopupOkKo(
      [self, recipient](const std::string& answer) {
        GameMenu* me = self.get();
        if (me == nullptr) return;
        me->SetPausedTime(false);
        CharacterManager* r = recipient.get();
        // A recipient who has vanished counts as a refusal. The message and the item's data were
        // never cleared, so the player can choose again.
        if (answer != "btOk" || r == nullptr) {
          me->_zevovaSelectedForInteraction = nullptr;
          me->_selectingForObject = true;
          return;
        }
        // HideSelectingForObjectPanel has put the bars away, so another's bars are brought back
        // before the item takes effect.
        if (!r->IsPlayer()) {
          me->ShowOtherBars(*r);
          me->_timeInteractionPanelSelected = me->engine().time().realtimeSinceStartup();
        }
        me->HideCollectableObjectMessage([self, recipient] {
          if (GameMenu* g = self.get()) g->ApplyItem(recipient.get());
        });
      },
      question, Textos::getText("txtOk"), Textos::getText("txtCancel"));
}

// Gives the buttons and the player's control back even when the stage has no item to apply. The
// recipient may be null by now, since the handle is read again after the slide.
void GameMenu::ApplyItem(CharacterManager* recipient) {
  EnableButtons();
  GameController* controller = _controller.get();
  CollectableItemManager* item = controller == nullptr ? nullptr : controller->ItemShown();
  if (item != nullptr) controller->ApplyCollectableItem(*item, recipient);
  // Checked after the item is applied, so a player marked dead by then does not get control back.
  if (ZevovaManager* player = Player(); player != nullptr && !player->Data().died) player->EnableControl();
  _zevovaSelectedForInteraction = nullptr;
  _collectableItemData = nullptr;
  _selectingForObject = false;
}

}  // namespace sprigel
