#pragma once

// The game-over card's page strip: an arrow on each side, the page's name and a dot per page. The
// pointer turns pages on the arrows or the dots; while the strip is selected the menu set's left and
// right inputs turn them, and only up and down leave it.

#include "engine/core/handle.hpp"
#include "engine/ui/event_handlers.hpp"
#include "engine/ui/selectable.hpp"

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

class CardPageControl : public engine::ui::Selectable, public engine::ui::IPointerClickHandler {
 public:
  engine::Handle<engine::ui::Text> txtPage;
  engine::Handle<engine::ui::Image> imgBackground;
  engine::Handle<engine::ui::RectTransform> rtPrev;
  engine::Handle<engine::ui::RectTransform> rtNext;
  std::vector<engine::Handle<engine::ui::Image>> dots;

  // `onTurn` gets the page shown (0 first) after each turn.
  void Init(std::vector<std::string> pageNames, std::function<void(int)> onTurn);
  // Shows `page` (clamped) without calling back.
  void Show(int page);
  // One page on (or back); nothing past either end.
  void Turn(int step);
  int page() const { return page_; }
  int pages() const { return static_cast<int>(names_.size()); }
  void SetPageNames(std::vector<std::string> names);

  void OnPointerClick(const engine::ui::PointerEventData& eventData) override;
  void OnMove(const engine::ui::AxisEventData& eventData) override;
  void OnSelect(const engine::ui::BaseEventData& eventData) override;
  void OnDeselect(const engine::ui::BaseEventData& eventData) override;

  // A strip named `name` under `parent` with `pages` dots, its centre at `position`.
  static CardPageControl& Build(engine::GameObject& parent, const std::string& name, int pages,
                                engine::Vec2 position);

 private:
  void Paint();

  std::vector<std::string> names_;
  std::function<void(int)> onTurn_;
  int page_ = 0;
};

}  // namespace sprigel
