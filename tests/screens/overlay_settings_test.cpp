// The pause menu's answers, the un-pause input, and the questions' harmless default.

#include "screens/overlay_settings.hpp"

#include "menus_fixture.hpp"

#include "screens/items_selector.hpp"
#include "screens/overlay_popup_ok_ko.hpp"

#include <SDL_scancode.h>

namespace sprigel {
namespace {

// Opens the overlay on the fixture's main menu and keeps what it answers in an optional, so a test
// can tell "no answer yet" from an answer that was given.
class OverlaySettingsRun : public testing::MenusRun {
 protected:
  OverlaySettings* Open() {
    // A test may open the overlay several times, so the last answer is dropped first; otherwise a
    // close that never answered would pass on the old value.
    answer.reset();
    OverlaySettings::Open(*main, [this](const std::string& a) { answer = a; });
    // With no overlay ready this gives null instead of calling back() on what may be an empty
    // list, and the cast also gives null for another kind of overlay. Callers therefore assert on
    // the result before using it.
    return dynamic_cast<OverlaySettings*>(ReadyOverlay() == nullptr ? nullptr : main->overlays().back());
  }
  std::optional<std::string> answer;
};

TEST_F(OverlaySettingsRun, EachButtonOfTheMainPanelClosesWithItsAnswer) {
  const std::pair<const char*, const char*> cases[] = {
      {"btContinue", "btOk"}, {"btNewGame", "RESTART"}, {"btSaveAndExit", "EXIT"}};
  for (auto [button, expected] : cases) {
    OverlaySettings* overlay = Open();
    ASSERT_NE(overlay, nullptr) << button;
    EXPECT_EQ(overlay->ShownSubScreen(), "SubMain");
    // The answer and the empty overlay list are checked only after 1.2 seconds of frames, which
    // leave time for the closing to finish. The next turn of the loop then opens on a clean menu.
    PressShown(overlay, button);
    Run(1.2f);
    EXPECT_EQ(answer, std::optional<std::string>(expected)) << button;
    EXPECT_TRUE(main->overlays().empty());
  }
  EXPECT_EQ(saves, 0) << "none of the three saves the game record itself";
}

TEST_F(OverlaySettingsRun, UnPausingResumesAndSavesAndTheSettingsAreShared) {
  OverlaySettings* overlay = Open();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(Selected(), overlay->firstButtonToSelect.get());
  PressShown(overlay, "btSettings");
  PressShown(overlay, "btSound");
  ItemsSelector* music = overlay->settings.selectorVolumeMusic.get();
  ASSERT_NE(music, nullptr);
  Key(SDL_SCANCODE_DOWN);
  Key(SDL_SCANCODE_LEFT);
  // The record already holds the new volume here, before Done is pressed. Done brings the count of
  // saves to 1 and returns to SubSettings, and un-pausing from there saves a second time.
  EXPECT_EQ(record.musicVolume, 90);
  PressShown(overlay, "btDoneSettings");
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(overlay->ShownSubScreen(), "SubSettings");
  Key(SDL_SCANCODE_ESCAPE);
  Run(1.2f);
  EXPECT_EQ(answer, std::optional<std::string>("btOk"));
  EXPECT_EQ(saves, 2);
}

TEST_F(OverlaySettingsRun, EscapeWhileAKeyIsAwaitedCancelsTheChoiceAndKeepsThePauseMenuOpen) {
  OverlaySettings* overlay = Open();
  ASSERT_NE(overlay, nullptr);
  PressShown(overlay, "btSettings");
  PressShown(overlay, "btControls");
  PressShown(overlay, "btKeyAction1");
  // The first Escape goes to the key choice: no binding is written, the caption stays "A" and the
  // buttons work again. Only the second one, with no key awaited, closes the menu with btOk.
  Key(SDL_SCANCODE_ESCAPE);
  Run(0.2f);
  EXPECT_FALSE(answer.has_value());
  EXPECT_TRUE(record.keyBindings.empty());
  EXPECT_EQ(ButtonCaption(overlay, "btKeyAction1"), "A");
  EXPECT_TRUE(overlay->ButtonsEnabled());
  Key(SDL_SCANCODE_ESCAPE);
  Run(1.2f);
  EXPECT_EQ(answer, std::optional<std::string>("btOk"));
}

TEST_F(OverlaySettingsRun, AQuestionStartsOnItsHarmlessAnswerWhichUnPausingGives) {
  std::optional<std::string> got;
  main->ShowOverlayPopupOkKo([&got](const std::string& a) { got = a; }, "Leave?", "Menu", "Continue");
  auto* popup = dynamic_cast<OverlayPopupOkKo*>(ReadyOverlay());
  ASSERT_NE(popup, nullptr);
  Frame();
  EXPECT_EQ(Selected(), popup->goBtKo.get());
  Key(SDL_SCANCODE_ESCAPE);
  Run(0.8f);
  EXPECT_EQ(got, std::optional<std::string>("btKo"));
}

}  // namespace
}  // namespace sprigel
