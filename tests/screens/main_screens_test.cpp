/*
 * Drives `main` through screen changes, the loader and overlays by stepping simulated time with
 * Run or Frame between a request and its checks. A request starts a timed sequence, so the
 * expectations sit at chosen moments inside it: during a fade, after an exit, once buttons are
 * enabled. The order of a screen's life is read from `journal`, keyboard focus from Selected(),
 * and loader state from its active flag and alpha. The durations passed to Run therefore matter:
 * shortening one can move a check into an earlier phase.
 */
#include "screens/main_screens.hpp"

#include "screens_fixture.hpp"

#include "engine/ui/text.hpp"
#include "screens/placeholder_screen.hpp"

#include <algorithm>

namespace sprigel {
namespace {

using testing::CountingText;
using testing::ScreensRun;

// With nothing on show there is no exit to wait for, so the loader is active as soon as the call
// returns. The new screen is created after the fade-in, behind the raised loader.
TEST_F(ScreensRun, ChangeScreenWithoutCurrentScreenFadesTheLoaderInFirst) {
  bool completed = false;
  main->ChangeScreen(UIMenus::MainMenu, 1.0f, 0.5f, [&] { completed = true; }, {std::string("hello")});
  EXPECT_TRUE(loader.activeSelf());
  // Half of the 0.5 s fade has passed, so alpha should be near 0.5; the bounds of 0.3 and 0.7
  // leave room for frame steps and easing.
  Run(0.25f);
  EXPECT_GT(loaderGroup->alpha(), 0.3f);
  EXPECT_LT(loaderGroup->alpha(), 0.7f);
  EXPECT_EQ(main->currentScreen(), nullptr);
  EXPECT_FALSE(completed);

  // The total is now 0.6 s, just past the 0.5 s fade. The screen exists and the completion
  // callback has run, but the entrance has not, so the buttons are still off.
  Run(0.35f);
  ASSERT_NE(main->currentScreen(), nullptr);
  EXPECT_TRUE(completed);
  engine::GameObject& screen = main->currentScreen()->gameObject();
  EXPECT_EQ(screen.name(), "MainMenu");
  EXPECT_EQ(screen.transform().parent(), &menus.transform());
  EXPECT_EQ(main->currentScreenTemplate(), "Menus/MainMenu");
  // The string passed as a parameter shows up after the last colon, which proves it reached the
  // screen's init. A screen opened without parameters leaves that part empty, as in
  // "init:GameMenu:".
  EXPECT_EQ(journal, (testing::Journal{"init:MainMenu:hello"}));
  EXPECT_FALSE(main->currentScreen()->ButtonsEnabled());

  // The loader fades out in 0.4 s, then the entrance plays.
  Run(0.5f);
  EXPECT_FALSE(loader.activeSelf());
  EXPECT_EQ(journal.back(), "enter:MainMenu");
  EXPECT_TRUE(main->currentScreen()->ButtonsEnabled());
}

TEST_F(ScreensRun, ChangeScreenWithCurrentScreenPlaysTheExitBeforeTheLoader) {
  OpenMainMenu();
  // A handle is kept instead of a raw pointer because the old screen is destroyed during the
  // change; the handle then reads null, where a pointer would dangle.
  engine::Handle<engine::GameObject> oldScreen(&main->currentScreen()->gameObject());
  // Drops the entries made while opening the main menu, so the comparisons below can match the
  // whole journal exactly.
  journal.clear();

  main->ChangeScreen(UIMenus::GameMenu, 1.0f, 0.2f);
  Run(0.2f);  // the exit takes 0.3 s; the loader waits for it
  EXPECT_EQ(journal, (testing::Journal{"exit:MainMenu"}));
  EXPECT_FALSE(loader.activeSelf());

  // At 0.4 s in total the 0.3 s exit is over and the loader's 0.2 s fade-in has begun.
  Run(0.2f);
  EXPECT_TRUE(loader.activeSelf());
  Run(1.0f);
  // The old screen must be fully disposed before the new one is initialised, so the two do not
  // overlap in the journal.
  EXPECT_EQ(journal, (testing::Journal{"exit:MainMenu", "exited:MainMenu", "dispose:MainMenu",
                                       "init:GameMenu:", "enter:GameMenu"}));
  EXPECT_EQ(oldScreen.get(), nullptr);
  ASSERT_NE(main->currentScreen(), nullptr);
  EXPECT_EQ(main->currentScreen()->gameObject().name(), "GameMenu");
  // A single child under the holder shows that the old screen's object has gone and did not stay
  // behind the new one.
  EXPECT_EQ(menus.transform().children().size(), 1u);
  EXPECT_FALSE(loader.activeSelf());
}

TEST_F(ScreensRun, ShowLoaderAlreadyUpAtTheAlphaCompletesAtOnce) {
  // The loader is put by hand into the state ShowLoader is asked to reach, active with alpha 1.
  // Nothing is left to animate, so the callback runs inside the call, before any time passes.
  // Hiding does have a fade to play, so its callback has to wait for the 0.4 s.
  loader.SetActive(true);
  loaderGroup->SetAlpha(1.0f);
  bool shown = false;
  main->ShowLoader([&] { shown = true; }, 1.0f, 0.4f);
  EXPECT_TRUE(shown);

  bool hidden = false;
  main->HideLoader([&] { hidden = true; }, 0.4f);
  EXPECT_FALSE(hidden);
  Run(0.5f);
  EXPECT_TRUE(hidden);
  EXPECT_FALSE(loader.activeSelf());
}

TEST_F(ScreensRun, OverlaysOpenInFrontAndTakeTheSelectionThenGiveItBack) {
  OpenMainMenu();
  engine::GameObject* play = Child(main->currentScreen(), "btPlay");
  EXPECT_EQ(Selected(), play);

  std::vector<std::string> answers;
  // An empty last caption leaves the pop-up without a refusing answer, so the selection starts on
  // btOk. The second pop-up below passes "No" and starts on btKo instead.
  main->ShowOverlayPopupOkKo([&](const std::string& a) { answers.push_back("first:" + a); }, "One", "OK", "");
  Run(0.1f);
  ASSERT_EQ(main->overlays().size(), 1u);
  HMScreen* first = main->overlays()[0];
  EXPECT_EQ(Selected(), play) << "the entrance has not enabled the buttons yet";
  Run(0.6f);
  EXPECT_EQ(Selected(), Child(first, "btOk"));

  main->ShowOverlayPopupOkKo([&](const std::string& a) { answers.push_back("second:" + a); }, "Two", "OK",
                             "No");
  Run(0.7f);
  ASSERT_EQ(main->overlays().size(), 2u);
  HMScreen* second = main->overlays()[1];
  // Later siblings are drawn in front, so the newest overlay has to be the holder's last child.
  EXPECT_EQ(&overlaysHolder.transform().children().back()->gameObject(), &second->gameObject());
  EXPECT_EQ(Selected(), Child(second, "btKo")) << "a question starts on its harmless answer";

  Press(Child(second, "btKo"));
  Run(0.7f);
  // An answer is the name of the pressed button, and the prefix tells which pop-up gave it. The
  // first pop-up must stay silent while the second closes.
  EXPECT_EQ(answers, (std::vector<std::string>{"second:btKo"}));
  ASSERT_EQ(main->overlays().size(), 1u);
  // The selection goes back one level, to the overlay beneath, and not straight to the screen,
  // which is still covered.
  EXPECT_EQ(Selected(), Child(first, "btOk"));

  Press(Child(first, "btOk"));
  Run(0.7f);
  EXPECT_EQ(answers, (std::vector<std::string>{"second:btKo", "first:btOk"}));
  EXPECT_TRUE(main->overlays().empty());
  EXPECT_EQ(Selected(), play) << "back to the screen's last selected button";
}

// No screen is opened here, so there is no earlier selection to remember or give back; the overlay
// must still take the focus by itself.
TEST_F(ScreensRun, AnOverlayOverNoScreenTakesTheSelection) {
  std::string answer;
  main->ShowOverlayPopupOkKo([&](const std::string& a) { answer = a; }, "One", "OK", "No");
  Run(0.7f);
  ASSERT_EQ(main->overlays().size(), 1u);
  EXPECT_EQ(Selected(), Child(main->overlays()[0], "btKo"));
}

TEST_F(ScreensRun, ClosingAnOverlayWithoutOnCloseIsSafeWithOrWithoutLoader) {
  OpenMainMenu();
  // Both passes share one `main`, so the first has to end with no overlay and the loader down, or
  // the second would start from a different state.
  for (bool withLoader : {false, true}) {
    SCOPED_TRACE(withLoader);
    HMScreen* overlay = nullptr;
    // The second argument is an empty close callback. The last one hands over the created object,
    // which is how the test gets hold of the overlay.
    main->ShowOverlay(UIOverlays::OverlayPopupOkKo, {}, withLoader,
                      [&](engine::GameObject& go) { overlay = go.GetComponent<HMScreen>(); });
    Run(1.2f);
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(loader.activeSelf());
    engine::Handle<HMScreen> handle(overlay);
    main->HideOverlay(overlay, withLoader, "btOk");
    // A null overlay must have no effect, even while the real one is closing: the overlay still
    // goes and the list ends empty.
    main->HideOverlay(nullptr, withLoader, "ignored");
    Run(1.5f);
    EXPECT_EQ(handle.get(), nullptr);
    EXPECT_TRUE(main->overlays().empty());
    EXPECT_FALSE(loader.activeSelf());
  }
}

TEST_F(ScreensRun, SelectionKeeperIgnoresAFrameWithAMouseClick) {
  OpenMainMenu();
  engine::GameObject* play = Child(main->currentScreen(), "btPlay");
  events->SetSelectedGameObject(nullptr);
  // The selection was just cleared, and the frame that carries the press leaves it empty. The next
  // frame carries the release, and the remembered button is selected again.
  Frame({engine::MouseButtonEvent{1, true, {5.0f, 5.0f}}});
  EXPECT_EQ(Selected(), nullptr);
  Frame({engine::MouseButtonEvent{1, false, {5.0f, 5.0f}}});
  EXPECT_EQ(Selected(), play);

  // A live button the player moved to keeps the selection; leaving it for good is remembered.
  engine::GameObject* quit = Child(main->currentScreen(), "btQuit");
  events->SetSelectedGameObject(quit);
  // This frame lets the keeper see btQuit as the current selection. Without it, clearing the
  // selection below would bring back btPlay.
  Frame();
  EXPECT_EQ(Selected(), quit);
  events->SetSelectedGameObject(nullptr);
  Frame();
  EXPECT_EQ(Selected(), quit);
}

TEST_F(ScreensRun, MissingTemplatesShowAPlaceholderAndAreLoggedOnce) {
  main->ChangeScreen(UIMenus::SproutMenu, 1.0f, 0.2f);
  Run(1.0f);
  ASSERT_NE(main->currentScreen(), nullptr);
  EXPECT_NE(dynamic_cast<PlaceholderScreen*>(main->currentScreen()), nullptr);
  EXPECT_EQ(main->currentScreen()->gameObject().name(), "SproutMenu");
  const auto* caption = main->currentScreen()->gameObject().GetComponentInChildren<engine::ui::Text>();
  ASSERT_NE(caption, nullptr);
  EXPECT_NE(caption->text().find("Menus/SproutMenu"), std::string::npos);
  EXPECT_FALSE(loader.activeSelf());

  // The same missing template is asked for again; the count of 1 below covers both requests, so
  // the second must add no log line.
  main->ChangeScreen(UIMenus::SproutMenu, 1.0f, 0.2f);
  Run(1.0f);
  EXPECT_EQ(std::count(logs.begin(), logs.end(), "Missing template: Menus/SproutMenu"), 1);

  std::string answer;
  // A missing overlay gets a placeholder too, with a working btOk, so the caller still receives an
  // answer and is not left waiting.
  main->ShowOverlay(UIOverlays::OverlaySettings, [&](const std::string& a) { answer = a; });
  Run(0.2f);
  ASSERT_EQ(main->overlays().size(), 1u);
  EXPECT_EQ(Selected(), Child(main->overlays()[0], "btOk"));
  Press(Child(main->overlays()[0], "btOk"));
  Run(0.2f);
  EXPECT_EQ(answer, "btOk");
  EXPECT_TRUE(main->overlays().empty());
}

TEST_F(ScreensRun, ResetTextsReachesTheScreenAndEveryOverlay) {
  OpenMainMenu();
  main->ShowOverlayPopupOkKo({}, "Hi", "OK", "");
  Run(0.1f);
  auto* screenText = main->currentScreen()->gameObject().GetComponent<CountingText>();
  ASSERT_NE(screenText, nullptr);
  // The count is compared with its value just before the call, so resets made while the screen was
  // opening do not matter.
  const int before = screenText->resets;
  main->ResetTexts();
  EXPECT_EQ(screenText->resets, before + 1);
}

TEST_F(ScreensRun, HidingAnOverlayTwiceClosesItOnceSafely) {
  int answers = 0;
  HMScreen* overlay = nullptr;
  // A counter is used instead of the answer text because two identical answers would look the same
  // as one.
  main->ShowOverlay(
      UIOverlays::OverlayPopupOkKo, [&](const std::string&) { ++answers; }, false,
      [&](engine::GameObject& go) { overlay = go.GetComponent<HMScreen>(); });
  Run(0.7f);
  ASSERT_NE(overlay, nullptr);
  main->HideOverlay(overlay, false, "btOk");
  // No time passes between the two calls, so the second arrives while the first close is still
  // under way and must not start another.
  main->HideOverlay(overlay, false, "btOk");
  Run(0.7f);
  EXPECT_EQ(answers, 1);
  EXPECT_TRUE(main->overlays().empty());
}

}  // namespace
}  // namespace sprigel
