// The plain main menu: its texts, the free life behind the loader, and quitting only after the
// pop-up's OK, reached by keyboard and pad.

#include "screens/main_menu.hpp"

#include "screens_fixture.hpp"

#include "engine/ui/text.hpp"
#include "lib/textos.hpp"

#include <SDL_gamecontroller.h>
#include <SDL_scancode.h>

#include <filesystem>

namespace sprigel {
namespace {

class MainMenuRun : public testing::ScreensRun {
 protected:
  void SetUp() override {
    ScreensRun::SetUp();
    Textos::SetResourceRoot(std::filesystem::path(SPRIGEL_SOURCE_DIR) / "assets");
    Textos::init("en", "Texts/texts-en");
    MainMenu::Actions actions;
    actions.startFreeLife = [this] {
      ++freeLives;
      loaderAlphaAtStart = loaderGroup->alpha();
    };
    actions.quit = [this] { ++quits; };
    MainMenu::RegisterTemplate(engine.resources(), actions);
    OpenMainMenu();
    menu = dynamic_cast<MainMenu*>(main->currentScreen());
    ASSERT_NE(menu, nullptr);
    Frame();  // the keeper selects the first button
  }
  void TearDown() override {
    ScreensRun::TearDown();
    Textos::Reset();
  }

  void Key(int scancode) {
    Frame({engine::KeyEvent{scancode, true}});
    Frame({engine::KeyEvent{scancode, false}});
  }
  // The quit pop-up, open and ready for an answer.
  HMScreen* Popup() {
    Run(0.7f);
    return main->overlays().size() == 1 && main->overlays()[0]->ButtonsEnabled() ? main->overlays()[0]
                                                                                 : nullptr;
  }
  static std::string Caption(const engine::Handle<engine::ui::Text>& text) {
    return text.get() == nullptr ? std::string("<none>") : text->text();
  }

  MainMenu* menu = nullptr;
  int freeLives = 0;
  int quits = 0;
  float loaderAlphaAtStart = -1.0f;
};

TEST_F(MainMenuRun, ShowsTheTitleAndStartsAFreeLifeOnceTheLoaderCoversIt) {
  EXPECT_EQ(Caption(menu->txtTitle), "sprigel");
  EXPECT_EQ(Caption(menu->txtBtNewLife), "New life");
  EXPECT_EQ(Caption(menu->txtBtExit), "Exit");
  engine::GameObject* newLife = Child(menu, "btNewLife");
  EXPECT_EQ(Selected(), newLife);

  Press(newLife);
  Press(newLife);  // the buttons are off from the first press
  EXPECT_EQ(freeLives, 0);
  EXPECT_TRUE(loader.activeSelf());
  Run(0.5f);
  EXPECT_EQ(freeLives, 1);
  EXPECT_FLOAT_EQ(loaderAlphaAtStart, 1.0f);
}

TEST_F(MainMenuRun, QuitsOnlyAfterThePopUpsOkByKeyboardAndPad) {
  // Keyboard: down to the exit button, Return.
  Key(SDL_SCANCODE_DOWN);
  EXPECT_EQ(Selected(), Child(menu, "btExit"));
  Key(SDL_SCANCODE_RETURN);
  HMScreen* popup = Popup();
  ASSERT_NE(popup, nullptr);
  auto* okKo = dynamic_cast<OverlayPopupOkKo*>(popup);
  ASSERT_NE(okKo, nullptr);
  EXPECT_EQ(Caption(okKo->txtMessage), Textos::getText("txtExitConfirm"));
  EXPECT_EQ(Caption(okKo->txtBtOk), "Exit");
  EXPECT_EQ(Caption(okKo->txtBtKo), "Cancel");
  EXPECT_FALSE(menu->ButtonsEnabled()) << "the menu behind the pop-up takes no input";

  // "Cancel" (its default selection is OK: move right first) gives the menu back.
  Key(SDL_SCANCODE_RIGHT);
  EXPECT_EQ(Selected(), Child(popup, "btKo"));
  Key(SDL_SCANCODE_RETURN);
  Run(0.7f);
  EXPECT_EQ(quits, 0);
  EXPECT_TRUE(main->overlays().empty());
  EXPECT_TRUE(menu->ButtonsEnabled());
  EXPECT_EQ(Selected(), Child(menu, "btExit"));

  // A pad's A button on the exit button, then on the pop-up's OK.
  Frame({engine::PadDeviceEvent{7, true, engine::PadType::Xbox, "pad"}});
  auto padA = [this] {
    Frame({engine::PadButtonEvent{7, SDL_CONTROLLER_BUTTON_A, true}});
    Frame({engine::PadButtonEvent{7, SDL_CONTROLLER_BUTTON_A, false}});
  };
  padA();
  popup = Popup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Selected(), Child(popup, "btOk"));
  padA();
  Run(0.7f);
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(freeLives, 0);
}

TEST_F(MainMenuRun, HoldingEscapeAsksOnceAndOnlyWhileTheMenuHasItsButtons) {
  Frame({engine::KeyEvent{SDL_SCANCODE_ESCAPE, true}});
  Run(1.0f);  // still held
  ASSERT_EQ(main->overlays().size(), 1u);
  Frame({engine::KeyEvent{SDL_SCANCODE_ESCAPE, false}});

  Press(Child(main->overlays()[0], "btOk"));
  Run(0.7f);
  EXPECT_EQ(quits, 1);
}

}  // namespace
}  // namespace sprigel
