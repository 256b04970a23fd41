/*
 * Runs a strip that shows which page is open and lets pointer or directional input change it.
 * Clicks and sideways moves both end in one clamped step, which repaints the strip and then tells
 * the owner; setting the page directly repaints without telling. The number of pages comes from
 * the list of names, so a freshly built strip has none and cannot turn until names are given.
 * Repainting derives the text and colours from the current page and selection state, so it follows
 * each change of either.
 */
#include "screens/card_page_control.hpp"

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/rect_transform_utility.hpp"
#include "engine/ui/text.hpp"
#include "screens/menu_widgets.hpp"

#include <algorithm>
#include <utility>

namespace sprigel {

namespace {
constexpr std::uint32_t kDotOff = 0xB9AE98;
constexpr std::uint32_t kDotOn = 0xE8891C;
constexpr float kWidth = 560.0f;
constexpr float kHeight = 110.0f;
constexpr float kDotSize = 22.0f;
constexpr float kDotGap = 44.0f;

// A handle whose rectangle is gone counts as not hit.
bool Inside(const engine::Handle<engine::ui::RectTransform>& rect, engine::Vec2 pointer) {
  const engine::ui::RectTransform* r = rect.get();
  return r != nullptr && engine::ui::RectTransformUtility::RectangleContainsScreenPoint(*r, pointer);
}
}  // namespace

// Starts on the first page without calling `onTurn`; the owner has to fill that page itself.
void CardPageControl::Init(std::vector<std::string> pageNames, std::function<void(int)> onTurn) {
  names_ = std::move(pageNames);
  onTurn_ = std::move(onTurn);
  page_ = 0;
  Paint();
}

// The current page number is kept, so new names in the same order, as after a change of language,
// leave the strip where it was.
void CardPageControl::SetPageNames(std::vector<std::string> names) {
  names_ = std::move(names);
  Paint();
}

void CardPageControl::Show(int page) {
  // The inner max keeps the upper bound at 0 when there are no names, as clamp needs bounds in
  // order.
  page_ = std::clamp(page, 0, std::max(0, pages() - 1));
  Paint();
}

void CardPageControl::Turn(int step) {
  const int next = std::clamp(page_ + step, 0, std::max(0, pages() - 1));
  // A step past either end clamps back to the current page and stops here, so the callback runs
  // only on a real change.
  if (next == page_) return;
  page_ = next;
  Paint();
  // Called last, so `page()` already gives the new page inside the callback.
  if (onTurn_) onTurn_(page_);
}

void CardPageControl::OnPointerClick(const engine::ui::PointerEventData& eventData) {
  if (!IsInteractable()) return;
  if (Inside(rtPrev, eventData.position)) return Turn(-1);
  if (Inside(rtNext, eventData.position)) return Turn(1);
  // A dot is turned into a step relative to the current page: on page 1, dot 3 gives a step of 2,
  // and the current page's own dot gives 0, which does nothing.
  for (std::size_t i = 0; i < dots.size(); ++i) {
    engine::ui::Image* dot = dots[i].get();
    if (dot == nullptr) continue;
    if (engine::ui::RectTransformUtility::RectangleContainsScreenPoint(
            engine::ui::EnsureRectTransform(dot->gameObject()), eventData.position))
      return Turn(static_cast<int>(i) - page_);
  }
}

void CardPageControl::OnMove(const engine::ui::AxisEventData& eventData) {
  const bool sideways = eventData.moveDir == engine::ui::MoveDirection::Left ||
                        eventData.moveDir == engine::ui::MoveDirection::Right;
  // Sideways moves end here even at the last page or when the strip is not interactable, so they
  // never reach the base class's navigation.
  if (sideways) {
    if (IsInteractable()) Turn(eventData.moveDir == engine::ui::MoveDirection::Left ? -1 : 1);
    return;
  }
  engine::ui::Selectable::OnMove(eventData);
}

void CardPageControl::OnSelect(const engine::ui::BaseEventData& eventData) {
  engine::ui::Selectable::OnSelect(eventData);
  // Painted after the base call, because Paint reads `hasSelection_`.
  Paint();
}

void CardPageControl::OnDeselect(const engine::ui::BaseEventData& eventData) {
  engine::ui::Selectable::OnDeselect(eventData);
  Paint();
}

void CardPageControl::Paint() {
  if (engine::ui::Text* t = txtPage.get()) {
    // An index beyond the names, or an empty list, shows a blank name instead of reading past the
    // end.
    t->SetText(page_ < pages() ? names_[static_cast<std::size_t>(page_)] : std::string());
  }
  for (std::size_t i = 0; i < dots.size(); ++i) {
    if (engine::ui::Image* dot = dots[i].get())
      dot->SetColor(engine::Color::FromRgb(static_cast<int>(i) == page_ ? kDotOn : kDotOff));
  }
  if (engine::ui::Image* bg = imgBackground.get()) {
    bg->SetColor(
        engine::Color::FromRgb(hasSelection_ ? menu_widgets::kCardSelected : menu_widgets::kCard, 0.92f));
  }
}

// `pages` sets only the number of dots. It should match the names given later: a dot beyond the
// last name turns to the last page.
CardPageControl& CardPageControl::Build(engine::GameObject& parent, const std::string& name, int pages,
                                        engine::Vec2 position) {
  using namespace menu_widgets;
  engine::EngineContext& engine = parent.engine();
  engine::GameObject& root = engine.CreateGameObject(name, &parent.transform());
  engine::ui::RectTransform& rect = engine::ui::EnsureRectTransform(root);
  rect.SetSizeDelta({kWidth, kHeight});
  rect.SetAnchoredPosition(position);
  auto& background = root.AddComponent<engine::ui::Image>();
  CardPageControl& control = root.AddComponent<CardPageControl>();
  control.imgBackground = &background;
  control.SetTargetGraphic(&background);
  control.SetTransition(engine::ui::Transition::None);
  control.txtPage = &AddLabel(root, "txtPage", "", {380.0f, 56.0f}, {0.0f, 16.0f}, 38);
  auto arrow = [&](const std::string& arrowName, float x, const char* glyph) {
    engine::ui::Text& label = AddLabel(root, arrowName, "", {90.0f, kHeight}, {x, 0.0f}, 60, kLeaf);
    label.SetText(glyph);
    return &engine::ui::EnsureRectTransform(label.gameObject());
  };
  // The centre lies at -280 + 45 = -235, so the 90 wide label ends flush with the strip's left
  // edge; the next arrow mirrors it.
  control.rtPrev = arrow("btPagePrev", -kWidth / 2 + 45.0f, "<");
  control.rtNext = arrow("btPageNext", kWidth / 2 - 45.0f, ">");
  // Centres the row of dots on the strip: four pages put them at -66, -22, 22 and 66.
  const float first = -kDotGap * static_cast<float>(pages - 1) / 2;
  for (int i = 0; i < pages; ++i) {
    engine::GameObject& dot = engine.CreateGameObject("dot" + std::to_string(i), &root.transform());
    engine::ui::RectTransform& r = engine::ui::EnsureRectTransform(dot);
    r.SetSizeDelta({kDotSize, kDotSize});
    r.SetAnchoredPosition({first + kDotGap * static_cast<float>(i), -32.0f});
    auto& image = dot.AddComponent<engine::ui::Image>();
    // The dots take no pointer hits themselves; the strip gets the click and compares its position
    // with their rectangles.
    image.SetRaycastTarget(false);
    control.dots.emplace_back(&image);
  }
  control.Paint();
  return control;
}

}  // namespace sprigel
