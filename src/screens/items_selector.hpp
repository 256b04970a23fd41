#pragma once

// A left/right value picker of the settings: a list of texts or a bar from 0 to 1, with an arrow on
// each side. The arrows answer the pointer, and while the picker is selected (or pressed) the menu
// set's left and right inputs; a bar also follows the pointer dragged along it. Each change calls
// back with the picker.

#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/selectable.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sprigel::engine {
class GameObject;
}  // namespace sprigel::engine

namespace sprigel::engine::ui {
class Image;
class RectTransform;
class Text;
}  // namespace sprigel::engine::ui

namespace sprigel {

class ItemsSelector : public engine::ui::Selectable {
 public:
  // The arrows' colours (0xRRGGBB), plain and lit while their input is held.
  static constexpr std::uint32_t kArrow = 0x7A5C3E;
  static constexpr std::uint32_t kArrowLit = 0xE8891C;
  enum class TYPE { BAR = 0, TEXT = 1 };
  static constexpr float kBarStep = 0.1f;

  // Playing the click of an arrow (the buttons' click); nothing when unset.
  static inline std::function<void()> playClickAction;

  TYPE type = TYPE::TEXT;
  std::vector<std::string> valuesText;
  int selectedIndex = 0;
  engine::Handle<engine::ui::Text> txtTitle;
  engine::Handle<engine::ui::Text> text;
  engine::Handle<engine::ui::Image> imgBar;
  engine::Handle<engine::ui::RectTransform> rtBar;
  engine::Handle<engine::ui::Image> imgLeft;
  engine::Handle<engine::ui::Image> imgRight;
  engine::Handle<engine::ui::RectTransform> rtLeft;
  engine::Handle<engine::ui::RectTransform> rtRight;
  engine::Handle<engine::ui::Image> imgBackground;

  void Init(std::function<void(ItemsSelector&)> onValueChanged);
  // Shows the text of the selected index (empty past the end).
  void ResetText();
  float ValueBar() const;
  void SetValueBar(float value);
  void SetTxtTitle(const std::string& title);
  void EnableButton() { SetInteractable(true); }
  void DisableButton() { SetInteractable(false); }

  void OnClickLeft();
  void OnClickRight();
  bool isSelected() const { return hasSelection_; }

  void Update() override;
  void OnSelect(const engine::ui::BaseEventData& eventData) override;
  void OnDeselect(const engine::ui::BaseEventData& eventData) override;
  // Left and right change the value; only up and down leave the picker.
  void OnMove(const engine::ui::AxisEventData& eventData) override;

  // The bar's fill colour (the palette of the accessibility settings).
  void SetBarColor(std::uint32_t rgb);

  // A picker named `name` under `parent`, its centre at `position`; a compact one is lower.
  static ItemsSelector& Build(engine::GameObject& parent, const std::string& name, TYPE type,
                              engine::Vec2 position, bool compact = false);

 private:
  void Changed();
  void LightArrows(bool left, bool right);
  void ShowBackground();

  std::function<void(ItemsSelector&)> _onValueChanged;
};

}  // namespace sprigel
