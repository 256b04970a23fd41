/*
 * Lets the player change one value, either by stepping through a list of texts or by moving a bar
 * between 0 and 1. Build creates the row; Init then shows the one of the two that fits the type
 * and stores the callback. Update reads the mouse, keys and pads and leads to OnClickLeft,
 * OnClickRight or a drag on the bar, which change the value and then call the callback with the
 * row. The bar's value lives in the fill amount of its image, not in a field of its own.
 */
#include "screens/items_selector.hpp"

#include "engine/assets/sprite_library.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/rect_transform_utility.hpp"
#include "engine/ui/text.hpp"
#include "input/sprigel_input_manager.hpp"
#include "screens/accessibility.hpp"
#include "screens/main_screens.hpp"
#include "screens/menu_widgets.hpp"

#include <algorithm>

namespace sprigel {

namespace {

constexpr int kPrimary = 1;
constexpr std::uint32_t kBarBack = 0xE6D9C2;

bool Inside(const engine::Handle<engine::ui::RectTransform>& rect, engine::Vec2 pointer) {
  const engine::ui::RectTransform* r = rect.get();
  return r != nullptr && engine::ui::RectTransformUtility::RectangleContainsScreenPoint(*r, pointer);
}

}  // namespace

// The text shown comes from selectedIndex and valuesText as they stand now, so fill those first or
// call ResetText afterwards. The callback is stored here, not called.
void ItemsSelector::Init(std::function<void(ItemsSelector&)> onValueChanged) {
  _onValueChanged = std::move(onValueChanged);
  const bool isText = type == TYPE::TEXT;
  if (engine::ui::Text* t = text.get()) t->gameObject().SetActive(isText);
  if (engine::ui::RectTransform* bar = rtBar.get()) bar->gameObject().SetActive(!isText);
  if (isText) ResetText();
  LightArrows(false, false);
  ShowBackground();
}

void ItemsSelector::ResetText() {
  engine::ui::Text* t = text.get();
  if (t == nullptr) return;
  // An index outside the list, as any is when the list is empty, gives an empty text instead of a
  // read past its end.
  const bool inRange = selectedIndex >= 0 && selectedIndex < static_cast<int>(valuesText.size());
  t->SetText(inRange ? valuesText[static_cast<std::size_t>(selectedIndex)] : std::string());
}

float ItemsSelector::ValueBar() const {
  const engine::ui::Image* bar = imgBar.get();
  return bar == nullptr ? 0.0f : bar->fillAmount();
}

// The clamp stops a step or a drag at either end of the bar. Setting the value does not notify
// anyone; the input paths call Changed themselves afterwards.
void ItemsSelector::SetValueBar(float value) {
  if (engine::ui::Image* bar = imgBar.get()) bar->SetFillAmount(std::clamp(value, 0.0f, 1.0f));
}

void ItemsSelector::SetTxtTitle(const std::string& title) {
  if (engine::ui::Text* t = txtTitle.get()) t->SetText(title);
}

void ItemsSelector::Changed() {
  if (_onValueChanged) _onValueChanged(*this);
}

void ItemsSelector::OnClickLeft() {
  Main::Log("Left");
  LightArrows(true, false);
  if (playClickAction) playClickAction();
  if (type == TYPE::TEXT) {
    // There is no wrap-around: at 0 the index stays 0, and Changed still runs.
    selectedIndex = std::max(0, selectedIndex - 1);
    ResetText();
  } else {
    SetValueBar(ValueBar() - kBarStep);
  }
  Changed();
}

void ItemsSelector::OnClickRight() {
  Main::Log("Right");
  LightArrows(false, true);
  if (playClickAction) playClickAction();
  if (type == TYPE::TEXT) {
    // With three values the last index is 2, and a step right from 2 stays at 2. The max keeps the
    // limit at 0, not -1, for an empty list.
    const int last = std::max(0, static_cast<int>(valuesText.size()) - 1);
    selectedIndex = std::min(last, selectedIndex + 1);
    ResetText();
  } else {
    SetValueBar(ValueBar() + kBarStep);
  }
  Changed();
}

void ItemsSelector::LightArrows(bool left, bool right) {
  if (engine::ui::Image* l = imgLeft.get()) l->SetColor(engine::Color::FromRgb(left ? kArrowLit : kArrow));
  if (engine::ui::Image* r = imgRight.get()) r->SetColor(engine::Color::FromRgb(right ? kArrowLit : kArrow));
}

void ItemsSelector::ShowBackground() {
  if (engine::ui::Image* bg = imgBackground.get()) {
    bg->SetColor(engine::Color::FromRgb(hasSelection_ ? menu_widgets::kCardSelected : menu_widgets::kCard));
  }
}

void ItemsSelector::Update() {
  engine::ui::Selectable::Update();
  if (!IsInteractable()) return;
  const engine::Input& input = engine().input();
  const engine::Vec2 pointer = input.mousePosition();
  // This runs in every frame the button is held over the bar, so a drag calls the callback each
  // time, even if the value stays the same. It pauses while the pointer is off the bar.
  if (type == TYPE::BAR && input.GetMouseButton(kPrimary) && Inside(rtBar, pointer)) {
    const engine::ui::RectTransform& bar = *rtBar.get();
    const engine::Vec2 local =
        engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(bar, pointer);
    const float width = bar.rect().width;
    // Guards the division below. On a bar 620 wide, a local x of 155 gives 155 / 620 + 0.5 = 0.75,
    // and -310 gives 0.
    if (width > 0.0f) {
      // The pivot sits at the bar's middle.
      SetValueBar(local.x / width + 0.5f);
      Changed();
    }
  }
  // A press only lights the arrow under the pointer; the step is taken on release, judged by where
  // the pointer is then.
  if (input.GetMouseButtonDown(kPrimary)) LightArrows(Inside(rtLeft, pointer), Inside(rtRight, pointer));
  if (input.GetMouseButtonUp(kPrimary)) {
    if (Inside(rtLeft, pointer)) {
      OnClickLeft();
    } else if (Inside(rtRight, pointer)) {
      OnClickRight();
    } else {
      LightArrows(false, false);
    }
  }
  // Keys and pads change only a row that is selected or held down, so the other rows keep their
  // values. Left is asked first and wins if both are reported.
  if (hasSelection_ || isPointerDown_) {
    SprigelInputManager* manager = SprigelInputManager::Instance();
    if (manager != nullptr && manager->UILeft()) {
      OnClickLeft();
    } else if (manager != nullptr && manager->UIRight()) {
      OnClickRight();
    }
  }
}

void ItemsSelector::OnSelect(const engine::ui::BaseEventData& eventData) {
  engine::ui::Selectable::OnSelect(eventData);
  // An arrow stays lit after a step, so a change of selection puts it out.
  LightArrows(false, false);
  ShowBackground();
}

void ItemsSelector::OnDeselect(const engine::ui::BaseEventData& eventData) {
  engine::ui::Selectable::OnDeselect(eventData);
  LightArrows(false, false);
  ShowBackground();
}

void ItemsSelector::OnMove(const engine::ui::AxisEventData& eventData) {
  // Left and right change the value in Update, so they are not passed on as navigation, which
  // could take the selection off the row.
  if (eventData.moveDir == engine::ui::MoveDirection::Left ||
      eventData.moveDir == engine::ui::MoveDirection::Right)
    return;
  engine::ui::Selectable::OnMove(eventData);
}

void ItemsSelector::SetBarColor(std::uint32_t rgb) {
  if (engine::ui::Image* bar = imgBar.get()) bar->SetColor(engine::Color::FromRgb(rgb));
}

ItemsSelector& ItemsSelector::Build(engine::GameObject& parent, const std::string& name, TYPE type,
                                    engine::Vec2 position, bool compact) {
  using namespace menu_widgets;
  engine::EngineContext& engine = parent.engine();
  engine::GameObject& root = engine.CreateGameObject(name, &parent.transform());
  engine::ui::RectTransform& rect = engine::ui::EnsureRectTransform(root);
  const float height = compact ? 130.0f : 170.0f;
  const float titleY = compact ? 36.0f : 48.0f;
  const float valueY = compact ? -22.0f : -28.0f;
  rect.SetSizeDelta({900.0f, height});
  rect.SetAnchoredPosition(position);
  auto& background = root.AddComponent<engine::ui::Image>();
  background.SetColor(engine::Color::FromRgb(kCard));
  ItemsSelector& selector = root.AddComponent<ItemsSelector>();
  selector.type = type;
  selector.imgBackground = &background;
  selector.SetTargetGraphic(&background);
  selector.SetTransition(engine::ui::Transition::None);
  selector.txtTitle =
      &AddLabel(root, "txtTitle", "", {860.0f, 56.0f}, {0.0f, titleY}, compact ? 32 : 38, kLeaf);

  // Builds one arrow and fills in two handles: the image, which LightArrows colours, and the
  // rectangle, which Update tests against the pointer.
  auto arrow = [&engine, &root, valueY](const std::string& arrowName, float x, const char* glyph,
                                        engine::Handle<engine::ui::Image>& image,
                                        engine::Handle<engine::ui::RectTransform>& arrowRect) {
    engine::GameObject& go = engine.CreateGameObject(arrowName, &root.transform());
    engine::ui::RectTransform& r = engine::ui::EnsureRectTransform(go);
    r.SetSizeDelta({90.0f, 80.0f});
    r.SetAnchoredPosition({x, valueY});
    auto& img = go.AddComponent<engine::ui::Image>();
    img.SetRaycastTarget(false);
    if (auto* art = engine.service<engine::SpriteLibrary>(); art != nullptr && art->Has("menu_flecha")) {
      img.SetSprite(art->GetSprite("menu_flecha"));
      img.SetPreserveAspect(true);
      // One picture serves both sides, mirrored for the arrow right of the centre.
      if (x > 0.0f) go.transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    } else {
      AddLabel(go, "txtArrow", "", {90.0f, 80.0f}, {0.0f, 0.0f}, 52, kPaper).SetText(glyph);
    }
    image = &img;
    arrowRect = &r;
  };
  arrow("imgLeft", -380.0f, "<", selector.imgLeft, selector.rtLeft);
  arrow("imgRight", 380.0f, ">", selector.imgRight, selector.rtRight);

  selector.text = &AddLabel(root, "txtValue", "", {640.0f, 70.0f}, {0.0f, valueY}, compact ? 38 : 44);
  // The bar sits at the same height as the value text; Init leaves only one of them active.
  engine::GameObject& bar = engine.CreateGameObject("rtBar", &root.transform());
  engine::ui::RectTransform& barRect = engine::ui::EnsureRectTransform(bar);
  barRect.SetSizeDelta({620.0f, 44.0f});
  barRect.SetAnchoredPosition({0.0f, valueY});
  auto& barBack = bar.AddComponent<engine::ui::Image>();
  barBack.SetColor(engine::Color::FromRgb(kBarBack));
  barBack.SetRaycastTarget(false);
  engine::GameObject& fill = engine.CreateGameObject("imgBar", &bar.transform());
  engine::ui::EnsureRectTransform(fill).Stretch();
  auto& fillImage = fill.AddComponent<engine::ui::Image>();
  fillImage.SetColor(engine::Color::FromRgb(accessibility::kBarFill));
  // The Filled type makes the fill amount show as a length from the left; ValueBar reads that same
  // amount back.
  fillImage.SetType(engine::ui::ImageType::Filled);
  fillImage.SetFillOrigin(engine::ui::FillOrigin::Left);
  fillImage.SetRaycastTarget(false);
  selector.imgBar = &fillImage;
  selector.rtBar = &barRect;
  return selector;
}

}  // namespace sprigel
