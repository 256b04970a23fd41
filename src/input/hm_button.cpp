/*
 * Makes a button grow while it is hovered or selected, dip in size on a click and play a sound.
 * The pointer and selection callbacks, EnableButton, DisableButton and Update keep the hover flag
 * and the scale in step with the selection. Animated changes go through ScaleTo and immediate
 * returns through ResetScale, both based on the scale stored by Awake. Callbacks that may run
 * later hold a Handle and check it, so they do nothing once the button is gone.
 */
#include "input/hm_button.hpp"

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/tween/tween_install.hpp"
#include "engine/tween/tween_manager.hpp"

#include <utility>

namespace sprigel {
namespace {
constexpr float kGrownScale = 1.05f;
constexpr float kClickSeconds = 0.15f;
constexpr float kReenableSeconds = 0.05f;
}  // namespace

std::function<void()> HMButton::playClickAction;

// Stores the resting size. This has to happen before any growth, or the grown size would be taken
// as the normal one.
void HMButton::Awake() {
  originalLocalScale = ObjToScale().transform().localScale();
}

void HMButton::OnDestroy() {
  _currentTweeen.Kill();
  if (engine::TweenManager* t = tweens()) t->Kill(gameObject().transform());
}

engine::GameObject& HMButton::ObjToScale() const {
  if (engine::GameObject* go = objToScale.get()) return *go;
  return gameObject();
}

ButtonView* HMButton::button() const {
  return gameObject().GetComponent<ButtonView>();
}

bool HMButton::ButtonEnabled() const {
  const ButtonView* b = button();
  return b != nullptr && b->interactable();
}

SelectionView* HMButton::eventSystem() const {
  return engine().service<SelectionView>();
}

engine::TweenManager* HMButton::tweens() const {
  return engine::Tweens(engine());
}

bool HMButton::Interactable() const {
  return ButtonEnabled();
}

// Stops the previous tween first, so two do not pull at the same scale. Without a tween manager
// the scale is set at once and `then` runs immediately, so a chained step still happens. Unscaled
// time keeps the effect going while the game is paused.
void HMButton::ScaleTo(engine::Vec3 scale, float seconds, bool growing, std::function<void()> then) {
  _currentTweeen.Kill();
  engine::Transform& t = ObjToScale().transform();
  engine::TweenManager* manager = tweens();
  if (manager == nullptr) {
    t.SetLocalScale(scale);
    if (then) then();
    return;
  }
  _currentTweeen = manager->LocalScale(t, scale, seconds)
                       .SetEase(growing ? engine::Ease::OutBack : engine::Ease::InBack)
                       .SetUnscaled()
                       .OnComplete(std::move(then));
}

void HMButton::Grow(float seconds) {
  // Multiplies the resting scale, not the current one, so repeated calls do not add up: a scale of
  // 2 goes to 2.1 however often this runs.
  ScaleTo(originalLocalScale * kGrownScale, seconds, true, {});
}

void HMButton::Shrink(float seconds, std::function<void()> then) {
  ScaleTo(originalLocalScale, seconds, false, std::move(then));
}

void HMButton::ResetScale() {
  engine::Transform& t = ObjToScale().transform();
  // A tween left running would overwrite the scale set below.
  if (engine::TweenManager* manager = tweens()) manager->Kill(t);
  t.SetLocalScale(originalLocalScale);
}

void HMButton::AddButtonListener(std::function<void(HMButton&)> listener) {
  ButtonView* b = button();
  if (b == nullptr || !listener) return;
  engine::Handle<HMButton> self(this);
  b->AddClickListener([self, listener = std::move(listener)] {
    if (HMButton* me = self.get()) listener(*me);
  });
}

void HMButton::RemoveButtonListener() {
  if (ButtonView* b = button()) b->RemoveAllClickListeners();
  // The click sound's listener went with the others, so its stored id is no longer valid;
  // EnableButton registers a new one.
  listening_ = false;
}

void HMButton::OnPointerEnter() {
  if (!Interactable()) return;
  SelectionView* events = eventSystem();
  if (events != nullptr && events->alreadySelecting()) return;
  hover = true;
  if (events != nullptr) events->SetSelectedGameObject(&gameObject());
  if (scaleButton) Grow();
}

void HMButton::OnPointerExit() {
  if (!Interactable()) return;
  hover = false;
  const SelectionView* events = eventSystem();
  if (events != nullptr && events->alreadySelecting()) return;
  if (scaleButton) Shrink();
}

void HMButton::OnSelect() {
  if (!Interactable()) return;
  hover = true;
  if (scaleButton) Grow();
  // A listener may add listeners; those hear the next selection.
  const std::size_t n = OnButtonSelected.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Copied, because a listener that adds to the list may move its storage while this one is
    // running.
    auto listener = OnButtonSelected[i];
    if (listener) listener(*this);
  }
}

