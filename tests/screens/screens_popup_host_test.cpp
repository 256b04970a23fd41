/*
 * Shows the popup through ScreensPopupHost, which takes one callback per button instead of a
 * single answer string. One test presses each button in turn and counts the calls; the other asks
 * for a popup once Main has been destroyed.
 */
#include "screens/screens_popup_host.hpp"

#include "screens_fixture.hpp"

#include "engine/ui/text.hpp"

namespace sprigel {
namespace {

using testing::ScreensRun;

TEST_F(ScreensRun, TheLifesPopupRunsTheCallbackOfTheButtonPressed) {
  OpenMainMenu();
  ScreensPopupHost host(*main);
  for (const std::string button : {"btOk", "btKo"}) {
    SCOPED_TRACE(button);
    int ok = 0;
    int ko = 0;
    host.ShowOverlayPopupOkKo(
        "Welcome", "OK", "Later", [&] { ++ok; }, [&] { ++ko; });
    Run(0.7f);
    ASSERT_EQ(main->overlays().size(), 1u);
    auto* popup = dynamic_cast<OverlayPopupOkKo*>(main->overlays()[0]);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->txtMessage.get()->text(), "Welcome");
    EXPECT_EQ(popup->txtBtKo.get()->text(), "Later");
    Press(Child(popup, button));
    Run(0.7f);
    EXPECT_EQ(ok, button == "btOk" ? 1 : 0);
    EXPECT_EQ(ko, button == "btKo" ? 1 : 0);
    EXPECT_TRUE(main->overlays().empty());
  }
}

TEST_F(ScreensRun, TheLifesPopupClosesAtOnceWithoutTheScreenManager) {
  ScreensPopupHost host(*main);
  engine.Destroy(main->gameObject());
  Run(0.1f);
  int ok = 0;
  // The host still refers to the destroyed Main. No frame runs before the check, so the OK
  // callback has to be called inside this very call.
  host.ShowOverlayPopupOkKo("Welcome", "OK", "", [&] { ++ok; }, {});
  EXPECT_EQ(ok, 1);
}

}  // namespace
}  // namespace sprigel
