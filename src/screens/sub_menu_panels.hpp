#pragma once

// The sub-menus of a menu: panels named after their sub-screen, of which one at most is shown.
// Showing one slides the shown panel down below the canvas, then the new one up into place; the
// credits panel rolls its text up, again and again, while it is shown.

#include "engine/core/handle.hpp"

#include <functional>
#include <string>
#include <vector>

namespace sprigel::engine {
class Component;
class GameObject;
}  // namespace sprigel::engine

namespace sprigel::engine::ui {
class RectTransform;
class Text;
}  // namespace sprigel::engine::ui

namespace sprigel {

class SubMenuPanels {
 public:
  static constexpr float kSlideSeconds = 0.35f;
  static constexpr float kCreditsStartY = -598.0f;
  static constexpr float kCreditsSeconds = 60.0f;

  std::vector<engine::Handle<engine::GameObject>> rectTransformsSubMenu;
  // Shorter with reduced motion.
  float slideSeconds = kSlideSeconds;
  // The rolling text of the credits panel.
  engine::Handle<engine::ui::Text> rtCredits;
  // The name of the credits panel, which rolls while shown.
  std::string creditsPanel = "SubCredits";

  // Every panel just below the canvas, inactive.
  void PlaceAllBelow(engine::Component& owner);
  // Slides the shown panel out (at once when none is shown), then `onComplete`.
  void HideCurrentSubMenu(engine::Component& owner, std::function<void()> onComplete);
  // Hides the shown panel, then slides in the first panel named `name`; `onShown` once in place.
  void Show(engine::Component& owner, const std::string& name, std::function<void()> onShown);
  void StopCredits(engine::Component& owner);

  engine::GameObject* active() const { return _rtActiveSubMenu.get(); }
  // The shown panel's name, empty when none is shown.
  std::string activeName() const;

 private:
  void RollCredits(engine::Component& owner);

  engine::Handle<engine::GameObject> _rtActiveSubMenu;
};

}  // namespace sprigel
