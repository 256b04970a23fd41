#pragma once

// The game's feel on every interface button: it grows a little while hovered
// or selected, shrinks and springs back when clicked, plays the click sound,
// tells its screen it was selected and can show a pad-control picture. Its
// scale tweens run on real time, so they also move while the game is paused.

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/tween/tween_handle.hpp"
#include "input/ui_views.hpp"

#include <cstdint>
#include <functional>
#include <vector>

namespace sprigel::engine {
class GameObject;
class TweenManager;
}  // namespace sprigel::engine

namespace sprigel {

class HMButton : public engine::Component {
 public:
  // What a click plays; the start-up sets it to the click sound.
  static std::function<void()> playClickAction;

  bool playClickSound = true;
  bool scaleButton = true;
  // The object that grows and shrinks; the button's own object when unset.
  engine::Handle<engine::GameObject> objToScale;
  // An optional image on the button for the pad-control picture.
  engine::Handle<engine::GameObject> imgIcon;
  // Raised when the button is selected; its screen listens.
  std::vector<std::function<void(HMButton&)>> OnButtonSelected;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  engine::GameObject& ObjToScale() const;
  // The interface button beside this component; nullptr without one.
  ButtonView* button() const;
  bool ButtonEnabled() const;
  bool hovered() const { return hover; }
  engine::Vec3 OriginalLocalScale() const { return originalLocalScale; }

  virtual void AddButtonListener(std::function<void(HMButton&)> listener);
  virtual void RemoveButtonListener();
  virtual void OnPointerEnter();
  virtual void OnPointerExit();
  virtual void OnSelect();
  virtual void OnDeselect();
  virtual void PlayClick();
  virtual void EnableButton();
  virtual void DisableButton();
  virtual void SetIcon(const engine::Sprite* sprite);

 private:
  SelectionView* eventSystem() const;
  engine::TweenManager* tweens() const;
  bool Interactable() const;
  void Grow(float seconds = 0.2f);
  void Shrink(float seconds = 0.2f, std::function<void()> then = {});
  void ResetScale();
  void ScaleTo(engine::Vec3 scale, float seconds, bool growing, std::function<void()> then);

  engine::TweenHandle _currentTweeen;
  bool hover = false;
  engine::Vec3 originalLocalScale{1.0f, 1.0f, 1.0f};
  std::uint64_t playClickListener_ = 0;
  bool listening_ = false;
};

}  // namespace sprigel
