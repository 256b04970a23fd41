/*
 * Covers the credits and waiting overlays and the lookup of control images. Both overlays are
 * opened through main->ShowOverlay and report back through its callback; the credits end by
 * themselves, while the waiting one is closed by the test. The fixture registers no template for
 * either, so each test does that before opening its overlay.
 */
#include "screens_fixture.hpp"

#include "engine/render/sprite.hpp"
#include "engine/ui/text.hpp"
#include "screens/overlay_final_credits.hpp"
#include "screens/overlay_waiting.hpp"

namespace sprigel {
namespace {

using testing::ScreensRun;

TEST_F(ScreensRun, CreditsAnswerEndSixtySecondsAfterTheirEntrance) {
  OverlayFinalCredits::RegisterTemplate(engine.resources());
  OpenMainMenu();
  std::string answer;
  main->ShowOverlay(UIOverlays::OverlayFinalCredits, [&](const std::string& a) { answer = a; });
  Run(0.04f);
  ASSERT_EQ(main->overlays().size(), 1u);
  auto* credits = dynamic_cast<OverlayFinalCredits*>(main->overlays()[0]);
  ASSERT_NE(credits, nullptr);
  const float startY =
      credits->rtCredits.get()->GetComponent<engine::ui::RectTransform>()->anchoredPosition().y;
  EXPECT_LT(startY, -1000.0f);
  // About 59.84 s have now passed since opening, just short of the end. The 0.3 s run below
  // crosses the sixty-second mark, and the overlay must both answer and leave the list within it.
  Run(59.8f);
  EXPECT_EQ(answer, "");
  EXPECT_GT(credits->rtCredits.get()->GetComponent<engine::ui::RectTransform>()->anchoredPosition().y,
            startY);
  Run(0.3f);
  EXPECT_EQ(answer, "END");
  EXPECT_TRUE(main->overlays().empty());
}

TEST_F(ScreensRun, WaitingOverlayShowsItsMessageHalfDarkAndStaysUntilClosed) {
  OverlayWaiting::RegisterTemplate(engine.resources());
  OpenMainMenu();
  bool closed = false;
  main->ShowOverlay(UIOverlays::OverlayWaiting, [&](const std::string&) { closed = true; }, false, {},
                    {std::string("Preparing")});
  // Long enough to show that the overlay neither closes by itself nor calls back.
  Run(5.0f);
  ASSERT_EQ(main->overlays().size(), 1u);
  auto* waiting = dynamic_cast<OverlayWaiting*>(main->overlays()[0]);
  ASSERT_NE(waiting, nullptr);
  EXPECT_EQ(waiting->txtMessage.get()->text(), "Preparing");
  EXPECT_NEAR(waiting->goBackground.get()->GetComponent<engine::ui::CanvasGroup>()->alpha(), 0.5f, 0.01f);
  EXPECT_FALSE(closed);
  main->HideOverlay(waiting, false, "");
  // The callback is checked after the exit has had time to run, not right after HideOverlay.
  Run(0.7f);
  EXPECT_TRUE(closed);
}

TEST_F(ScreensRun, ControlImagesTreatAPlainPadAsAnXboxPad) {
  engine::Sprite xboxAction{};
  engine::Sprite keyAction{};
  // There is no GamePad entry, so that lookup must fall back to the Xbox one. Playstation has no
  // such fallback and gives null, as does a control without an entry. Sprites are compared by
  // address, so they can stay blank.
  main->_controlImages = {{ControlType::Keyboard, Controls::Action1, &keyAction},
                          {ControlType::Xbox, Controls::Action1, &xboxAction}};
  EXPECT_EQ(main->GetControlImages(ControlType::GamePad, Controls::Action1), &xboxAction);
  EXPECT_EQ(main->GetControlImages(ControlType::Xbox, Controls::Action1), &xboxAction);
  EXPECT_EQ(main->GetControlImages(ControlType::Keyboard, Controls::Action1), &keyAction);
  EXPECT_EQ(main->GetControlImages(ControlType::GamePad, Controls::Pause), nullptr);
  EXPECT_EQ(main->GetControlImages(ControlType::Playstation, Controls::Action1), nullptr);
}

}  // namespace
}  // namespace sprigel
