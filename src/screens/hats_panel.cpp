/*
 * Runs a scrolling list of hats from which the player changes the one worn. Init binds the game
 * data, the player's record and the hooks and leaves the panel hidden; Show sorts the rows,
 * selects the worn hat and slides the panel in, and Hide slides it out. Two flags guard input:
 * isOpen is set once opening has finished, while buttonsEnabled drops as soon as a close or a
 * choice begins. indexSelected points into itemHats, so it must be found again after a sort. When
 * the requestClose hook is set, closing goes through it and the panel counts on its owner to call
 * Hide.
 */
#include "screens/hats_panel.hpp"

#include "data/game_data.hpp"
#include "data/zevova_data.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/tween/tween_install.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "input/hm_button.hpp"
#include "input/sprigel_input_manager.hpp"
#include "screens/item_hat_scroll.hpp"
#include "screens/resettable_text.hpp"

#include <algorithm>
#include <utility>

namespace sprigel {

namespace {

// No hat first, then the hats won, then the others, each by number.
int SortRank(const ItemHatScroll& row) {
  if (row.hat == Hats::NO_HAT) return 0;
  return row.IsLocked ? 2 : 1;
}

}  // namespace

engine::ui::RectTransform* HatsPanel::RtBtHatsPanel() const {
  engine::GameObject* button = btHat.get();
  return button != nullptr ? button->GetComponent<engine::ui::RectTransform>() : nullptr;
}

Hats HatsPanel::WornHat() const {
  return _player != nullptr ? _player->hat : Hats::NO_HAT;
}

void HatsPanel::Init(GameData& game, ZevovaData& player, Hooks hooks) {
  _game = &game;
  _player = &player;
  _hooks = std::move(hooks);
  // Cleared first so that a second Init does not list the buttons twice. The search includes
  // inactive objects, since parts of the panel may be switched off at the time.
  btHats.clear();
  for (engine::ui::Button* button : gameObject().GetComponentsInChildren<engine::ui::Button>(true))
    btHats.emplace_back(button);
  for (const auto& row : itemHats) {
    if (ItemHatScroll* r = row.get()) r->Init(*this);
  }
  ResetTexts();
  SetButtonsInteractable(false);
  buttonsEnabled = false;
  isOpen = false;
  // Parked below the screen, which gives the next Show its starting point for the slide.
  if (engine::ui::RectTransform* panel = rtHatsPanel.get()) panel->SetAnchoredPositionY(kHiddenY);
  if (engine::GameObject* backdrop = cgLoader.get()) {
    if (auto* group = backdrop->GetComponent<engine::ui::CanvasGroup>()) group->SetAlpha(0.0f);
    backdrop->SetActive(false);
  }
  // Switches off the sliding part and not this component's own object, so Update keeps running and
  // is held back by isOpen.
  if (engine::ui::RectTransform* panel = rtHatsPanel.get()) panel->gameObject().SetActive(false);
}

void HatsPanel::ResetTexts() {
  for (ResettableText* text : gameObject().GetComponentsInChildren<ResettableText>(true)) text->ResetText();
  for (const auto& row : itemHats) {
    if (ItemHatScroll* r = row.get()) r->ResetTexts();
  }
}

void HatsPanel::SetButtonsInteractable(bool on) {
  const engine::ui::RectTransform* hatButton = RtBtHatsPanel();
  for (const auto& handle : btHats) {
    engine::ui::Button* button = handle.get();
    if (button == nullptr) continue;
    // The HUD's own hats button stays usable while the panel is closed.
    if (!on && hatButton != nullptr && &button->gameObject() == &hatButton->gameObject()) continue;
    button->SetInteractable(on);
  }
}

std::vector<ItemHatScroll*> HatsPanel::Rows() const {
  // Empty handles are skipped here but counted by indexSelected, so the two positions can differ.
  std::vector<ItemHatScroll*> rows;
  for (const auto& row : itemHats) {
    if (ItemHatScroll* r = row.get()) rows.push_back(r);
  }
  return rows;
}

ItemHatScroll* HatsPanel::SelectedRow() const {
  if (indexSelected < 0 || indexSelected >= static_cast<int>(itemHats.size())) return nullptr;
  return itemHats[static_cast<std::size_t>(indexSelected)].get();
}

float HatsPanel::ScrollY() const {
  const engine::ui::RectTransform* content = rtScroll.get();
  return content != nullptr ? content->anchoredPosition().y : 0.0f;
}

void HatsPanel::SortRows() {
  std::stable_sort(itemHats.begin(), itemHats.end(), [](const auto& a, const auto& b) {
    const ItemHatScroll* ra = a.get();
    const ItemHatScroll* rb = b.get();
    // Empty handles go last, and two of them compare as equal, which keeps the ordering valid for
    // std::stable_sort.
    if (ra == nullptr || rb == nullptr) return rb == nullptr && ra != nullptr;
    const int rankA = SortRank(*ra);
    const int rankB = SortRank(*rb);
    if (rankA != rankB) return rankA < rankB;
    return static_cast<int>(ra->hat) < static_cast<int>(rb->hat);
  });
  // Top to bottom in that order.
  float y = 0.0f;
  int sibling = 0;
  for (const auto& handle : itemHats) {
    ItemHatScroll* row = handle.get();
    if (row == nullptr) continue;
    auto& rect = engine::ui::EnsureRectTransform(row->gameObject());
    // Rows are placed by their centres while y tracks the top edge of the next one: with a height
    // of 120, the first sits at -60 and the second at -180.
    rect.SetAnchoredPositionY(y - rect.sizeDelta().y * 0.5f);
    y -= rect.sizeDelta().y;
    row->transform().SetSiblingIndex(sibling++);
  }
}

void HatsPanel::Show(std::function<void()> onComplete) {
  // The rows are initialised again before sorting, because the order depends on their IsLocked and
  // hat.
  for (const auto& row : itemHats) {
    if (ItemHatScroll* r = row.get()) r->Init(*this);
  }
  SortRows();
  // The sort may have moved the rows, so the index is found afresh; it stays 0, the top row, when
  // none carries the worn hat.
  indexSelected = 0;
  const Hats worn = WornHat();
  for (std::size_t i = 0; i < itemHats.size(); ++i) {
    ItemHatScroll* row = itemHats[i].get();
    if (row == nullptr) continue;
    const bool selected = row->hat == worn;
    row->SetSelected(selected);
    if (selected) indexSelected = static_cast<int>(i);
  }
  if (engine::ui::RectTransform* panel = rtHatsPanel.get()) panel->gameObject().SetActive(true);
  if (ItemHatScroll* row = SelectedRow()) {
    _focusPending = true;
    SnapTo(engine::ui::EnsureRectTransform(row->gameObject()));
  }
  SetButtonsInteractable(true);

  engine::TweenManager* tweens = engine::Tweens(engine());
  engine::GameObject* backdrop = cgLoader.get();
  auto* group = backdrop != nullptr ? backdrop->GetComponent<engine::ui::CanvasGroup>() : nullptr;
  engine::Handle<HatsPanel> self(this);
  // onComplete runs before the flags are set, so input is still ignored during it. The handle is
  // read afterwards, in case the callback destroys the panel.
  auto opened = [self, onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
    if (HatsPanel* me = self.get()) {
      me->isOpen = true;
      me->buttonsEnabled = true;
    }
  };
  if (backdrop != nullptr) backdrop->SetActive(true);
  // Without a tween manager, a canvas group or a panel to move, the open state is applied at once
  // and onComplete runs before Show returns.
  if (tweens == nullptr || group == nullptr || rtHatsPanel.get() == nullptr) {
    if (group != nullptr) group->SetAlpha(1.0f);
    if (engine::ui::RectTransform* panel = rtHatsPanel.get()) panel->SetAnchoredPositionY(0.0f);
    opened();
    return;
  }
  // Unscaled time lets the slide run while the game's time is stopped. Both tweens last
  // kSlideSeconds, so the end of the fade also marks the end of the slide.
  engine::ui::DoAnchorPosY(*tweens, *rtHatsPanel.get(), 0.0f, kSlideSeconds)
      .SetEase(engine::Ease::OutQuad)
      .SetUnscaled()
      .SetLink(*this);
  group->SetAlpha(0.0f);
  engine::ui::DoFade(*tweens, *group, 1.0f, kSlideSeconds).SetUnscaled().SetLink(*this).OnComplete(opened);
}

void HatsPanel::Hide(std::function<void()> onComplete) {
  SetButtonsInteractable(false);
  buttonsEnabled = false;
  // A focus request left over from Show is dropped, or LateUpdate would select a row of a panel
  // that is closing.
  _focusPending = false;
  engine::TweenManager* tweens = engine::Tweens(engine());
  engine::GameObject* backdrop = cgLoader.get();
  auto* group = backdrop != nullptr ? backdrop->GetComponent<engine::ui::CanvasGroup>() : nullptr;
  engine::Handle<HatsPanel> self(this);
  // Unlike in Show, the state is settled before onComplete runs, so the callback finds the panel
  // closed and switched off.
  auto closed = [self, onComplete = std::move(onComplete)] {
    if (HatsPanel* me = self.get()) {
      me->isOpen = false;
      if (engine::GameObject* b = me->cgLoader.get()) b->SetActive(false);
      if (engine::ui::RectTransform* panel = me->rtHatsPanel.get()) panel->gameObject().SetActive(false);
      // The selection does not stay on a row that is gone.
      if (auto* events = engine::ui::EventSystem::Of(me->engine())) {
        engine::GameObject* selected = events->currentSelectedGameObject();
        if (selected != nullptr && selected->GetComponent<ItemHatScroll>() != nullptr)
          events->SetSelectedGameObject(nullptr);
      }
    }
    if (onComplete) onComplete();
  };
  if (tweens == nullptr || group == nullptr || rtHatsPanel.get() == nullptr) {
    if (engine::ui::RectTransform* panel = rtHatsPanel.get()) panel->SetAnchoredPositionY(kHiddenY);
    closed();
    return;
  }
  engine::ui::DoAnchorPosY(*tweens, *rtHatsPanel.get(), kHiddenY, kSlideSeconds)
      .SetEase(engine::Ease::InQuad)
      .SetUnscaled()
      .SetLink(*this);
  engine::ui::DoFade(*tweens, *group, 0.0f, kSlideSeconds).SetUnscaled().SetLink(*this).OnComplete(closed);
}

void HatsPanel::SetSelectHat(ItemHatScroll& item, bool fromMouse) {
  if (!buttonsEnabled) return;
  // The old row is cleared before the new one is marked; when both are the same row, the other
  // order would leave it unmarked.
  if (ItemHatScroll* current = SelectedRow()) current->SetSelected(false);
  item.SetSelected(true);
  for (std::size_t i = 0; i < itemHats.size(); ++i) {
    if (itemHats[i].get() == &item) indexSelected = static_cast<int>(i);
  }
  // A row picked with the mouse is already under the pointer, and scrolling would pull it away.
  if (!fromMouse) SnapTo(engine::ui::EnsureRectTransform(item.gameObject()));
}

void HatsPanel::SnapTo(engine::ui::RectTransform& target) {
  engine::ui::RectTransform* content = rtScroll.get();
  engine::ui::ScrollRect* scroll = srHats.get();
  if (content == nullptr || scroll == nullptr) return;
  // SortRows may have just moved the rows, so the tree is applied before positions are read from
  // the transforms.
  content->ApplyTree();
  const engine::Transform& view = scroll->transform();
  const float contentY = view.InverseTransformPoint(content->transform().position()).y;
  const float targetY = view.InverseTransformPoint(target.transform().position()).y;
  // Both points are in the view's space, so their difference is the row's depth in the list
  // whatever the current scroll. A row centred 60 down gives -340, which clamps to 0; one 1260
  // down scrolls to 860.
  const float y = std::clamp(contentY - targetY - kSnapOffset, 0.0f, kMaxScroll);
  // Two tweens writing the same y would fight, so the earlier one ends first.
  _snap.Kill();
  engine::TweenManager* tweens = engine::Tweens(engine());
  if (tweens == nullptr) {
    content->SetAnchoredPositionY(y);
    return;
  }
  _snap = engine::ui::DoAnchorPosY(*tweens, *content, y, kSlideSeconds).SetUnscaled().SetLink(*this);
}

void HatsPanel::CheckChangeHat() {
  if (!buttonsEnabled) return;
  // Lowered before the hooks run, so a call back into this method does nothing. An absent or
  // locked row raises it again; a valid choice leaves it down until the next opening.
  buttonsEnabled = false;
  ItemHatScroll* row = SelectedRow();
  if (row == nullptr || row->IsLocked) {
    buttonsEnabled = true;
    return;
  }
  if (HMButton::playClickAction) HMButton::playClickAction();
  // Choosing the hat already worn closes the panel without calling onHatChanged. Otherwise the
  // record is updated first, so the hook can read the new hat from it.
  if (_player != nullptr && row->hat != _player->hat) {
    const Hats previous = _player->hat;
    _player->hat = row->hat;
    if (_hooks.onHatChanged) _hooks.onHatChanged(previous, row->hat);
  }
  if (_hooks.requestClose) {
    _hooks.requestClose();
  } else {
    Hide();
  }
}

void HatsPanel::Update() {
  if (!isOpen || !buttonsEnabled) return;
  SprigelInputManager& input = SprigelInputManager::Instance(engine());
  if (input.HatsPanel()) {
    // Lowered first so that the close is asked for once, not on each frame of the slide. The
    // return below keeps a confirm in the same frame from changing the hat.
    buttonsEnabled = false;
    if (_hooks.requestClose) {
      _hooks.requestClose();
    } else {
      Hide();
    }
    return;
  }
  const bool confirm = input.ControlType() == ControlType::Switch ? input.Action3Input() : input.Walk();
  if (confirm) CheckChangeHat();
}

void HatsPanel::LateUpdate() {
  // The worn hat's row takes the keyboard's and pads' focus once the frame's layout is done.
  if (!_focusPending) return;
  // One attempt per request: the flag drops even when there is no row or event system to use.
  _focusPending = false;
  ItemHatScroll* row = SelectedRow();
  auto* events = engine::ui::EventSystem::Of(engine());
  if (row != nullptr && events != nullptr) events->SetSelectedGameObject(&row->gameObject());
}

}  // namespace sprigel
