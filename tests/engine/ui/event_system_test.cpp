#include "engine/ui/event_system.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/ui_fixture.hpp"

#include <SDL_gamecontroller.h>
#include <SDL_scancode.h>

namespace sprigel::engine::ui::testing {
namespace {

// Writes every pointer and selection event it gets into a shared log.
class Recorder final : public Component,
                       public IPointerEnterHandler,
                       public IPointerExitHandler,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler,
                       public ISelectHandler,
                       public IDeselectHandler {
 public:
  explicit Recorder(std::vector<std::string>& log) : log_(log) {}
  void OnPointerEnter(const PointerEventData&) override { Add("enter"); }
  void OnPointerExit(const PointerEventData&) override { Add("exit"); }
  void OnPointerDown(const PointerEventData&) override { Add("down"); }
  void OnPointerUp(const PointerEventData&) override { Add("up"); }
  void OnPointerClick(const PointerEventData&) override { Add("click"); }
  void OnSelect(const BaseEventData&) override { Add("select"); }
  void OnDeselect(const BaseEventData&) override { Add("deselect"); }

 private:
  void Add(const char* what) { log_.push_back(gameObject().name() + " " + what); }
  std::vector<std::string>& log_;
};

using EventSystemTest = UiFixture;
using Log = std::vector<std::string>;

TEST_F(EventSystemTest, HitsTheFrontMostTargetRespectingCanvasesGroupsAndRaycastTargets) {
  Image& back = Panel("back", {0, 0}, {400, 400});
  Image& front = Panel("front", {0, 0}, {200, 200});  // later sibling: in front
  GameObject& overlay = engine.CreateGameObject("Overlay");
  Canvas& top = overlay.AddComponent<Canvas>();
  Image& popup = Panel("popup", {0, 0}, {100, 100}, overlay.GetComponent<RectTransform>());
  const Vec2 centre{960, 540};
  Refresh();

  auto name = [&](Vec2 p) {
    GameObject* o = eventSystem->Raycast(p);
    return o != nullptr ? o->name() : std::string("none");
  };
  EXPECT_EQ(name(centre), "popup");  // created later at equal order: in front
  top.SetSortingOrder(-1);
  EXPECT_EQ(name(centre), "front");  // the other canvas is now behind
  front.SetRaycastTarget(false);
  EXPECT_EQ(name(centre), "back");
  back.SetRaycastTarget(false);
  EXPECT_EQ(name(centre), "popup");  // passes through to the canvas behind
  back.SetRaycastTarget(true);
  top.SetSortingOrder(1);
  popup.gameObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
  EXPECT_EQ(name(centre), "back");  // the group lets the pointer through
  EXPECT_EQ(name({960 + 150, 540}), "back");
  EXPECT_EQ(name({960 + 250, 540}), "none");
  const auto all = eventSystem->RaycastAll(centre);
  ASSERT_EQ(all.size(), 1u);
}

TEST_F(EventSystemTest, PointerEnterExitDownUpClickReachTheNearestHandlers) {
  Log log;
  Image& a = Panel("a", {-200, 0}, {100, 100});
  Image& b = Panel("b", {200, 0}, {100, 100});
  a.gameObject().AddComponent<Recorder>(log);
  b.gameObject().AddComponent<Recorder>(log);
  // A child without handlers passes events up to its parent.
  Image& child = Panel("child", {0, 0}, {50, 50}, &a.rectTransform());
  (void)child;
  const Vec2 pa{760, 540}, pb{1160, 540}, nowhere{960, 900};
  Frame({MouseMoveEvent{nowhere}});
  Frame({MouseMoveEvent{pa}});
  Frame({MouseButtonEvent{1, true, pa}});
  Frame({MouseButtonEvent{1, false, pa}});
  EXPECT_EQ(log, (Log{"a enter", "a down", "a up", "a click"}));
  log.clear();
  // Pressed on a, released on b: a hears up, nobody clicks; the pointer moves from a to b.
  Frame({MouseButtonEvent{1, true, pa}});
  Frame({MouseMoveEvent{pb}});
  Frame({MouseButtonEvent{1, false, pb}});
  EXPECT_EQ(log, (Log{"a down", "a exit", "b enter", "a up"}));
  log.clear();
  Frame({MouseMoveEvent{nowhere}});
  EXPECT_EQ(log, (Log{"b exit"}));
  log.clear();
  // An object destroyed under a pressed pointer hears nothing more, and nothing breaks.
  Frame({MouseMoveEvent{pa}, MouseButtonEvent{1, true, pa}});
  engine.Destroy(a.gameObject());
  Frame();
  Frame({MouseButtonEvent{1, false, pa}});
  EXPECT_EQ(log, (Log{"a enter", "a down"}));
  EXPECT_EQ(eventSystem->Raycast(pa), nullptr);
  log.clear();
  // A finger enters on touch and leaves when lifted.
  Frame({TouchEvent{7, TouchPhase::Began, pb}});
  Frame({TouchEvent{7, TouchPhase::Ended, pb}});
  EXPECT_EQ(log, (Log{"b enter", "b down", "b up", "b click", "b exit"}));
}

TEST_F(EventSystemTest, ButtonsClickOnlyWhenInteractableAndAllowedByTheirGroups) {
  Image& img = Panel("button", {0, 0}, {200, 80});
  Button& button = img.gameObject().AddComponent<Button>();
  int clicks = 0;
  button.onClick().AddListener([&] { ++clicks; });
  const Vec2 at{960, 540};
  // The tint follows the state: highlighted under the pointer, pressed while held.
  Frame({MouseMoveEvent{at}});
  EXPECT_EQ(button.currentSelectionState(), SelectionState::Highlighted);
  EXPECT_EQ(img.tint(), button.colors().highlightedColor);
  Frame({MouseButtonEvent{1, true, at}});
  EXPECT_EQ(button.currentSelectionState(), SelectionState::Pressed);
  EXPECT_EQ(img.tint(), button.colors().pressedColor);
  Frame({MouseButtonEvent{1, false, at}});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(eventSystem->currentSelectedGameObject(), &button.gameObject());  // a press selects it
  EXPECT_EQ(button.currentSelectionState(), SelectionState::Selected);
  CanvasGroup& group = canvas->gameObject().AddComponent<CanvasGroup>();
  group.SetInteractable(false);
  Click(at);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button.currentSelectionState(), SelectionState::Disabled);
  group.SetInteractable(true);
  button.SetInteractable(false);
  Click(at);
  EXPECT_EQ(clicks, 1);
  button.SetInteractable(true);
  // Submit from the keyboard or the pad's bottom face button clicks the selected button.
  eventSystem->SetSelectedGameObject(&button.gameObject());
  Key(SDL_SCANCODE_RETURN);
  Frame({PadDeviceEvent{0, true, PadType::Xbox, "pad"}});
  Frame({PadButtonEvent{0, SDL_CONTROLLER_BUTTON_A, true}});
  Frame({PadButtonEvent{0, SDL_CONTROLLER_BUTTON_A, false}});
  EXPECT_EQ(clicks, 3);
  // Pressing on empty space drops the selection.
  Click({10, 10});
  EXPECT_EQ(eventSystem->currentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, NavigationPicksTheNearestControlInThePressedDirection) {
  //   [tl]        [tr]
  //        [mid]        [far]
  //   [bl]   [b]
  const struct {
    const char* name;
    Vec2 at;
  } layout[] = {{"tl", {-300, 200}},  {"tr", {300, 200}}, {"mid", {0, 0}},   {"far", {600, 0}},
                {"bl", {-300, -200}}, {"b", {20, -260}},  {"off", {-600, 0}}};
  std::map<std::string, Button*> buttons;
  for (const auto& l : layout) {
    buttons[l.name] = &Panel(l.name, l.at, {100, 60}).gameObject().AddComponent<Button>();
  }
  buttons["off"]->SetInteractable(false);  // never a target
  Frame();
  struct Case {
    const char* from;
    int key;
    const char* to;
  };
  const Case cases[] = {
      {"mid", SDL_SCANCODE_RIGHT, "far"}, {"mid", SDL_SCANCODE_DOWN, "b"},  {"mid", SDL_SCANCODE_UP, "tl"},
      {"mid", SDL_SCANCODE_LEFT, "tl"},   {"tl", SDL_SCANCODE_RIGHT, "tr"}, {"bl", SDL_SCANCODE_UP, "tl"},
      {"far", SDL_SCANCODE_LEFT, "mid"},  {"tl", SDL_SCANCODE_LEFT, "tl"},  {"b", SDL_SCANCODE_DOWN, "b"},
  };
  for (const Case& c : cases) {
    eventSystem->SetSelectedGameObject(&buttons[c.from]->gameObject());
    Key(c.key);
    GameObject* now = eventSystem->currentSelectedGameObject();
    EXPECT_EQ(now != nullptr ? now->name() : "none", c.to) << "from " << c.from << " key " << c.key;
  }
  // The pad's d-pad and left stick move the same way.
  eventSystem->SetSelectedGameObject(&buttons["mid"]->gameObject());
  Frame({PadDeviceEvent{0, true, PadType::Xbox, "pad"}});
  Frame({PadAxisEvent{0, SDL_CONTROLLER_AXIS_LEFTX, 1.0f}});
  EXPECT_EQ(eventSystem->currentSelectedGameObject()->name(), "far");
  Frame({PadAxisEvent{0, SDL_CONTROLLER_AXIS_LEFTX, 0.0f}});
  Frame({PadButtonEvent{0, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true}});
  EXPECT_EQ(eventSystem->currentSelectedGameObject()->name(), "mid");
}

// Asks to select another object while it is being selected itself.
class Grabber final : public Component, public ISelectHandler {
 public:
  GameObject* other = nullptr;
  bool sawChanging = false;
  void OnSelect(const BaseEventData& e) override {
    sawChanging = e.eventSystem->alreadySelecting();
    e.eventSystem->SetSelectedGameObject(other);
  }
};

TEST_F(EventSystemTest, SelectionChangesAreToldInOrderAndCannotNest) {
  Log log;
  Image& a = Panel("a", {-200, 0}, {100, 100});
  Image& b = Panel("b", {200, 0}, {100, 100});
  a.gameObject().AddComponent<Recorder>(log);
  b.gameObject().AddComponent<Recorder>(log);
  Grabber& grab = a.gameObject().AddComponent<Grabber>();
  grab.other = &b.gameObject();
  eventSystem->SetSelectedGameObject(&b.gameObject());
  eventSystem->SetSelectedGameObject(&a.gameObject());
  EXPECT_EQ(log, (Log{"b select", "b deselect", "a select"}));
  EXPECT_TRUE(grab.sawChanging);
  EXPECT_FALSE(eventSystem->alreadySelecting());
  EXPECT_EQ(eventSystem->currentSelectedGameObject(), &a.gameObject());  // the nested request was refused
}

}  // namespace
}  // namespace sprigel::engine::ui::testing
