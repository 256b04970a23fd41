/*
 * Opens the two-button popup and checks its captions, layout, answers and entrance. Tests reach it
 * either through the ErrorDialogHost interface or straight through main, step frames until it has
 * settled, then read its widgets or press its buttons. An answer travels back through the callback
 * given at opening, and the popup leaves main's overlay list once its exit slide has run.
 */
#include "screens/overlay_popup_ok_ko.hpp"

#include "screens_fixture.hpp"

#include "engine/ui/text.hpp"

namespace sprigel {
namespace {

using testing::ScreensRun;

struct PopupCase {
  std::string koCaption;
  std::string pressFirst;  // pressed before OK; must not answer when hidden
  std::vector<std::string> expected;
};

// An empty KO caption means a popup with OK alone. In the first case the hidden btKo is pressed
// and ignored, so the following btOk press gives the answer. In the other two the first press
// answers and the later btOk press is dropped, so "No" with btKo must give btKo alone.
TEST_F(ScreensRun, PopupAnswersOnlyWithItsVisibleButtons) {
  const std::vector<PopupCase> cases = {
      {"", "btKo", {"btOk"}},
      {"No", "btKo", {"btKo"}},
      {"No", "btOk", {"btOk"}},
  };
  OpenMainMenu();
  for (const PopupCase& c : cases) {
    SCOPED_TRACE("ko='" + c.koCaption + "' press " + c.pressFirst);
    // A list rather than a single string, so that a popup answering twice would show up.
    std::vector<std::string> answers;
    ErrorDialogHost& host = *main;
    host.ShowPopupOkKo({"Save failed", "OK", c.koCaption},
                       [&](const std::string& a) { answers.push_back(a); });
    Run(0.7f);
    ASSERT_EQ(main->overlays().size(), 1u);
    auto* popup = dynamic_cast<OverlayPopupOkKo*>(main->overlays()[0]);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->txtMessage.get()->text(), "Save failed");
    EXPECT_EQ(popup->txtBtOk.get()->text(), "OK");
    EXPECT_EQ(popup->goBtKo.get()->activeSelf(), !c.koCaption.empty());
    const float okX = popup->goBtOk.get()->GetComponent<engine::ui::RectTransform>()->anchoredPosition().x;
    EXPECT_EQ(okX == 0.0f, c.koCaption.empty()) << "a lone OK button sits in the middle";

    Press(Child(popup, c.pressFirst));
    // A second press during the exit slide does nothing.
    Press(Child(popup, "btOk"));
    Run(0.7f);
    EXPECT_EQ(answers, c.expected);
    EXPECT_TRUE(main->overlays().empty());
  }
}

TEST_F(ScreensRun, PopupSlidesInFromBelowAndFadesTheBackdrop) {
  main->ShowOverlayPopupOkKo({}, "Hi", "OK", "");
  // Three frames of 0.02 s, early enough to catch the content still sliding and the buttons still
  // off.
  Run(0.05f);
  ASSERT_EQ(main->overlays().size(), 1u);
  auto* popup = dynamic_cast<OverlayPopupOkKo*>(main->overlays()[0]);
  ASSERT_NE(popup, nullptr);
  auto& content = *popup->goContent.get()->GetComponent<engine::ui::RectTransform>();
  auto& backdrop = *popup->goBackground.get()->GetComponent<engine::ui::CanvasGroup>();
  EXPECT_LT(content.anchoredPosition().y, -100.0f);
  EXPECT_FALSE(popup->ButtonsEnabled());
  Run(0.6f);
  EXPECT_NEAR(content.anchoredPosition().y, 0.0f, 0.01f);
  EXPECT_NEAR(backdrop.alpha(), 1.0f, 0.01f);
  EXPECT_TRUE(popup->ButtonsEnabled());
}

}  // namespace
}  // namespace sprigel
