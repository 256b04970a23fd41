/*
 * Exercises HMScreen on a small screen of three buttons, one of them inactive. Init gathers the
 * buttons and leaves them off, EnableButtons lets presses through to OnButtonPressed, and
 * GetFirstOrLastButton decides where the selection goes. PressRecorder notes what reaches the
 * screen.
 */
#include "screens/hm_screen.hpp"

#include "screens_fixture.hpp"

namespace sprigel {
namespace {

using testing::AddTestButton;
using testing::ScreensRun;

class PressRecorder : public HMScreen {
 public:
  std::vector<std::string> pressed;
  bool readyRan = false;
  void OnButtonPressed(HMButton& button) override { pressed.push_back(button.gameObject().name()); }
};

struct ScreenBase : ScreensRun {
  // Members are initialised in the order they are declared, so root must stay above the buttons
  // built under it.
  engine::GameObject& root = engine.CreateGameObject("Screen", &menus.transform());
  engine::GameObject& first = AddTestButton(root, "btFirst");
  engine::GameObject& second = AddTestButton(root, "btSecond");
  engine::GameObject& hidden = AddTestButton(root, "btHidden");
  PressRecorder* screen = nullptr;

  void SetUp() override {
    ScreensRun::SetUp();
    hidden.SetActive(false);
    screen = &root.AddComponent<PressRecorder>();
    // Set before Init, which is what runs it.
    screen->onReady = [this] { screen->readyRan = true; };
    screen->Init({});
  }
};

TEST_F(ScreenBase, InitLeavesEveryButtonOffWiresThePressesAndRunsOnReady) {
  EXPECT_TRUE(screen->readyRan);
  EXPECT_FALSE(screen->ButtonsEnabled());
  EXPECT_EQ(screen->buttons().size(), 3u) << "inactive buttons are gathered too";
  for (engine::GameObject* b : {&first, &second}) {
    EXPECT_FALSE(b->GetComponent<engine::ui::Button>()->interactable()) << b->name();
  }
  Press(&first);
  EXPECT_TRUE(screen->pressed.empty());

  screen->EnableButtons();
  Press(&second);
  EXPECT_EQ(screen->pressed, (std::vector<std::string>{"btSecond"}));
  // The button stays enabled but no longer reports, so the count remains at one.
  screen->RemoveButtonsListeners();
  Press(&second);
  EXPECT_EQ(screen->pressed.size(), 1u);
}

// The order is the last selected button, then firstButtonToSelect, then the first usable control,
// then null. Each step below disables one candidate to expose the next.
TEST_F(ScreenBase, FirstOrLastButtonFallsBackInOrder) {
  screen->EnableButtons();
  EXPECT_EQ(screen->GetFirstOrLastButton(), nullptr) << "no first button set";

  screen->firstButtonToSelect = &first;
  EXPECT_EQ(screen->GetFirstOrLastButton(), &first);

  events->SetSelectedGameObject(&second);  // the button reports its selection to the screen
  EXPECT_EQ(screen->lastSelectedButton.get(), &second);
  EXPECT_EQ(screen->GetFirstOrLastButton(), &second);

  second.SetActive(false);
  EXPECT_EQ(screen->GetFirstOrLastButton(), &first) << "an inactive last button is skipped";

  first.GetComponent<engine::ui::Button>()->SetInteractable(false);
  hidden.SetActive(true);
  EXPECT_EQ(screen->GetFirstOrLastButton(), &hidden) << "the first live navigable control";

  // A control outside navigation doesn't count, even when active and interactable.
  hidden.GetComponent<engine::ui::Button>()->SetNavigationMode(engine::ui::NavigationMode::None);
  EXPECT_EQ(screen->GetFirstOrLastButton(), nullptr);
}

}  // namespace
}  // namespace sprigel
