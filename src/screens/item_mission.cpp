/*
 * Runs one mission card of the main menu. Build makes its objects, Init ties it to the menu and
 * the mission data, and Update blinks the hazard icon and polls the input. Input counts only while
 * the button is enabled; it starts disabled and OnAction disables it again, so EnableButton must
 * be called for the card to respond. A press on an unselected card selects it, and SetSelected
 * reveals the play button; from then on a click on that button or the accept control reaches
 * OnAction, which hands the card to the menu.
 */
#include "screens/item_mission.hpp"

#include "data/mission_data.hpp"
#include "data/objective_data.hpp"
#include "engine/assets/sprite_library.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/rect_transform_utility.hpp"
#include "engine/ui/text.hpp"
#include "input/hm_button.hpp"
#include "input/sprigel_input_manager.hpp"
#include "lib/textos.hpp"
#include "screens/accessibility.hpp"
#include "screens/main_menu.hpp"
#include "screens/main_screens.hpp"
#include "screens/menu_widgets.hpp"

#include <SDL_scancode.h>

#include <string>

namespace sprigel {

namespace {

using namespace menu_widgets;

constexpr int kPrimary = 1;
constexpr std::uint32_t kGoalDone = 0x2E8B3A;

// An object that is hidden, itself or through a parent, never counts as hit, so a play button out
// of sight can't be clicked.
bool PointerInside(const engine::GameObject* object, engine::Vec2 pointer) {
  if (object == nullptr || !object->activeInHierarchy()) return false;
  const auto* rect = object->GetComponent<engine::ui::RectTransform>();
  return rect != nullptr && engine::ui::RectTransformUtility::RectangleContainsScreenPoint(*rect, pointer);
}

// Gives null when there is no sprite library or it lacks the name, so callers must be ready for no
// picture.
std::shared_ptr<const engine::Sprite> Art(engine::EngineContext& engine, const char* name) {
  auto* library = engine.service<engine::SpriteLibrary>();
  if (library == nullptr || !library->Has(name)) return nullptr;
  return library->GetSprite(name);
}

}  // namespace

std::string ItemMission::GoalText(const ObjectiveData& objective) {
  const std::string base = "txtGoal_" + std::string(ToString(objective.type));
  const std::string plural = base + "_p";
  // A key that comes back unchanged counts as having no text, so a goal without a plural falls
  // back to the base key. A value of 3 tries the "_p" key first; 1 goes straight to the base.
  const bool usePlural = objective.achievementValue != 1 && Textos::getText(plural) != plural;
  return Textos::getText(usePlural ? plural : base, {{"value", std::to_string(objective.achievementValue)}});
}

void ItemMission::Init(MainMenu& mainMenu, std::shared_ptr<MissionData> missionData) {
  _mainMenu = &mainMenu;
  _data = std::move(missionData);
  if (_data == nullptr) return;
  gameObject().SetName("ItemMission_" + std::to_string(_data->id));
  if (_data->objectives) {
    // The goals follow the mission as a whole: all achieved if it is completed, none otherwise.
    // This writes to the shared mission data and must come before ResetTexts, which reads it for
    // the marks and colours.
    for (ObjectiveData& objective : *_data->objectives) objective.isAchieved = _data->completed;
  }
  ResetTexts();
  if (engine::GameObject* play = goBtAction.get()) play->SetActive(false);
  if (engine::GameObject* lock = goLocked.get()) lock->SetActive(_data->locked);
  // Only one icon is shown and the first match wins: a mission with both lightning and moths shows
  // "rayo_nube".
  const char* hazard = _data->topota      ? "topota"
                       : _data->lightning ? "rayo_nube"
                       : _data->moths     ? "polilla"
                                          : nullptr;
  _blinkIcon = hazard != nullptr;
  if (engine::ui::Image* icon = imgIconSpecial.get()) {
    icon->gameObject().SetActive(_blinkIcon);
    if (_blinkIcon) {
      icon->SetSprite(Art(engine(), hazard));
      icon->SetColor(engine::Color::White());
    }
  }
  Deselected();
}

void ItemMission::ResetTexts() {
  if (_data == nullptr) return;
  if (engine::ui::Text* t = txtTitle.get())
    t->SetText(Textos::getText("txtMission") + " " + std::to_string(_data->id));
  if (engine::ui::Text* t = txtDescription.get()) t->SetText(Textos::getText(_data->DescriptionKey()));
  if (engine::ui::Text* t = txtBtAction.get())
    t->SetText(Textos::getText(_data->completed ? "txtPlayAgain" : "txtPlay"));
  // Labels beyond the mission's goals are hidden: with two goals the third goes off. Goals beyond
  // the number of labels are not shown.
  for (std::size_t i = 0; i < itemGoals.size(); ++i) {
    engine::ui::Text* goal = itemGoals[i].get();
    if (goal == nullptr) continue;
    const bool has = _data->objectives && i < _data->objectives->size();
    goal->gameObject().SetActive(has);
    if (!has) continue;
    const ObjectiveData& objective = (*_data->objectives)[i];
    goal->SetText((objective.isAchieved ? "+ " : "- ") + GoalText(objective));
    goal->SetColor(engine::Color::FromRgb(objective.isAchieved ? kGoalDone : kInk));
  }
}

bool ItemMission::iconShown() const {
  const engine::ui::Image* icon = imgIconSpecial.get();
  return icon != nullptr && icon->gameObject().activeSelf();
}

void ItemMission::SetSelected(bool fromPointer) {
  MainMenu* menu = _mainMenu.get();
  if (menu != nullptr) {
    menu->SetLastSelectedObject(&gameObject());
    if (!fromPointer) menu->SnapMission(*this);
  }
  _isSelected = true;
  if (engine::ui::Image* back = imgBack.get()) back->SetColor(engine::Color::FromRgb(kCardSelected));
  // A locked card can still be selected and coloured, but gets neither the play button nor the
  // prompt.
  const bool unlocked = _data != nullptr && !_data->locked;
  if (engine::GameObject* play = goBtAction.get()) play->SetActive(unlocked);
  const engine::Sprite* prompt = nullptr;
  if (unlocked) {
    SprigelInputManager& input = SprigelInputManager::Instance(engine());
    const ControlType type = input.ControlType();
    if (input.GamePadPresent() || type == ControlType::Switch) {
      // The same choice as in AcceptPressed, so that the prompt shows the control that works;
      // change both together.
      _controlAccept = type == ControlType::Switch ? Controls::Action3 : Controls::Walk;
      if (Main* m = menu != nullptr ? menu->main.get() : nullptr)
        prompt = m->GetControlImages(type, _controlAccept);
    }
  }
  SetIcon(prompt);
}

void ItemMission::Deselected() {
  _isSelected = false;
  if (engine::ui::Image* back = imgBack.get()) back->SetColor(engine::Color::FromRgb(kCard));
  if (engine::GameObject* play = goBtAction.get()) play->SetActive(false);
  SetIcon(nullptr);
}

void ItemMission::OnSelect(const engine::ui::BaseEventData& eventData) {
  engine::ui::Selectable::OnSelect(eventData);
  // A selection counts as made by the pointer if the mouse button went down in this very frame;
  // otherwise the menu is asked to snap to the card.
  SetSelected(engine().input().GetMouseButtonDown(kPrimary));
}

void ItemMission::OnDeselect(const engine::ui::BaseEventData& eventData) {
  engine::ui::Selectable::OnDeselect(eventData);
  Deselected();
}

void ItemMission::SetIcon(const engine::Sprite* sprite) {
  engine::ui::Image* icon = imgIcon.get();
  if (icon == nullptr) return;
  icon->gameObject().SetActive(sprite != nullptr);
  if (sprite == nullptr) return;
  // This shared pointer has no owner: it neither counts nor frees the sprite, which must therefore
  // outlive its use by the image.
  icon->SetSprite(std::shared_ptr<const engine::Sprite>(std::shared_ptr<const engine::Sprite>{}, sprite));
  icon->SetNativeSize();
}

void ItemMission::OnAction() {
  // AcceptPressed does not look at the lock, so a locked mission is stopped here.
  if (_data == nullptr || _data->locked) return;
  // Disabled before the menu is called, so that further presses are ignored until EnableButton is
  // called.
  DisableButton();
  if (HMButton::playClickAction) HMButton::playClickAction();
  if (MainMenu* menu = _mainMenu.get()) menu->OnClickItemMission(*this);
}

// On the Switch type Action3 takes the place of Walk, pad present or not; other types use Walk in
// both branches.
bool ItemMission::AcceptPressed() {
  SprigelInputManager& input = SprigelInputManager::Instance(engine());
  const ControlType type = input.ControlType();
  // Return starts it from the keyboard whether or not a pad is there.
  const bool enter =
      engine().input().GetKeyDown(SDL_SCANCODE_RETURN) || engine().input().GetKeyDown(SDL_SCANCODE_KP_ENTER);
  if (input.GamePadPresent() || type == ControlType::Switch) {
    return enter || (type == ControlType::Switch ? input.Action3Input() : input.Walk());
  }
  return enter || input.Walk();
}

void ItemMission::Update() {
  engine::ui::Selectable::Update();
  MainMenu* menu = _mainMenu.get();
  const GameData* record = menu != nullptr && menu->actions.gameData ? menu->actions.gameData() : nullptr;
  if (_blinkIcon && !accessibility::Blinks(record)) {
    // Reduced motion: a steady warning.
    if (engine::ui::Image* icon = imgIconSpecial.get()) icon->gameObject().SetActive(true);
  } else if (_blinkIcon) {
    _blinkTimer += engine().time().deltaTime();
    if (_blinkTimer >= kBlinkSeconds) {
      // Subtracting the period instead of zeroing the timer carries the rest over: 0.52 s toggles
      // the icon and leaves 0.02 s. One frame toggles it once at most.
      _blinkTimer -= kBlinkSeconds;
      if (engine::ui::Image* icon = imgIconSpecial.get())
        icon->gameObject().SetActive(!icon->gameObject().activeSelf());
    }
  }
  if (!_buttonEnabled) return;
  const engine::Input& raw = engine().input();
  const bool press = raw.GetMouseButtonDown(kPrimary);
  if (_isSelected) {
    if (AcceptPressed() || (press && PointerInside(goBtAction.get(), raw.mousePosition()))) OnAction();
    return;
  }
  if (press && PointerInside(&gameObject(), raw.mousePosition())) {
    if (auto* events = engine::ui::EventSystem::Of(engine())) events->SetSelectedGameObject(&gameObject());
    // Repeats the step OnSelect may just have done, so the card is selected even when there is no
    // event system.
    SetSelected(true);
  }
}

ItemMission& ItemMission::Build(engine::GameObject& parent, float top) {
  engine::EngineContext& engine = parent.engine();
  engine::GameObject& root = engine.CreateGameObject("ItemMission", &parent.transform());
  engine::ui::RectTransform& rect = engine::ui::EnsureRectTransform(root);
  // Anchor and pivot are both at the top centre, so a y of -top puts the top edge that far below
  // the parent's. The 20 taken off kHeight leaves a gap between cards placed kHeight apart.
  rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  rect.SetPivot({0.5f, 1.0f});
  rect.SetSizeDelta({940.0f, kHeight - 20.0f});
  rect.SetAnchoredPosition({0.0f, -top});
  auto& back = root.AddComponent<engine::ui::Image>();
  back.SetColor(engine::Color::FromRgb(kCard));
  ItemMission& item = root.AddComponent<ItemMission>();
  item.imgBack = &back;
  item.SetTargetGraphic(&back);
  item.SetTransition(engine::ui::Transition::None);
  item.txtTitle = &AddLabel(root, "txtTitle", "", {600.0f, 56.0f}, {-150.0f, 100.0f}, 42, kLeaf,
                            engine::ui::TextAnchor::MiddleLeft);
  item.txtDescription = &AddLabel(root, "txtDescription", "", {760.0f, 70.0f}, {-60.0f, 40.0f}, 28, kInk,
                                  engine::ui::TextAnchor::MiddleLeft);
  for (int i = 0; i < 3; ++i) {
    // The goals step down by 40: their y is -24, -64 and -104.
    engine::ui::Text& goal = AddLabel(root, "txtGoal" + std::to_string(i), "", {640.0f, 40.0f},
                                      {-120.0f, -24.0f - 40.0f * static_cast<float>(i)}, 28, kInk,
                                      engine::ui::TextAnchor::MiddleLeft);
    item.itemGoals.emplace_back(&goal);
  }
  engine::GameObject& play = engine.CreateGameObject("btAction", &root.transform());
  engine::ui::RectTransform& playRect = engine::ui::EnsureRectTransform(play);
  playRect.SetSizeDelta({220.0f, 84.0f});
  playRect.SetAnchoredPosition({330.0f, -80.0f});
  play.AddComponent<engine::ui::Image>().SetColor(engine::Color::FromRgb(kButton));
  item.goBtAction = &play;
  item.txtBtAction = &AddLabel(play, "txtBtAction", "", {200.0f, 76.0f}, {0.0f, 0.0f}, 36);
  // The prompt is a child of the play button, so hiding the button hides it too, whatever SetIcon
  // last set.
  engine::GameObject& prompt = engine.CreateGameObject("imgIcon", &play.transform());
  engine::ui::RectTransform& promptRect = engine::ui::EnsureRectTransform(prompt);
  promptRect.SetAnchoredPosition({-150.0f, 0.0f});
  auto& promptImage = prompt.AddComponent<engine::ui::Image>();
  promptImage.SetRaycastTarget(false);
  item.imgIcon = &promptImage;

  engine::ui::Image& lock = AddPicture(root, "goLocked", {90.0f, 100.0f}, {390.0f, 90.0f});
  if (auto sprite = Art(engine, "menu_candado")) lock.SetSprite(sprite);
  item.goLocked = &lock.gameObject();
  item.imgIconSpecial = &AddPicture(root, "imgIconSpecial", {90.0f, 90.0f}, {280.0f, 96.0f});
  return item;
}

}  // namespace sprigel