void HMButton::OnDeselect() {
  ButtonView* b = button();
  if (!Interactable() || !hover || b == nullptr) return;
  // The view is switched off for 0.05 unscaled seconds and then on again by reenable, or on again
  // at once without a tween manager.
  b->SetButtonEnabled(false);
  hover = false;
  // Whatever took the selection, the button does not stay grown.
  if (scaleButton) ResetScale();
  engine::Handle<HMButton> self(this);
  auto reenable = [self] {
    if (HMButton* me = self.get()) {
      if (ButtonView* view = me->button()) view->SetButtonEnabled(true);
    }
  };
  if (engine::TweenManager* manager = tweens()) {
    manager->DelayedCall(kReenableSeconds, std::move(reenable)).SetUnscaled().SetLink(*this);
  } else {
    reenable();
  }
}

void HMButton::PlayClick() {
  if (scaleButton) {
    engine::Handle<HMButton> self(this);
    // Takes 0.15 seconds down and 0.15 back up, 0.3 in all; Grow starts when Shrink completes.
    Shrink(kClickSeconds, [self] {
      if (HMButton* me = self.get()) me->Grow(kClickSeconds);
    });
  }
  if (playClickSound && playClickAction) playClickAction();
}

void HMButton::EnableButton() {
  ButtonView* b = button();
  if (b == nullptr) return;
  b->SetInteractable(true);
  // Without this, enabling the button twice would register the listener twice and play the sound
  // twice per click.
  if (listening_) b->RemoveClickListener(playClickListener_);
  engine::Handle<HMButton> self(this);
  playClickListener_ = b->AddClickListener([self] {
    if (HMButton* me = self.get()) me->PlayClick();
  });
  listening_ = true;
  const SelectionView* events = eventSystem();
  if (events != nullptr && events->currentSelectedGameObject() == &gameObject()) {
    OnSelect();
    return;
  }
  b->Deselect();
  hover = false;
  if (scaleButton) ResetScale();
}

void HMButton::DisableButton() {
  ButtonView* b = button();
  if (b == nullptr) return;
  b->SetInteractable(false);
  if (listening_) b->RemoveClickListener(playClickListener_);
  listening_ = false;
  // Cleared here because OnDeselect returns early once the button is not interactable.
  hover = false;
  if (scaleButton) ResetScale();
}

void HMButton::SetIcon(const engine::Sprite* sprite) {
  engine::GameObject* icon = imgIcon.get();
  if (icon == nullptr) return;
  IconView* view = icon->GetComponent<IconView>();
  if (view != nullptr) view->SetSprite(sprite);
  if (sprite == nullptr) {
    icon->SetActive(false);
    return;
  }
  icon->SetActive(true);
  // Sized after the sprite is set, since the native size depends on it.
  if (view != nullptr) view->SetNativeSize();
}

void HMButton::Update() {
  if (!hover) return;
  const SelectionView* events = eventSystem();
  // Catches a selection that moved elsewhere while hover stayed set, for example when the pointer
  // entered during another selection change.
  if (events == nullptr || events->currentSelectedGameObject() == &gameObject()) return;
  if (ButtonView* b = button()) b->Deselect();
  hover = false;
  if (scaleButton) ResetScale();
}

}  // namespace sprigel
