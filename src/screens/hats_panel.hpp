#pragma once

// The panel listing every hat during a life: which are won, what each does, and the one the
// player wears, which it can swap for any hat won (or none). The HUD opens and closes it (the hats
// input, its hats button) and stops the game's time meanwhile; the panel itself slides up from
// below the screen over a darkening backdrop, highlights and scrolls to the worn hat, and while
// open answers the hats input (close), the confirm input (Walk, or Action3 on a Switch pad),
// keyboard and pad navigation, the pointer and dragging the list.

#include "data/enums.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/tween/tween_handle.hpp"

#include <functional>
#include <vector>

namespace sprigel::engine::ui {
class Button;
class RectTransform;
class ScrollRect;
}  // namespace sprigel::engine::ui

namespace sprigel {

class GameData;
class ItemHatScroll;
class ZevovaData;

class HatsPanel : public engine::Component {
 public:
  static constexpr float kSlideSeconds = 0.25f;
  static constexpr float kHiddenY = -925.0f;
  static constexpr float kSnapOffset = 400.0f;
  static constexpr float kMaxScroll = 6153.0f;

  struct Hooks {
    // The hat worn changed from `previous` to `current` (already stored in the player's record).
    std::function<void(Hats previous, Hats current)> onHatChanged;
    // The panel asks to be closed (the hats input, a hat picked); it hides itself when unset.
    std::function<void()> requestClose;
  };

  engine::Handle<engine::GameObject> cgLoader;
  engine::Handle<engine::GameObject> btHat;
  engine::Handle<engine::ui::RectTransform> rtHatsPanel;
  std::vector<engine::Handle<ItemHatScroll>> itemHats;
  engine::Handle<engine::ui::ScrollRect> srHats;
  engine::Handle<engine::ui::RectTransform> rtScroll;
  bool isOpen = false;
  int indexSelected = 0;
  bool buttonsEnabled = false;
  std::vector<engine::Handle<engine::ui::Button>> btHats;

  // The rectangle of the HUD's hats button, when there is one.
  engine::ui::RectTransform* RtBtHatsPanel() const;

  // Gathers the panel's buttons, initialises the rows for this life and hides the panel at once.
  void Init(GameData& game, ZevovaData& player, Hooks hooks);
  void ResetTexts();
  void Show(std::function<void()> onComplete = {});
  void Hide(std::function<void()> onComplete = {});
  void SetSelectHat(ItemHatScroll& item, bool fromMouse);
  void SnapTo(engine::ui::RectTransform& target);
  void CheckChangeHat();

  void Update() override;
  void LateUpdate() override;

  const GameData* game() const { return _game; }
  // The worn hat; none before Init.
  Hats WornHat() const;
  ItemHatScroll* SelectedRow() const;
  // The rows in the order shown.
  std::vector<ItemHatScroll*> Rows() const;
  // Where the list is scrolled to (0 at the top).
  float ScrollY() const;

 private:
  void SetButtonsInteractable(bool on);
  void SortRows();

  GameData* _game = nullptr;
  ZevovaData* _player = nullptr;
  Hooks _hooks;
  engine::TweenHandle _snap;
  bool _focusPending = false;
};

}  // namespace sprigel
